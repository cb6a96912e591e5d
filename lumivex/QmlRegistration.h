#pragma once

#include <cstdint>

namespace lumivex {

// Registers the library's QML types and the meta-types of its queued signals under `uri`
// (null: the module of the previous call, "Lumivex" before any) and the version given.
void registerQmlTypes(const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 0);
// Makes the library's QML folders available under qrc:/Lumivex: the inspector panels, the player
// controls and their drawings.
void loadQmlResources();

} // namespace lumivex
