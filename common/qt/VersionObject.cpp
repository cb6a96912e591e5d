#include "common/qt/VersionObject.h"

namespace common::qt {

VersionObject::VersionObject(uint major, uint minor, uint patch, uint tag)
    : _major(major)
    , _minor(minor)
    , _patch(patch)
    , _tag(tag)
    , _readable(QStringLiteral("%1.%2.%3.0x%4").arg(major).arg(minor).arg(patch).arg(tag, 8, 16, QLatin1Char('0')))
{
}

} // namespace common::qt
