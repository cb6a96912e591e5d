#pragma once

#include <cstdint>

namespace lumivex {

// Registers the library's QML types and the meta-types of its queued signals under `uri`
// (null: the module of the previous call, "Lumivex" before any) and the version given.
void registerQmlTypes(const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 0);

} // namespace lumivex
