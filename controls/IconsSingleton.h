#pragma once

// Registers the icon catalogue, `corvalite::Icons::icons()`, as the singleton "Icons" of
// "Corvalite" 1.0, whatever module the rest of the library is registered under. Every QML
// engine gets the same object and none of them owns it.
void __Corvalite_registerIconsSingleton();
