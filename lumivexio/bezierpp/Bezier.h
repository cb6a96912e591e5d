#pragma once

#include <limits>
#include <utility>

// Bezier curves through points of any Eigen-like fixed-size vector type: `norm()`, vector sums
// and products with a scalar.
namespace bezierpp {

// The control points before and after `p1` of a smooth curve through p0, p1, p2: on the line
// through p1 parallel to p0 -> p2, at distances proportional to the chords next to p1, scaled
// by `tension`. Coinciding points give p1 twice.
template <class Vector, class Scalar = double>
std::pair<Vector, Vector> getBezierControlPoints(const Vector& p0, const Vector& p1, const Vector& p2, float tension)
{
    const Scalar d01 = (p1 - p0).norm();
    const Scalar d12 = (p2 - p1).norm();
    const Scalar sum = d01 + d12;
    const Scalar epsilon = std::numeric_limits<Scalar>::epsilon();
    if (sum >= -epsilon && sum <= epsilon)
        return {p1, p1};
    const Scalar before = Scalar(tension) * d01 / sum;
    const Scalar after = Scalar(tension) * d12 / sum;
    const Vector chord = p2 - p0;
    return {p1 - before * chord, p1 + after * chord};
}

template <class Vector, class Scalar = double>
Vector quadraticBezierCurve(const Vector& p0, const Vector& p1, const Vector& p2, Scalar u)
{
    const Scalar v = Scalar(1) - u;
    return v * v * p0 + Scalar(2) * v * u * p1 + u * u * p2;
}

template <class Vector, class Scalar = double>
Vector cubicBezierCurve(const Vector& p0, const Vector& p1, const Vector& p2, const Vector& p3, Scalar u)
{
    const Scalar v = Scalar(1) - u;
    return v * v * v * p0 + Scalar(3) * v * v * u * p1 + Scalar(3) * v * u * u * p2 + u * u * u * p3;
}

} // namespace bezierpp
