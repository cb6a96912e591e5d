#include "model/Version.h"

#include "common/Assign.h"
#include "common/qt/QmlSingleton.h"

namespace tesmir {

Version::Version(QObject* parent)
    : QObject(parent)
    , _readable(QStringLiteral("%1.%2.%3").arg(_major).arg(_minor).arg(_patch))
{
    setObjectName(QStringLiteral("applicationVersion"));
}

Version* Version::instance()
{
    return common::qt::processInstance<Version>();
}

QObject* Version::setVersion(QQmlEngine*, QJSEngine*)
{
    return common::qt::qmlSingleton<Version>();
}

bool Version::setMajor(const uint& value)
{
    return common::assignAndNotify(this, _major, value, &Version::majorChanged);
}

bool Version::setMinor(const uint& value)
{
    return common::assignAndNotify(this, _minor, value, &Version::minorChanged);
}

bool Version::setPatch(const uint& value)
{
    return common::assignAndNotify(this, _patch, value, &Version::patchChanged);
}

bool Version::setTag(const uint& value)
{
    return common::assignAndNotify(this, _tag, value, &Version::tagChanged);
}

bool Version::setReadable(const QString& value)
{
    return common::assignAndNotify(this, _readable, value, &Version::readableChanged);
}

} // namespace tesmir
