/*
 * Builds the process-wide version object on first use, its readable text made from the same four
 * numbers, and hands it to QML.
 */
#include "net/stringify/Version.h"

#include "net/stringify/VersionRegex.h"

#include <QQmlEngine>

namespace stringify {

Version::Version(QObject* parent)
    : QObject(parent)
    , _major(1)
    , _minor(2)
    , _patch(0)
    , _tag(0xb55ca4)
    , _readable(VersionRegex::fullVersionToString(
          static_cast<std::uint8_t>(_major), static_cast<std::uint8_t>(_minor), static_cast<std::uint8_t>(_patch), _tag))
{
}

Version* Version::version()
{
    static Version instance;
    return &instance;
}

QObject* Version::setVersion(QQmlEngine*, QJSEngine*)
{
    // Keeps an engine from deleting the static object.
    QQmlEngine::setObjectOwnership(version(), QQmlEngine::CppOwnership);
    return version();
}

} // namespace stringify
