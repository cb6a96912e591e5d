#pragma once

#include "lumivex/net/fbs/Helpers_generated.h"

#include <Eigen/Core>

#include <cstdint>
#include <memory>

namespace tesmir {

// The unscented filter over one performer's position and velocity (metres, metres per second):
// constant velocity with a horizontal speed cap and per-axis damping. A failed step is reported on
// the standard error stream and the filter goes on (see predict and update). Main thread.
class ObjectKalmanFilter {
public:
    using Vector3 = lumivex::net::fbs::Vector3;
    using Covariance = Eigen::Matrix<double, 6, 6>;

    ObjectKalmanFilter();
    ~ObjectKalmanFilter();
    ObjectKalmanFilter(const ObjectKalmanFilter&) = delete;
    ObjectKalmanFilter& operator=(const ObjectKalmanFilter&) = delete;

    // Restarts the estimate from a known position and speed; the covariance is kept, so a new
    // seed is trusted as much as the old estimate was. A seed that is not finite changes nothing.
    void init(const Vector3& position, const Vector3& speed);
    // Moves the estimate on by `elapsedMs`; 0 changes nothing.
    void predict(std::uint64_t elapsedMs);
    // Corrects with a measured position whose per-axis variances are `noise` (floored at 1e-6, a
    // NaN as well); a position that is not finite, or an infinite variance, is no measure and
    // changes nothing.
    void update(const Vector3& position, const Vector3& noise);

    Vector3 position() const;
    Vector3 speed() const;
    // Milliseconds of the last prediction step.
    std::uint64_t delta() const;
    const Covariance& covariance() const;
    void setCovariance(const Covariance& covariance);

    Vector3 systemNoiseAccelerationStandardDeviation() const;
    void setSystemNoiseAccelerationStandardDeviation(const Vector3& deviation);
    double maximumXYSpeed() const;
    void setMaximumXYSpeed(double speed);
    Vector3 constantDeceleration() const;
    void setConstantDeceleration(const Vector3& deceleration);

private:
    struct Private;
    std::unique_ptr<Private> _d;
};

} // namespace tesmir
