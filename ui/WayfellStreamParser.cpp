/*
 * Cuts a byte stream into lines and collects the answers found in their JSON. feed() buffers the
 * bytes and passes each finished line to readLine(), which strips the prefix and calls
 * readOperations() to append to the list that feed() returns. The unfinished tail is the only
 * state kept between calls.
 */
#include "ui/WayfellStreamParser.h"

#include "common/qt/QtJsonGuard.h"
#include "model/Logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tesmir {

namespace {

constexpr char LINE_END[] = "\r\n";
constexpr char DATA_PREFIX[] = "data: ";

} // namespace

QStringList WayfellStreamParser::feed(const QByteArray& bytes)
{
    QStringList answers;
    // A line end may straddle the previous read; nothing before it can hold one.
    int from = std::max(0, _pending.size() - 1);
    // With "data: x" and a CR pending (8 bytes), the search starts at 7, so an LF arriving now
    // completes the pair.
    _pending.append(bytes);
    int start = 0;
    for (int end = _pending.indexOf(LINE_END, from); end >= 0; end = _pending.indexOf(LINE_END, start)) {
        readLine(_pending.mid(start, end - start), answers);
        // sizeof counts the terminating NUL, so 3 - 1 skips the two bytes of the line end.
        start = end + int(sizeof(LINE_END)) - 1;
    }
    // Removed once after the loop, as start and end index the unshifted buffer; without a complete
    // line, start is 0 and nothing goes.
    _pending.remove(0, start);
    return answers;
}

void WayfellStreamParser::readLine(const QByteArray& line, QStringList& answers)
{
    if (!line.startsWith(DATA_PREFIX))
        return;
    // Drops the six prefix characters, again leaving out the NUL that sizeof counts.
    QByteArray payload = line.mid(int(sizeof(DATA_PREFIX)) - 1);
    // The text ends at a NUL, as a C string would.
    payload.truncate(int(qstrnlen(payload.constData(), uint(payload.size()))));
    if (!payload.isEmpty())
        readOperations(payload, answers);
}

void WayfellStreamParser::readOperations(const QByteArray& payload, QStringList& answers)
{
    const common::qt::JsonReading reading = common::qt::readOutsideJson(payload);
    if (!reading.ok()) {
        Logger::TESMIR->warn(
            "Fail to parse json {}: {}", QString::fromUtf8(payload).toStdString(), reading.error.toStdString());
        return;
    }
    const QJsonDocument& document = reading.document;
    if (!document.isObject()) {
        Logger::TESMIR->warn("parsed json isn't an object: {}",
            QString::fromUtf8(document.toJson(QJsonDocument::Compact)).toStdString());
        return;
    }
    const QJsonValue ops = document.object().value(QLatin1String("ops"));
    if (!ops.isArray() || ops.toArray().isEmpty()) {
        Logger::TESMIR->warn("No ops in json data");
        return;
    }
    for (const QJsonValue& value : ops.toArray()) {
        // An element that is not an object becomes an empty one and matches nothing below. A
        // matching operation whose value is not a string still adds an empty answer.
        const QJsonObject operation = value.toObject();
        if (operation.value(QLatin1String("op")) == QLatin1String("replace")
            && operation.value(QLatin1String("path")) == QLatin1String("/final_output"))
            answers << operation.value(QLatin1String("value")).toString().trimmed();
    }
}

} // namespace tesmir
