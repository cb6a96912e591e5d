#include "engines/ObjectKalmanFilter.h"

#include "engines/okf/PositionMeasurementModel.h"
#include "engines/okf/SystemModel.h"
#include "platform/ukf/UnscentedKalmanFilter.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

namespace tesmir {

namespace {

constexpr double MIN_VARIANCE = 1e-6;

Eigen::Vector3d toEigen(const ObjectKalmanFilter::Vector3& v) { return {v.x(), v.y(), v.z()}; }
ObjectKalmanFilter::Vector3 toVector3(const Eigen::Vector3d& v) { return {v.x(), v.y(), v.z()}; }

bool isFinite(const ObjectKalmanFilter::Vector3& v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// A variance without bound carries no information; one below the floor or not a number is the
// floor (see variance).
bool isUnbounded(const ObjectKalmanFilter::Vector3& noise)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return noise.x() == infinity || noise.y() == infinity || noise.z() == infinity;
}

// Below the floor or not a number: the floor.
double variance(double noise) { return noise >= MIN_VARIANCE ? noise : MIN_VARIANCE; }

void reportFailure(const ukf::ComputationError& error, const char* step)
{
    std::cerr << "Computation error : " << error.what() << ", fail to " << step << " 3d kalman" << std::endl;
}

} // namespace

struct ObjectKalmanFilter::Private {
    // Its time step and Q follow `dt` only when a prediction needs the whole transform.
    okf::SystemModel system;
    ukf::UnscentedKalmanFilter<6> filter{1, 2, 0};
    okf::PositionMeasurementModel measurement;
    bool predicted = false;
    std::uint64_t delta = 1;
    // Seconds of the time step.
    double dt = 0.001;

    void predictStep(std::uint64_t ms)
    {
        delta = ms;
        dt = static_cast<double>(ms) / 1000;
        try {
            const auto spread = filter.sigmaSpread();
            // Under the speed cap the motion is linear, and its transform needs no sigma point.
            if (system.capsNone(filter.state(), spread)) {
                system.predictLinear(filter.state(), filter.covariance(), dt);
            } else {
                system.setDt(dt);
                filter.predictPoints(
                    [this](ukf::UnscentedKalmanFilter<6>::SigmaPoints& points) { system.advanceColumns(points, dt); },
                    system.q, spread);
            }
            predicted = true;
        } catch (const ukf::ComputationError& error) {
            reportFailure(error, "predict");
        }
    }

    void restart()
    {
        predicted = false;
        delta = 1;
        dt = 0.001;
    }
};

ObjectKalmanFilter::ObjectKalmanFilter()
    : _d(std::make_unique<Private>())
{
}

ObjectKalmanFilter::~ObjectKalmanFilter() = default;

void ObjectKalmanFilter::init(const Vector3& position, const Vector3& speed)
{
    if (!isFinite(position) || !isFinite(speed))
        return;
    _d->filter.state() << toEigen(position), toEigen(speed);
    _d->restart();
}

void ObjectKalmanFilter::predict(std::uint64_t elapsedMs)
{
    if (elapsedMs == 0)
        return;
    _d->predictStep(elapsedMs);
}

void ObjectKalmanFilter::update(const Vector3& position, const Vector3& noise)
{
    if (!isFinite(position) || isUnbounded(noise))
        return;
    // Only the first correction after a seeding pays this millisecond.
    if (!_d->predicted)
        _d->predictStep(1);
    _d->measurement.r = Eigen::Vector3d(variance(noise.x()), variance(noise.y()), variance(noise.z())).asDiagonal();
    const Eigen::Vector3d z = toEigen(position);
    try {
        // The measurement model takes the position alone: its transform is exact in closed form.
        _d->filter.updateLeading<3>(z, _d->measurement.r);
    } catch (const ukf::ComputationError& error) {
        reportFailure(error, "update");
        // Reseeded on the measure, velocity kept: the target stays where it was seen.
        _d->filter.state().head<3>() = z;
        _d->restart();
    }
}

ObjectKalmanFilter::Vector3 ObjectKalmanFilter::position() const { return toVector3(_d->filter.state().head<3>()); }
ObjectKalmanFilter::Vector3 ObjectKalmanFilter::speed() const { return toVector3(_d->filter.state().tail<3>()); }
std::uint64_t ObjectKalmanFilter::delta() const { return _d->delta; }
const ObjectKalmanFilter::Covariance& ObjectKalmanFilter::covariance() const { return _d->filter.covariance(); }
void ObjectKalmanFilter::setCovariance(const Covariance& covariance) { _d->filter.covariance() = covariance; }

ObjectKalmanFilter::Vector3 ObjectKalmanFilter::systemNoiseAccelerationStandardDeviation() const
{
    return toVector3(_d->system.systemNoiseAccelerationStandardDeviation);
}

void ObjectKalmanFilter::setSystemNoiseAccelerationStandardDeviation(const Vector3& deviation)
{
    _d->system.setSystemNoiseAccelerationStandardDeviation(toEigen(deviation));
}

double ObjectKalmanFilter::maximumXYSpeed() const { return _d->system.maximumXYSpeed; }
void ObjectKalmanFilter::setMaximumXYSpeed(double speed) { _d->system.maximumXYSpeed = speed; }
ObjectKalmanFilter::Vector3 ObjectKalmanFilter::constantDeceleration() const
{
    return toVector3(_d->system.constantDeceleration);
}
void ObjectKalmanFilter::setConstantDeceleration(const Vector3& deceleration)
{
    _d->system.constantDeceleration = toEigen(deceleration);
}

} // namespace tesmir
