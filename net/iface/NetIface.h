#pragma once

#include <cstdint>

namespace netiface {

// Registers the library's types for QML under `uri`; a null uri reuses the previous one,
// else "NetIface".
void registerQmlTypes(const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 0);
// Makes the library's QML files ("NetIface.Debug") available under qrc:/. The views also import
// the control library "Corvalite" 1.0, which the program loads, and "SortFilterProxyModel" 0.2
// (sortfilterproxy::registerQmlTypes).
void loadQmlResources();

} // namespace netiface
