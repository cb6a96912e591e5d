#pragma once

#include <cstdint>

namespace lumivexio {

// The points a 2D box of an annotation is made of.
enum class AnnotationTo2DBoundingBoxAlgorithm : std::uint32_t {
    BoxCorners = 0, // the 8 corners of the 3D box
    Ellipsoid = 1, // points of the ellipsoid inscribed in it
    EllipsoidAndBase = 2, // those and the 4 corners of its base (z = -0.5)
};

} // namespace lumivexio
