#pragma once

#include "engines/okf/State.h"

#include <Eigen/Core>

namespace tesmir::okf {

// Constant velocity with a cap on the horizontal speed, a vertical speed halved at every step and
// a per-axis damping; its process noise comes from per-axis acceleration deviations.
class SystemModel {
public:
    using Covariance = Eigen::Matrix<double, 6, 6>;

    SystemModel();

    State<double> f(const State<double>& x) const { return advance(x, dt); }
    // f over a time step of `seconds`.
    State<double> advance(const State<double>& x, double seconds) const;
    // advance on every column of `points`, in place.
    void advanceColumns(Eigen::Matrix<double, 6, 13>& points, double seconds) const;

    // Whether no point x ± a column of `spread` (nor x itself) moves faster across the floor than
    // the cap: the motion is then linear over all of them.
    bool capsNone(const State<double>& x, const Covariance& spread) const;
    // The unscented prediction over `seconds` for a state and covariance whose sigma points the
    // cap leaves alone (see capsNone): the transform of a linear motion F is exact, x becomes F·x
    // and P becomes F·P·Fᵀ + Q, P read from its lower triangle as the sigma points read it.
    void predictLinear(State<double>& x, Covariance& p, double seconds) const;

    // Q from dt and the acceleration deviations.
    void updateCovariance();
    // Stores a new time step (seconds) and recomputes Q; false (nothing recomputed) when equal.
    bool setDt(double dt);
    // Stores new deviations and recomputes Q; false (nothing recomputed) when all three are equal.
    bool setSystemNoiseAccelerationStandardDeviation(const Eigen::Vector3d& deviation);

    Covariance q;
    double maximumXYSpeed = 10;
    Eigen::Vector3d constantDeceleration{1, 1, 5};
    double dt = 0.001;
    Eigen::Vector3d systemNoiseAccelerationStandardDeviation{4, 4, 1};

private:
    // The entries of Q for one axis: position, position-velocity, velocity.
    struct AxisNoise {
        double position;
        double coupling;
        double velocity;
    };
    AxisNoise axisNoise(int axis, double seconds) const;
    // One state's step of `seconds`, in place: position then velocity, six doubles.
    void step(double* point, double seconds) const;
    // The horizontal speed of (vx, vy) when the cap applies to it, else 0.
    double cappedSpeed(double vx, double vy) const;
};

} // namespace tesmir::okf
