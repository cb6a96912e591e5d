#pragma once

#include <QtGlobal>

namespace net::tcp {

// Registers "Version" (singleton), "Server" and "Socket" under `uri`; a null `uri` reuses the
// name of the previous call, "NetTcp" at first. Also lets socket states cross threads.
void registerQmlTypes(const char* uri, quint8 major, quint8 minor);
// Makes the library's QML files ("NetTcp.Debug") available under qrc:/; true. The views also
// import the control library "Corvalite" 1.0, which the program loads, and "Stringify.Formatter"
// and "Stringify.Validator" (stringify::loadQmlResources).
bool loadQmlResources();

} // namespace net::tcp
