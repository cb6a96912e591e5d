/*
 * Moves a state and its covariance over a time step and supplies the process noise that belongs to
 * it. Point-by-point motion goes through step, which caps, slows, moves and damps in that order.
 * predictLinear gives the same motion in closed form and holds only when capsNone is true for that
 * state and spread. The setters keep q in line with dt and the deviations, while predictLinear
 * works out its own noise for the seconds it is given.
 */
#include "engines/okf/SystemModel.h"

#include <Eigen/Core>

#include <cmath>

namespace tesmir::okf {

namespace {

// The vertical speed halves at every step.
constexpr double VERTICAL_KEPT = 0.5;
// Below this share of the cap squared, a horizontal speed is under the cap whatever the rounding
// of its square.
constexpr double SURELY_UNDER = 1 - 1e-9;

} // namespace

SystemModel::SystemModel()
{
    // A fixed-size Eigen matrix starts uninitialised, so q is filled here from the default dt and
    // deviations.
    updateCovariance();
}

State<double> SystemModel::advance(const State<double>& x, double seconds) const
{
    State<double> next = x;
    step(next.data(), seconds);
    return next;
}

void SystemModel::advanceColumns(Eigen::Matrix<double, 6, 13>& points, double seconds) const
{
    for (int i = 0; i < 13; ++i)
        step(points.col(i).data(), seconds);
}

void SystemModel::step(double* point, double seconds) const
{
    if (const double horizontal = cappedSpeed(point[3], point[4]); horizontal > 0) {
        // Both components shrink by the same factor, which keeps the heading: (12, 16) has speed
        // 20 and becomes (6, 8) under a cap of 10.
        point[3] *= maximumXYSpeed / horizontal;
        point[4] *= maximumXYSpeed / horizontal;
    }
    point[5] *= VERTICAL_KEPT;
    // Position moves with the capped and halved velocity, before damping touches it. With 10 on x,
    // a damping of 1 and 0.001 s, x gains 0.01 and its velocity falls to 9.99.
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] += seconds * point[axis + 3];
        point[axis + 3] -= constantDeceleration(axis) * point[axis + 3] * seconds;
    }
}

// The hypot only near or above the cap: below, the sum of squares answers.
double SystemModel::cappedSpeed(double vx, double vy) const
{
    if (maximumXYSpeed > 0 && vx * vx + vy * vy <= maximumXYSpeed * maximumXYSpeed * SURELY_UNDER)
        return 0;
    const double horizontal = std::hypot(vx, vy);
    // A cap of 0 skips the shortcut above, so the test against 0 is what spares a point at rest a
    // division by zero in step.
    return horizontal > 0 && horizontal > maximumXYSpeed ? horizontal : 0;
}

bool SystemModel::capsNone(const State<double>& x, const Covariance& spread) const
{
    if (cappedSpeed(x(3), x(4)) > 0)
        return false;
    // The sigma points' velocities, summed as the filter sums them.
    for (int i = 0; i < 6; ++i) {
        if (cappedSpeed(spread(3, i) + x(3), spread(4, i) + x(4)) > 0
            || cappedSpeed(-spread(3, i) + x(3), -spread(4, i) + x(4)) > 0)
            return false;
    }
    return true;
}

void SystemModel::predictLinear(State<double>& x, Covariance& p, double seconds) const
{
    x = advance(x, seconds);
    // F = [I, G; 0, E] with G and E diagonal: position gains G·velocity, velocity becomes E·velocity.
    double g[3];
    double e[3];
    for (int axis = 0; axis < 3; ++axis) {
        const double kept = axis == 2 ? VERTICAL_KEPT : 1.0;
        // For the vertical axis with a damping of 5 and 0.001 s, g is 0.0005 and e is 0.5 · 0.995
        // = 0.4975.
        g[axis] = seconds * kept;
        e[axis] = kept * (1 - constantDeceleration(axis) * seconds);
    }
    // A full symmetric copy, so the loops can overwrite p while still reading the old values.
    const Covariance s = p.selfadjointView<Eigen::Lower>();
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            const double pp = s(a, b), pv = s(a, b + 3), vp = s(a + 3, b), vv = s(a + 3, b + 3);
            p(a, b) = pp + pv * g[b] + g[a] * vp + g[a] * vv * g[b];
            p(a, b + 3) = (pv + g[a] * vv) * e[b];
            p(a + 3, b) = e[a] * (vp + vv * g[b]);
            p(a + 3, b + 3) = e[a] * vv * e[b];
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        const AxisNoise noise = axisNoise(axis, seconds);
        p(axis, axis) += noise.position;
        p(axis, axis + 3) += noise.coupling;
        p(axis + 3, axis) += noise.coupling;
        p(axis + 3, axis + 3) += noise.velocity;
    }
}

SystemModel::AxisNoise SystemModel::axisNoise(int axis, double seconds) const
{
    const double deviation = systemNoiseAccelerationStandardDeviation(axis);
    const double variance = deviation * deviation;
    const double seconds2 = seconds * seconds;
    // An acceleration a held for a time t shifts position by a·t²/2 and velocity by a·t, and their
    // products give the three terms. A deviation of 4 over 0.001 s gives 4e-12, 8e-9 and 1.6e-5.
    return {variance * seconds2 * seconds2 / 4, variance * seconds2 * seconds / 2, variance * seconds2};
}

void SystemModel::updateCovariance()
{
    q.setZero();
    for (int axis = 0; axis < 3; ++axis) {
        const AxisNoise noise = axisNoise(axis, dt);
        q(axis, axis) = noise.position;
        q(axis, axis + 3) = noise.coupling;
        q(axis + 3, axis) = noise.coupling;
        q(axis + 3, axis + 3) = noise.velocity;
    }
}

bool SystemModel::setDt(double seconds)
{
    if (seconds == dt)
        return false;
    dt = seconds;
    updateCovariance();
    return true;
}

bool SystemModel::setSystemNoiseAccelerationStandardDeviation(const Eigen::Vector3d& deviation)
{
    if (deviation == systemNoiseAccelerationStandardDeviation)
        return false;
    systemNoiseAccelerationStandardDeviation = deviation;
    updateCovariance();
    return true;
}

} // namespace tesmir::okf
