#pragma once

#include "common/qt/VersionObject.h"

namespace lumivex {

// The library's version: the QML singleton "Version" of module "Lumivex"; its readable form
// shows the numbers only.
class Version : public common::qt::VersionSingleton<Version, common::LibraryVersion<2, 16, 1, 0x0DFC29DA>,
                    common::qt::VersionObject::Readable::NumbersOnly> { };

} // namespace lumivex
