#pragma once

#include <cstdint>

namespace corvalite {

// Registers the library's resources (QML module, fonts, icons) and loads its fonts; with
// `selectStyle`, also selects the Qt Quick Controls style "Corvalite" over "Material". Call it
// before any QML loads.
void loadQmlResources(bool selectStyle);
// Registers the native QML types under `uri` (a null one keeps the previous name, "Corvalite"
// at first) and the version given; "Icons" and "Layout" always go to "Corvalite" 1.0.
void registerQmlTypes(const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 0);

} // namespace corvalite
