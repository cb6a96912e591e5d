#pragma once

class QQmlEngine;

namespace tesmir {

class Application;

// What the QML front end imports, registered before its main file loads (after the application
// registered its own types), in this order: the native items and the QML libraries
// (`registerFrontEndQmlTypes`), the resource bundles of the module tree ":/Tesmir" and the
// application fonts (`loadFrontEndResources`), and the two camera-mask image providers over the
// show's devices (`registerImageProviders`). The one place that owns the order; calling it
// again changes nothing. GUI thread.
void registerFrontEnd(Application& application, QQmlEngine& engine);

void registerFrontEndQmlTypes();
void loadFrontEndResources();
void registerImageProviders(Application& application, QQmlEngine& engine);

// The families the application's text theme names, each loaded from ":/Tesmir/Fonts/<folder>"
// or replaced (with one warning) by the fallback.
inline constexpr const char* FRONT_END_FONT_FAMILIES[] = {"Fira Code", "Open Sans", "Space Grotesk"};
inline constexpr const char* FRONT_END_FALLBACK_FAMILY = "Roboto";

} // namespace tesmir
