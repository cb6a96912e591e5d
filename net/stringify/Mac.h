#pragma once

#include <cstdint>
#include <string>

// MAC addresses as 6 bytes in text order.
namespace stringify::net::mac {

// Lower-case "aa:bb:cc:dd:ee:ff"; a null pointer gives "00:00:00:00:00:00".
std::string toString(const std::uint8_t* address);
// Six two-digit hexadecimal numbers joined by ':'; on refusal the six bytes are zeroed.
bool get(const std::string& text, std::uint8_t* address);
bool isValid(const std::string& text);

} // namespace stringify::net::mac
