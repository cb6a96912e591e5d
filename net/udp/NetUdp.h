#pragma once

#include <cstdint>

namespace netudp {

// Registers "Version", "Socket" and "InterfacesProvider" and the datagram meta types; a null
// uri reuses the previous one, else "NetUdp".
void registerQmlTypes(const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 0);
// Makes the library's QML files ("NetUdp.Debug") available under qrc:/. The views also import
// the control library "Corvalite" 1.0, which the program loads, and "Stringify.Validator"
// (stringify::loadQmlResources).
void loadQmlResources();

} // namespace netudp
