#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <string>

namespace crashreport {

struct Options;

// Events, breadcrumbs and envelopes as the error-reporting service takes them. An event is built
// open: its fields, then BREADCRUMBS_OPEN, the breadcrumbs' texts and EVENT_CLOSE, so that the
// breadcrumbs kept as text (and a crash report written by a signal handler) need no rebuilding.
class EventJson {
public:
    static constexpr const char* SDK_NAME = "tesmir.crashreport";
    static constexpr const char* SDK_VERSION = "0.5.0";
    static constexpr int MAX_MESSAGE_CHARS = 8192;
    static constexpr int MAX_BREADCRUMB_MESSAGE_CHARS = 1024;
    static constexpr int MAX_NAME_CHARS = 200;
    // Small enough that a breadcrumb with an empty message fits in any slot of the ring.
    static constexpr int MAX_BREADCRUMB_NAME_CHARS = 64;
    static constexpr const char* BREADCRUMBS_OPEN = ",\"breadcrumbs\":{\"values\":[";
    static constexpr const char* EVENT_CLOSE = "]}}\n";

    // 32 lower-case hexadecimal digits, new each call.
    static std::string newEventId();
    // "sdk-name/version", as the client names itself to the service.
    static std::string clientName();
    // The fields every event has (id, level, platform, release, environment, sdk) and `more`,
    // as JSON text without the closing brace.
    static QByteArray openEvent(
        const std::string& eventId, const char* level, const Options& options, QJsonObject more = {});
    static QByteArray openMessageEvent(const std::string& eventId, const char* level, const std::string& logger,
        const std::string& message, const Options& options);
    // The envelope's header line and the event item's header line.
    static QByteArray envelopeHead(const std::string& eventId);
    // One breadcrumb of now, its message shortened until its text holds at most `maxBytes`.
    static QByteArray breadcrumb(const std::string& type, const std::string& category, const std::string& level,
        const std::string& message, std::size_t maxBytes);

private:
    static QString now();
    static QString clipped(const std::string& text, int maxChars);
};

} // namespace crashreport
