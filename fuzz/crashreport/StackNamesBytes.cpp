/*
 * Builds a crash report around an address in a loaded library, turns it into envelope bytes, and
 * runs envelope bytes through StackSymbols. The report from crashReportInFunction goes into
 * storedEnvelope, whose output has the form nameEnvelopeBytes takes. The report and the envelope
 * head carry the same id because both use EVENT_ID.
 */
#include "fuzz/crashreport/StackNamesBytes.h"

#include "platform/crashreport/EventJson.h"
#include "platform/crashreport/LoadedImages.h"
#include "platform/crashreport/Outbox.h"
#include "platform/crashreport/StackSymbols.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <dlfcn.h>

namespace crashreport::fuzz {
namespace {

constexpr const char* EVENT_ID = "0123456789abcdef0123456789abcdef";

QString hex(quint64 value)
{
    return "0x" + QString::number(value, 16);
}

} // namespace

QByteArray nameEnvelopeBytes(const std::uint8_t* data, std::size_t size)
{
    if (!data)
        return {};
    const QByteArray envelope(reinterpret_cast<const char*>(data), static_cast<int>(size));
    return StackSymbols::namedEnvelope(envelope, Outbox::MAX_ENVELOPE_BYTES);
}

QJsonObject crashReportInFunction(const char* function)
{
    const auto address = reinterpret_cast<std::uintptr_t>(dlsym(RTLD_DEFAULT, function));
    static LoadedImages images;
    std::size_t imageOf = LoadedImages::NONE;
    images.find(&address, 1, &imageOf);
    // dlsym gives null for a name it can't find. NONE is not an index, so this check must come
    // before images[imageOf].
    if (address == 0 || imageOf == LoadedImages::NONE)
        return {};
    const LoadedImages::Image& image = images[imageOf];
    const QByteArray buildId(reinterpret_cast<const char*>(image.buildId), static_cast<int>(image.buildIdSize));
    // Only the second frame carries image_addr. With the function at 0x1000 the frames read
    // "0x1001" and "0x1004".
    const QJsonArray frames{QJsonObject{{"instruction_addr", hex(address + 1)}},
        QJsonObject{{"instruction_addr", hex(address + 4)}, {"image_addr", hex(image.address)}}};
    const QJsonObject exception{{"type", "SIGSEGV"}, {"stacktrace", QJsonObject{{"frames", frames}}}};
    // Addresses are hex strings and keep all 64 bits; the size is a JSON number, exact as a double
    // up to 2^53.
    const QJsonObject imageFields{{"type", "elf"}, {"code_file", QString::fromUtf8(image.path)},
        {"image_addr", hex(image.address)}, {"image_size", static_cast<double>(image.end - image.address)},
        {"code_id", QString::fromLatin1(buildId.toHex())}};
    return {{"event_id", EVENT_ID}, {"level", "fatal"}, {"exception", QJsonObject{{"values", QJsonArray{exception}}}},
        {"debug_meta", QJsonObject{{"images", QJsonArray{imageFields}}}}};
}

QByteArray storedEnvelope(const QJsonObject& report)
{
    // The compact form has no line breaks, so the report stays on one line.
    return EventJson::envelopeHead(EVENT_ID) + QJsonDocument(report).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace crashreport::fuzz
