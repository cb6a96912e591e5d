#pragma once

#include <cstdint>

namespace tesmir {

class Show;

// Registers the show document's types in module `uri` ("Tesmir" when null).
void registerQmlTypes(const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 0);
// The users' layout tree: users, screens, pages, areas and their enumerations.
void registerLayoutQmlTypes(const char* module, std::uint8_t major, std::uint8_t minor);
// The program's one show as the singleton "Show"; it outlives every QML engine.
void registerQmlShow(Show* show, const char* uri = nullptr, std::uint8_t major = 1, std::uint8_t minor = 0);

} // namespace tesmir
