#pragma once

#include <cstdint>

namespace lumivex {

// The schema's device models and camera drivers against the values QML sees (the schema's plus
// one, 0 for Unknown). Reading: a value outside the schema's enumeration is Unknown. Writing: a
// model without schema value is Virtual, a driver without one Streamed.
int deviceModelFromFbs(std::uint8_t value);
std::uint8_t deviceModelToFbs(int value);
int cameraDriverFromFbs(std::uint8_t value);
std::uint8_t cameraDriverToFbs(int value);

} // namespace lumivex
