#pragma once

#include <cstdint>

namespace stringify {

// Registers the singleton "Version"; a null uri reuses the previous one, else "Stringify".
void registerQmlTypes(const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 0);
// Makes the "Stringify", "Stringify.Validator" and "Stringify.Formatter" files available under qrc:/.
void loadQmlResources();

} // namespace stringify
