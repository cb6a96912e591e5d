#pragma once

class QQmlEngine;

namespace tesmir {

class ShowController;

// What the front end's edit path needs before its first QML file loads: the Flux kit, the
// controller types of module "Tesmir" with the program's show controller, and the modules
// Tesmir.Actions(.Impl) and Tesmir.Stores(.Impl) from the resources on the engine's import path.
// Called once, at start-up, with the program's engine.
void registerEditQml(QQmlEngine& engine, ShowController* controller);

} // namespace tesmir
