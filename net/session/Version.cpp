/*
 * Holds one shared version object whose constructor composes a readable text from the four
 * numbers, and whose setters each hand one field and its change signal to assignAndNotify.
 */
#include "net/session/Version.h"

#include "net/session/Assign.h"

namespace netsession {

Version::Version(QObject* parent) : QObject(parent)
{
    // Built once: later changes of the numbers leave the text as it was.
    _readable = QStringLiteral("%1.%2.%3.0x%4").arg(_major).arg(_minor).arg(_patch).arg(_tag, 8, 16, QLatin1Char('0'));
}

Version* Version::version()
{
    // Built on the first call and kept until exit, so callers must not delete it.
    static Version instance;
    return &instance;
}

bool Version::setMajor(const uint& value) { return assignAndNotify(this, _major, value, &Version::majorChanged); }
bool Version::setMinor(const uint& value) { return assignAndNotify(this, _minor, value, &Version::minorChanged); }
bool Version::setPatch(const uint& value) { return assignAndNotify(this, _patch, value, &Version::patchChanged); }
bool Version::setTag(const uint& value) { return assignAndNotify(this, _tag, value, &Version::tagChanged); }
bool Version::setReadable(const QString& value) { return assignAndNotify(this, _readable, value, &Version::readableChanged); }

} // namespace netsession
