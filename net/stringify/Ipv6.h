#pragma once

#include <cstdint>
#include <string>

// IPv6 addresses as 16 bytes in network order.
namespace stringify::net::ipv6 {

// Lower-case groups with the longest run of zero groups (the first of equal runs) written "::".
std::string toString(const std::uint8_t* address);
// Reads a text that `isValid` accepts; leaves `address` alone on refusal or a null pointer.
bool get(const std::string& text, std::uint8_t* address);
bool isValid(const std::string& text);
// Leading one bits of a netmask, up to the first zero bit.
std::uint8_t toMask(const std::uint8_t* netmask);

} // namespace stringify::net::ipv6
