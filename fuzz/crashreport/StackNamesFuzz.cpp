// A stored envelope through the naming of its crash report's frames at the next start: the bytes
// come back as they were, or as the same envelope whose report differs only by the functions
// added to frames that had none.
#include "fuzz/support/Fuzz.h"

#include "fuzz/crashreport/StackNamesBytes.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tesmir::fuzz {
namespace {

QJsonObject eventOf(const QByteArray& envelope)
{
    return QJsonDocument::fromJson(envelope.mid(envelope.indexOf('\n', envelope.indexOf('\n') + 1) + 1)).object();
}

// The output's report with the functions it gained taken away again.
QJsonObject withoutAddedFunctions(QJsonObject named, const QJsonObject& original)
{
    QJsonObject exception = named["exception"].toObject();
    QJsonArray values = exception["values"].toArray();
    const QJsonArray originalValues = original["exception"]["values"].toArray();
    for (int v = 0; v < values.size(); ++v) {
        QJsonObject value = values[v].toObject();
        QJsonObject stacktrace = value["stacktrace"].toObject();
        QJsonArray frames = stacktrace["frames"].toArray();
        const QJsonArray originalFrames = originalValues[v]["stacktrace"]["frames"].toArray();
        for (int f = 0; f < frames.size(); ++f) {
            if (originalFrames[f].toObject().contains("function"))
                continue;
            QJsonObject frame = frames[f].toObject();
            frame.remove("function");
            frames[f] = frame;
        }
        stacktrace["frames"] = frames;
        value["stacktrace"] = stacktrace;
        values[v] = value;
    }
    exception["values"] = values;
    named["exception"] = exception;
    return named;
}

} // namespace

void setUp() {}

std::vector<Bytes> seeds()
{
    const QByteArray sample = crashreport::fuzz::storedEnvelope(crashreport::fuzz::crashReportInFunction("_Unwind_Backtrace"));
    return {Bytes(sample.begin(), sample.end())};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QByteArray output = crashreport::fuzz::nameEnvelopeBytes(data, size);
    if (output == input)
        return 0;
    const int items = input.indexOf('\n', input.indexOf('\n') + 1) + 1;
    require(items > 0 && output.left(items) == input.left(items), "the envelope's header lines stay");
    const QJsonObject original = eventOf(input);
    const QJsonObject named = eventOf(output);
    require(!named.isEmpty(), "a named report is one JSON object");
    requireEqual(QJsonDocument(original).toJson().toStdString(),
        QJsonDocument(withoutAddedFunctions(named, original)).toJson().toStdString(), "only functions are added");
    return 0;
}
