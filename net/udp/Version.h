#pragma once

#include "common/qt/VersionObject.h"

namespace netudp {

// The library's version: the QML singleton "Version" of module "NetUdp".
class Version : public common::qt::VersionSingleton<Version, common::LibraryVersion<2, 0, 3, 0xbd8053>> { };

} // namespace netudp
