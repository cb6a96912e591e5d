#pragma once

#include <Eigen/Core>

namespace tesmir::okf {

// Position x, y, z (z vertical) then velocity vx, vy, vz.
template <class T>
using State = Eigen::Matrix<T, 6, 1>;

// A measured position x, y, z.
template <class T>
using PositionMeasurement = Eigen::Matrix<T, 3, 1>;

} // namespace tesmir::okf
