#pragma once

#include <cstdint>
#include <string>

// IPv4 addresses held as host-order numbers, first number of the text in the top byte.
namespace stringify::net::ipv4 {

std::string toString(std::uint32_t address);
// Reads four decimal numbers 0-255 joined by dots; leaves `address` alone on refusal.
bool get(const std::string& text, std::uint32_t& address);
bool isValid(const std::string& text);
// Leading one bits of a netmask, up to the first zero bit.
std::uint8_t toMask(std::uint32_t netmask);

} // namespace stringify::net::ipv4
