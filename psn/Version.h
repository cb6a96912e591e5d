#pragma once

#include "common/qt/VersionObject.h"

namespace psn {

// The library's version: the QML singleton "Version" of module "Psn".
class Version : public common::qt::VersionSingleton<Version, common::LibraryVersion<2, 2, 5>> { };

} // namespace psn
