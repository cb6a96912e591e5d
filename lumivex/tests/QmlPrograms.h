#pragma once

class QObject;
class QQmlEngine;

namespace lumivex::test {

// What the camera library's QML test programs share: the modules its QML uses, loaded and
// registered as the program does it, and each test file's engine importing them with the
// program's rig under the name "rig".
void registerLibraryQml();
void prepareLibraryEngine(QQmlEngine& engine, QObject& rig);

} // namespace lumivex::test
