#pragma once

#include "common/qt/VersionObject.h"

namespace netsession {

// The library's version. Its major number is the protocol version every announcement carries
// and every receiver compares, so nothing may change it at run time.
class Version : public common::qt::VersionSingleton<Version, common::LibraryVersion<1, 0, 6, 0x0dd56904>> { };

} // namespace netsession
