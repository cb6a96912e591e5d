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

    State<double> f(const State<double>& x) const;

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
};

} // namespace tesmir::okf
