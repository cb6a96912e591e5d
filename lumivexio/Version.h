#pragma once

#include <cstdint>
#include <string>

namespace lumivexio {

std::uint32_t versionMajor();
std::uint32_t versionMinor();
std::uint32_t versionPatch();
// The build's source revision as a number.
std::uint32_t versionTag();
// "2.9.0"
const std::string& version();
// The revision as "0x" and lower-case hexadecimal.
const std::string& sha();

} // namespace lumivexio
