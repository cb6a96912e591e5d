/*
 * Builds the version object with its dotted text (1, 4 and 2 give "1.4.2") and hands the same
 * instance to C++ and QML.
 */
#include "model/Version.h"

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

} // namespace tesmir
