#include "engines/okf/SystemModel.h"

#include <cmath>

namespace tesmir::okf {

SystemModel::SystemModel()
{
    updateCovariance();
}

State<double> SystemModel::f(const State<double>& x) const
{
    State<double> next = x;
    auto velocity = next.tail<3>();
    const double horizontal = std::hypot(velocity.x(), velocity.y());
    if (horizontal > 0 && horizontal > maximumXYSpeed) {
        velocity.x() *= maximumXYSpeed / horizontal;
        velocity.y() *= maximumXYSpeed / horizontal;
    }
    velocity.z() *= 0.5;
    next.head<3>() += dt * velocity;
    velocity -= (constantDeceleration.array() * velocity.array() * dt).matrix();
    return next;
}

void SystemModel::updateCovariance()
{
    q.setZero();
    const double dt2 = dt * dt;
    for (int axis = 0; axis < 3; ++axis) {
        const double variance = systemNoiseAccelerationStandardDeviation(axis) * systemNoiseAccelerationStandardDeviation(axis);
        q(axis, axis) = variance * dt2 * dt2 / 4;
        q(axis, axis + 3) = variance * dt2 * dt / 2;
        q(axis + 3, axis) = q(axis, axis + 3);
        q(axis + 3, axis + 3) = variance * dt2;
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
