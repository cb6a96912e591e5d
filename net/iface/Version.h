#pragma once

#include "common/qt/VersionObject.h"

namespace netiface {

// The library's version: the QML singleton "Version" of module "NetIface".
class Version : public common::qt::VersionSingleton<Version, common::LibraryVersion<2, 0, 1, 0x080fa911>> { };

} // namespace netiface
