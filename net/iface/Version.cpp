/*
 * Builds the version's readable text from its four numbers at construction, and lets each part be
 * replaced through a setter that names the member and the signal belonging to it.
 */
#include "net/iface/Version.h"

#include "net/iface/Assign.h"
#include "net/iface/Singleton.h"
#include "net/stringify/VersionRegex.h"

#include <cstdint>

namespace netiface {

// The text reads the four number members, so they must be initialised, and hence declared, before
// _readable. Major, minor and patch are narrowed to 8 bits: 257 would be printed as 1.
Version::Version(QObject* parent)
    : QObject(parent)
    , _readable(stringify::VersionRegex::fullVersionToString(static_cast<std::uint8_t>(_major),
          static_cast<std::uint8_t>(_minor), static_cast<std::uint8_t>(_patch), _tag))
{
}

Version* Version::version() { return processInstance<Version>(); }

QObject* Version::setVersion(QQmlEngine*, QJSEngine*) { return qmlSingleton<Version>(); }

bool Version::setMajor(const uint& value) { return assignAndNotify(this, _major, value, &Version::majorChanged); }
bool Version::setMinor(const uint& value) { return assignAndNotify(this, _minor, value, &Version::minorChanged); }
bool Version::setPatch(const uint& value) { return assignAndNotify(this, _patch, value, &Version::patchChanged); }
bool Version::setTag(const uint& value) { return assignAndNotify(this, _tag, value, &Version::tagChanged); }
bool Version::setReadable(const QString& value)
{
    return assignAndNotify(this, _readable, value, &Version::readableChanged);
}

} // namespace netiface
