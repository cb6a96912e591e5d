#pragma once

namespace common::qt {

// Makes the QML module "DebugView" available under qrc:/: the frame, lines, value buttons,
// switches and dialogs the libraries' debug views are built from. Safe to call again.
void loadDebugViewResources();

} // namespace common::qt
