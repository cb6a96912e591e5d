#pragma once

#include <cstdint>

namespace tesmir {

// Registers the show document's types in module `uri` ("Tesmir" when null).
void registerQmlTypes(const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 0);

} // namespace tesmir
