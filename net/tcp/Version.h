#pragma once

#include "common/qt/VersionObject.h"

namespace net::tcp {

// The library's version: the QML singleton "Version" of module "NetTcp".
class Version : public common::qt::VersionSingleton<Version, common::LibraryVersion<1, 3, 5, 0x07bcde45>> { };

} // namespace net::tcp
