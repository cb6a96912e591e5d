#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <cstddef>

namespace crashreport {

// Names the frames of a crash report (see CrashStack) at the next start, before it is sent: a
// frame whose image is a file at hand with the build id the report names gets the name of the
// function that holds it, from that file's symbols or from the debug file the system keeps for it.
// Reports without a stack, or whose files are gone or rebuilt, stay as they are.
class StackSymbols {
public:
    static constexpr int MAX_FUNCTION_CHARS = 1024;

    // The envelope with its event's frames named; the same bytes when it holds no such event, when
    // nothing could be named, or when the named form would be longer than `maxBytes`.
    static QByteArray namedEnvelope(const QByteArray& envelope, std::size_t maxBytes);
    // Names the event's frames; false when none got a name.
    static bool name(QJsonObject& event);
};

} // namespace crashreport
