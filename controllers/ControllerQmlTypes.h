#pragma once

#include <cstdint>

namespace tesmir {

class ShowController;

// Registers in module `uri` ("Tesmir" when null) the program's one show controller as the
// singleton "ShowController" (it outlives every QML engine) and the creatable
// "ShowUserController".
void registerControllerQmlTypes(
    ShowController* controller, const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 0);

} // namespace tesmir
