/*
 * Keeps the version numbers and their readable text in one static object shared by C++ and QML.
 */
#include "net/udp/Version.h"

#include <QQmlEngine>

namespace netudp {

namespace {

template <class T>
bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

// The tag is padded to eight hex digits: 0xbd8053 reads 0x00bd8053.
Version::Version(QObject* parent)
    : QObject(parent)
    , _readable(QStringLiteral("%1.%2.%3.0x%4").arg(_major).arg(_minor).arg(_patch).arg(_tag, 8, 16, QLatin1Char('0')))
{
}

Version* Version::version()
{
    static Version instance;
    return &instance;
}

QObject* Version::setVersion(QQmlEngine*, QJSEngine*)
{
    // The QML engine owns what a singleton provider returns unless told otherwise, and would
    // delete this static object.
    QQmlEngine::setObjectOwnership(version(), QQmlEngine::CppOwnership);
    return version();
}

bool Version::setMajor(const uint& value) { return assign(_major, value); }
bool Version::setMinor(const uint& value) { return assign(_minor, value); }
bool Version::setPatch(const uint& value) { return assign(_patch, value); }
bool Version::setTag(const uint& value) { return assign(_tag, value); }
bool Version::setReadable(const QString& value) { return assign(_readable, value); }

} // namespace netudp
