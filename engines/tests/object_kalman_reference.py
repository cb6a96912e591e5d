#!/usr/bin/env python3
"""Independent computation of the object filter's scenarios with numpy.

Prints a JSON list of scenarios; each step carries the operation and the expected filter
afterwards (state, covariance, delta), for the C++ test to replay and compare.
"""
import json
import math

import numpy as np

N = 6
ALPHA, BETA, KAPPA = 1.0, 2.0, 0.0
LAMBDA = ALPHA ** 2 * (N + KAPPA) - N
GAMMA = math.sqrt(N + LAMBDA)
WM = np.full(2 * N + 1, 1.0 / (2.0 * (N + LAMBDA)))
WM[0] = LAMBDA / (N + LAMBDA)
WC = WM.copy()
WC[0] = WM[0] + (1.0 - ALPHA ** 2 + BETA)


class Reference:
    def __init__(self):
        self.x = np.zeros(N)
        self.p = np.eye(N)
        self.dt = 0.001
        self.deviation = np.array([4.0, 4.0, 1.0])
        self.max_xy = 10.0
        self.deceleration = np.array([1.0, 1.0, 5.0])
        self.predicted = False
        self.delta = 1
        self.q = self.process_noise()

    def process_noise(self):
        q = np.zeros((N, N))
        for a in range(3):
            s2 = self.deviation[a] ** 2
            q[a, a] = s2 * self.dt ** 4 / 4.0
            q[a, a + 3] = q[a + 3, a] = s2 * self.dt ** 3 / 2.0
            q[a + 3, a + 3] = s2 * self.dt ** 2
        return q

    def set_dt(self, seconds):
        if seconds != self.dt:
            self.dt = seconds
            self.q = self.process_noise()

    def motion(self, s):
        pos = s[:3].copy()
        vel = s[3:].copy()
        h = math.sqrt(vel[0] ** 2 + vel[1] ** 2)
        if h > 0 and h > self.max_xy:
            vel[:2] *= self.max_xy / h
        vel[2] *= 0.5
        pos += self.dt * vel
        vel = vel - self.deceleration * vel * self.dt
        return np.concatenate([pos, vel])

    def sigma_points(self):
        lower = np.linalg.cholesky(self.p)
        points = [self.x]
        points += [self.x + GAMMA * lower[:, i] for i in range(N)]
        points += [self.x - GAMMA * lower[:, i] for i in range(N)]
        return np.array(points)

    def predict_step(self, ms):
        self.delta = ms
        self.set_dt(ms / 1000.0)
        moved = np.array([self.motion(s) for s in self.sigma_points()])
        self.x = WM @ moved
        d = moved - self.x
        self.p = (WC[:, None] * d).T @ d + self.q
        self.predicted = True

    def init(self, position, speed):
        self.x = np.array(position + speed, dtype=float)
        self.predicted = False
        self.delta = 1
        self.set_dt(0.001)

    def predict(self, ms):
        if ms == 0:
            return
        self.predict_step(ms)

    def update(self, position, noise):
        if not self.predicted:
            self.predict_step(1)
        r = np.diag([max(n, 1e-6) for n in noise])
        sigma = self.sigma_points()
        y = sigma[:, :3]
        y_mean = WM @ y
        dy = y - y_mean
        dx = sigma - self.x
        s = (WC[:, None] * dy).T @ dy + r
        pxy = (WC[:, None] * dx).T @ dy
        k = pxy @ np.linalg.inv(s)
        self.x = self.x + k @ (np.array(position) - y_mean)
        self.p = self.p - k @ s @ k.T

    def deviations(self, value):
        value = np.array(value, dtype=float)
        if not np.array_equal(value, self.deviation):
            self.deviation = value
            self.q = self.process_noise()


def run(name, steps):
    ref = Reference()
    out = []
    for step in steps:
        op = step["op"]
        if op == "init":
            ref.init(step["position"], step["speed"])
        elif op == "predict":
            ref.predict(step["ms"])
        elif op == "update":
            ref.update(step["position"], step["noise"])
        elif op == "deviation":
            ref.deviations(step["value"])
        out.append(dict(step, x=ref.x.tolist(), p=ref.p.flatten().tolist(), delta=ref.delta))
    return {"name": name, "steps": out}


def init(position, speed):
    return {"op": "init", "position": position, "speed": speed}


def predict(ms):
    return {"op": "predict", "ms": ms}


def update(position, noise):
    return {"op": "update", "position": position, "noise": noise}


def deviation(value):
    return {"op": "deviation", "value": value}


SCENARIOS = [
    ("unseeded", [predict(33), update([0.2, 0.1, 1.0], [0.01, 0.01, 0.01])]),
    ("predictions", [init([1.0, 2.0, 0.5], [0.5, -0.2, 0.3]), predict(1), predict(1), predict(2), predict(33),
                     predict(0), predict(500)]),
    ("corrections", [init([0.0, 0.0, 1.0], [1.0, 0.0, 0.0]), update([0.05, 0.01, 1.0], [0.01, 0.01, 0.01]),
                     predict(33), update([0.1, 0.0, 1.1], [0.5, 0.2, 2.0]), predict(33),
                     update([0.2, -0.1, 0.9], [0.0, 1e-7, 3.0]), predict(16), update([0.3, -0.1, 0.95], [4.0, 4.0, 4.0])]),
    ("capped speed", [init([0.0, 0.0, 0.0], [30.0, 40.0, 0.0]), predict(100), predict(100),
                      init([0.0, 0.0, 0.0], [3.0, 4.0, 0.0]), predict(100)]),
    ("vertical halving", [init([0.0, 0.0, 2.0], [0.0, 0.0, 2.0]), predict(10), predict(10), predict(20)]),
    ("deviations", [init([1.0, 1.0, 1.0], [0.0, 0.0, 0.0]), deviation([8.0, 8.0, 2.0]), predict(33),
                    update([1.1, 1.0, 1.0], [0.04, 0.04, 0.04]), deviation([8.0, 8.0, 2.0]), predict(33),
                    deviation([0.5, 0.5, 0.1]), predict(33)]),
    ("seed keeps covariance", [init([0.0, 0.0, 0.0], [0.0, 0.0, 0.0])]
     + [s for i in range(20) for s in (predict(33), update([0.01 * i, 0.0, 0.0], [1e-4, 1e-4, 1e-4]))]
     + [init([5.0, 5.0, 0.0], [0.0, 0.0, 0.0]), update([4.0, 5.0, 0.0], [1e-4, 1e-4, 1e-4])]),
]

if __name__ == "__main__":
    print(json.dumps([run(name, steps) for name, steps in SCENARIOS]))
