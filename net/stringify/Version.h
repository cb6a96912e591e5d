#pragma once

#include "common/qt/VersionObject.h"

namespace stringify {

// The library's version: the QML singleton "Version" of module "Stringify".
class Version : public common::qt::VersionSingleton<Version, common::LibraryVersion<1, 2, 0, 0xb55ca4>> { };

} // namespace stringify
