#pragma once

#include <cstdint>

namespace lumivex {

// Camera values as the tracking-core and record tables hold them. The enumerations map the
// model's values (the schema's plus one, 0 for Unknown) to table codes and back; neither way
// produces Unknown. Sizes and counts never cast out of range.

std::uint8_t cameraTypeToTable(int type);
std::uint8_t cameraFormatToTable(int format);
std::uint8_t cameraRoleToTable(int role);
int cameraTypeFromTable(std::uint8_t type);
int cameraFormatFromTable(std::uint8_t format);
int cameraRoleFromTable(std::uint8_t role);

// Not finite or not positive gives 0, too large is clamped, a fraction is dropped.
std::uint32_t sizeToTable(double value);
// Negative gives 0.
std::uint32_t countToTable(int value);
// Above the int range is clamped.
int countFromTable(std::uint32_t value);

} // namespace lumivex
