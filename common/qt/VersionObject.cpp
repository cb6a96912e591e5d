#include "common/qt/VersionObject.h"

namespace common::qt {

VersionObject::VersionObject(uint major, uint minor, uint patch, uint tag, Readable form)
    : _major(major)
    , _minor(minor)
    , _patch(patch)
    , _tag(tag)
    , _readable(form == Readable::WithTag
              ? QStringLiteral("%1.%2.%3.0x%4").arg(major).arg(minor).arg(patch).arg(tag, 8, 16, QLatin1Char('0'))
              : QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch))
{
}

} // namespace common::qt
