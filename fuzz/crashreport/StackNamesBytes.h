#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace crashreport::fuzz {

// A stored envelope's bytes with its crash report's frames named, as the outbox sends the file.
QByteArray nameEnvelopeBytes(const std::uint8_t* data, std::size_t size);

// A crash report whose two frames lie in `function`, exported by a library loaded here: the
// caller's frame just after a call, the crashing one inside; its image as the crash handler finds
// it. Empty when no loaded library exports it.
QJsonObject crashReportInFunction(const char* function);
// The report as the crash handler stores it for the next start.
QByteArray storedEnvelope(const QJsonObject& report);

} // namespace crashreport::fuzz
