#pragma once

#include "engines/okf/State.h"

#include <Eigen/Core>

namespace tesmir::okf {

// A measure of the position alone; R is replaced at every correction.
class PositionMeasurementModel {
public:
    PositionMeasurement<double> h(const State<double>& x) const { return x.head<3>(); }

    Eigen::Matrix3d r = Eigen::Matrix3d::Identity();
};

} // namespace tesmir::okf
