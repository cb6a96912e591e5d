/*
 * Formats the version with its tag and gives the version's parts as free functions.
 */
#include "controls/Version.h"

namespace corvalite {

QString Version::readableWithTag() const
{
    // Padding to eight hex digits keeps the tag's leading zero: 0cf5a5ef, not cf5a5ef.
    return QStringLiteral("%1.0x%2").arg(readable()).arg(tag(), 8, 16, QLatin1Char('0'));
}

std::uint32_t versionMajor() { return LibraryVersion::versionMajor(); }
std::uint32_t versionMinor() { return LibraryVersion::versionMinor(); }
std::uint32_t versionPatch() { return LibraryVersion::versionPatch(); }
std::uint32_t versionTag() { return LibraryVersion::versionTag(); }

} // namespace corvalite
