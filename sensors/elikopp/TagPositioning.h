#pragma once

namespace elikopp {

// How a tag is positioned; written "2D" and "3D".
enum class TagPositioning { Mode2D = 0, Mode3D = 1 };

} // namespace elikopp
