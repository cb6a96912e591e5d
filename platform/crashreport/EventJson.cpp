/*
 * Builds the JSON text of events and breadcrumbs, and the envelope lines that go before an event.
 * Events are left open, without their last brace, so that further fields can be appended as plain
 * text, even by a signal handler that cannot use Qt's JSON classes.
 */
#include "platform/crashreport/EventJson.h"

#include "platform/crashreport/Options.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QUuid>

namespace crashreport {
namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

std::string EventJson::newEventId()
{
    // Id128 gives 32 hexadecimal digits without braces or dashes.
    return QUuid::createUuid().toByteArray(QUuid::Id128).toStdString();
}

std::string EventJson::clientName()
{
    return std::string(SDK_NAME) + "/" + SDK_VERSION;
}

// The fields set here replace any of the same name in `more`. No timestamp is added: the crash
// handler appends its own at the time of the signal.
QByteArray EventJson::openEvent(const std::string& eventId, const char* level, const Options& options, QJsonObject more)
{
    more.insert("event_id", QString::fromStdString(eventId));
    more.insert("level", QString::fromLatin1(level));
    more.insert("platform", "native");
    more.insert("release", clipped(options.release, MAX_NAME_CHARS));
    more.insert("environment", clipped(options.environment, MAX_NAME_CHARS));
    more.insert("sdk", QJsonObject{{"name", SDK_NAME}, {"version", SDK_VERSION}});
    QByteArray text = compact(more);
    // Drops the closing brace: {"level":"error"} becomes {"level":"error", ready for a comma and
    // the next field.
    text.chop(1);
    return text;
}

QByteArray EventJson::openMessageEvent(const std::string& eventId, const char* level, const std::string& logger,
    const std::string& message, const Options& options)
{
    return openEvent(eventId, level, options,
        {{"timestamp", now()}, {"logger", clipped(logger, MAX_NAME_CHARS)},
            {"message", QJsonObject{{"formatted", clipped(message, MAX_MESSAGE_CHARS)}}}});
}

QByteArray EventJson::envelopeHead(const std::string& eventId)
{
    // Compact JSON holds no raw line breaks, so each header stays on its one line, as the envelope
    // format needs.
    return compact({{"event_id", QString::fromStdString(eventId)}}) + '\n' + compact({{"type", "event"}}) + '\n';
}

QByteArray EventJson::breadcrumb(const std::string& type, const std::string& category, const std::string& level,
    const std::string& message, std::size_t maxBytes)
{
    QJsonObject fields{{"timestamp", now()}, {"type", clipped(type, MAX_BREADCRUMB_NAME_CHARS)},
        {"category", clipped(category, MAX_BREADCRUMB_NAME_CHARS)},
        {"level", clipped(level, MAX_BREADCRUMB_NAME_CHARS)}};
    QString text = clipped(message, MAX_BREADCRUMB_MESSAGE_CHARS);
    for (;;) {
        fields.insert("message", text);
        QByteArray json = compact(fields);
        // Measured on the finished JSON, as escapes and UTF-8 can make it far longer than the
        // character count. An empty message ends the loop, so the result can still exceed
        // `maxBytes` when the other fields alone do.
        if (static_cast<std::size_t>(json.size()) <= maxBytes || text.isEmpty())
            return json;
        // A message of 1000 characters is tried at 500, 250 and so on, down to 0.
        text.truncate(text.size() / 2);
    }
}

QString EventJson::now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QString EventJson::clipped(const std::string& text, int maxChars)
{
    // Counts UTF-16 units, not bytes; shorter text is returned whole.
    return QString::fromStdString(text).left(maxChars);
}

} // namespace crashreport
