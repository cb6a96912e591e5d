#pragma once

#include <cstdint>

namespace psn {

// Registers the library's QML types and the received-packet metatypes under `uri`; a null uri
// reuses the previous one, else "Psn".
void registerQmlTypes(const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 0);
// Makes the library's QML module "Psn.Debug" available under qrc:/Psn/Debug/. The views also
// import the control library "Corvalite" 1.0, which the program loads, "NetUdp.Debug"
// (netudp::loadQmlResources) and "Stringify.Validator" (stringify::loadQmlResources).
void loadQmlResources();

} // namespace psn
