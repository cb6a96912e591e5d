#pragma once

#include <cstdint>

namespace quickflux {

// Registers the Flux kit under `uri` ("QuickFlux" when null): ActionCreator, KeyTable, Store,
// Middleware, MiddlewareList and the singleton AppDispatcher, one per QML engine.
void registerQmlTypes(const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 1);

} // namespace quickflux
