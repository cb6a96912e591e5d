/*
 * Turns a message map into OSC bytes and back, one argument at a time, with a one-letter type tag
 * choosing the matching writer or reader call. On the way out the map is checked first, then
 * extractArgs filters the arguments, because the writer is told their number before the first is
 * written. On the way in the reader's tag list drives the loop and each decoded value becomes a
 * small map. The two outer entry points wrap the throwing ones and turn a std::exception into
 * error text. Between calls only a log limiter per thread is kept.
 */
#include "outputs/osc/OscMessageConverter.h"

#include "outputs/osc/ModuleLogger.h"

#include "model/Timestamp.h"

#include "common/qt/RateLimitedLogger.h"

#include "platform/osc/Reader.h"
#include "platform/osc/Writer.h"

#include <QByteArray>

#include <exception>

namespace tesmir {

namespace {

// The presence of this key alone marks a map as a bundle; its value is not looked at.
const QString PACKETS = QStringLiteral("packets");

// Unknown tags come from peers' datagrams, decoded on whichever thread received them.
common::qt::RateLimitedLogger<Timestamp>& unknownTags()
{
    // Built on a thread's first unknown tag, so decoding threads share no limiter and need no lock
    // here.
    thread_local common::qt::RateLimitedLogger<Timestamp> lines(ModuleLogger::MODULE, "Osc datagrams with unknown tags");
    return lines;
}

// In OSC these tags carry their whole meaning in the type tag string and take no argument bytes,
// which is why such an argument is accepted without a value entry.
bool isValueless(const QString& tag)
{
    return tag == QLatin1String("T") || tag == QLatin1String("F") || tag == QLatin1String("N")
        || tag == QLatin1String("I");
}

// The bytes of a blob argument; false when the value has no byte form.
bool blobBytes(const QVariant& value, QByteArray& bytes)
{
    // Raw, so a blob received earlier goes out unchanged, whatever its bytes.
    if (value.userType() == QMetaType::QByteArray) {
        bytes = value.toByteArray();
        return true;
    }
    // One number per byte, low eight bits kept: 65 gives 0x41 and 300 gives 44. An element that
    // does not convert to a number becomes 0.
    if (value.canConvert<QVariantList>()) {
        const auto list = value.toList();
        bytes.resize(list.size());
        for (int i = 0; i < list.size(); ++i)
            bytes[i] = char(list.at(i).toUInt() & 0xFF);
        return true;
    }
    // Numbers convert to text too, so the number 12 goes out as the two characters "12", not as
    // one byte.
    if (value.canConvert<QString>()) {
        bytes = value.toString().toUtf8();
        return true;
    }
    return false;
}

// Appends one accepted argument; false with `error` set when its tag or value cannot be written.
bool writeArgument(osc::Writer& writer, const QVariantMap& argument, QString& error)
{
    const QString tag = argument.value(OscMessageConverter::TYPE).toString();
    const QVariant value = argument.value(OscMessageConverter::VALUE);
    // The numeric conversions do not report failure: a text such as "abc" under tag f or i is
    // written as 0.
    if (tag == QLatin1String("f")) {
        writer.float32(value.toFloat());
    } else if (tag == QLatin1String("i")) {
        writer.int32(value.toInt());
    } else if (tag == QLatin1String("s")) {
        // Held in a local because the writer is handed only a pointer and a length into it.
        const QByteArray text = value.toString().toUtf8();
        writer.string({ text.constData(), std::size_t(text.size()) });
    } else if (tag == QLatin1String("b")) {
        QByteArray bytes;
        if (!blobBytes(value, bytes)) {
            error = QStringLiteral("Unsupported QVariant type %1 to blob").arg(value.userType());
            return false;
        }
        writer.blob(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    } else if (isValueless(tag)) {
        // isValueless has matched a tag of exactly one character, so at(0) exists.
        writer.tag(tag.at(0).toLatin1());
    } else {
        // extractArgs checks only that a type is present, so an unknown one gets this far and
        // fails the whole packet instead of being dropped.
        error = QStringLiteral("Unsupported type %1").arg(tag);
        return false;
    }
    return true;
}

// Reads the argument of tag `tag` into `args`; false when decoding must end here.
bool readArgument(osc::Reader& reader, char tag, QVariantList& args)
{
    QVariant value;
    switch (tag) {
    case 'f': value = reader.float32(); break;
    case 'i': value = reader.int32(); break;
    case 's': {
        const auto text = reader.string();
        // Text and blob are both copied out of the reader's data, so the map may outlive the
        // datagram.
        value = QString::fromUtf8(text.data(), int(text.size()));
        break;
    }
    case 'b': {
        const auto blob = reader.blob();
        value = QByteArray(reinterpret_cast<const char*>(blob.data), int(blob.size));
        break;
    }
    case 'T': value = true; break;
    case 'F': value = false; break;
    case 'I': break;
    case 'N': value = 0; break;
    default:
        // When the skip succeeds decoding goes on, but this tag leaves no entry, so later
        // arguments move up one place.
        unknownTags().error("Unknown tag {}", tag);
        // Past a tag of unknown size the following arguments cannot be found.
        return reader.skip(tag);
    }
    args.append(QVariantMap { { OscMessageConverter::TYPE, QString(QLatin1Char(tag)) }, { OscMessageConverter::VALUE, value } });
    return true;
}

} // namespace

std::size_t OscMessageConverter::makePacket(
    const QVariantMap& message, std::uint8_t* buffer, const std::size_t& capacity, QString& error)
{
    // After an exception the buffer may hold part of a message; only the returned size tells
    // whether it is usable.
    try {
        return unsafeMakePacket(message, buffer, capacity, error);
    } catch (const std::exception& e) {
        error = QStringLiteral("Exception: ") + QString::fromUtf8(e.what());
        return 0;
    }
}

std::size_t OscMessageConverter::unsafeMakePacket(
    const QVariantMap& message, std::uint8_t* buffer, const std::size_t& capacity, QString& error)
{
    // Tested before the address, so a map with both keys is refused as a bundle.
    if (message.contains(PACKETS)) {
        ModuleLogger::MODULE->error("osc : bundle not supported yet");
        error = QStringLiteral("Bundle not supported yet");
        return 0;
    }
    if (!message.contains(OscMessageConverter::ADDRESS)) {
        error = QStringLiteral("osc message is neither a packet nor a bundle. Please add entry 'address' for "
                               "packet, or array 'packets' for bundle");
        return 0;
    }
    const QByteArray address = message.value(OscMessageConverter::ADDRESS).toString().toUtf8();
    // A value with no text form converts to an empty string and is refused here as well.
    if (address.isEmpty()) {
        error = QStringLiteral("message 'address' isn't valid string");
        return 0;
    }
    QList<QVariantMap> args;
    if (message.contains(OscMessageConverter::ARGS)) {
        const QVariant list = message.value(OscMessageConverter::ARGS);
        // A missing 'args' is a message without arguments, but one that is no list refuses the
        // message, unlike a bad single element, which is only left out.
        if (!list.canConvert<QVariantList>()) {
            error = QStringLiteral("'args' must be an array");
            return 0;
        }
        args = extractArgs(list.toList());
    }
    osc::Writer writer(buffer, capacity);
    // The count is taken after filtering: of three arguments, one without a type, two are
    // announced and two written.
    writer.openMessage({ address.constData(), std::size_t(address.size()) }, std::size_t(args.size()));
    for (const auto& argument : args) {
        if (!writeArgument(writer, argument, error))
            return 0;
    }
    writer.closeMessage();
    return writer.size();
}

QVariantMap OscMessageConverter::handlePacket(const std::uint8_t* data, const std::size_t& size, QString& error)
{
    try {
        return unsafeHandlePacket(data, size, error);
    } catch (const std::exception& e) {
        error = QStringLiteral("Exception: ") + QString::fromUtf8(e.what());
        return {};
    }
}

QVariantMap OscMessageConverter::unsafeHandlePacket(const std::uint8_t* data, const std::size_t& size, QString& error)
{
    if (osc::Reader::isBundle(data, size)) {
        error = QStringLiteral("Bundle not handled yet");
        return {};
    }
    osc::Reader reader(data, size);
    const auto address = reader.address();
    QVariantMap message { { OscMessageConverter::ADDRESS, QString::fromUtf8(address.data(), int(address.size())) } };
    QVariantList args;
    // Stopping early sets no error: the message is returned with the arguments read so far.
    for (const char tag : reader.tags()) {
        if (!readArgument(reader, tag, args))
            break;
    }
    // Without arguments the key is absent, so readers of the map must expect that; value() then
    // yields an empty list.
    if (!args.isEmpty())
        message.insert(OscMessageConverter::ARGS, args);
    return message;
}

QList<QVariantMap> OscMessageConverter::extractArgs(const QVariantList& args)
{
    QList<QVariantMap> accepted;
    for (const auto& element : args) {
        if (element.canConvert<QVariantMap>()) {
            const auto argument = element.toMap();
            const bool hasValue = argument.contains(OscMessageConverter::VALUE);
            const bool hasType = argument.contains(OscMessageConverter::TYPE);
            const bool valueless = isValueless(argument.value(OscMessageConverter::TYPE).toString());
            // Only the presence of keys is tested. "T" alone passes, "f" without a value is
            // dropped with one warning, and an empty map draws both warnings.
            if (hasType && (hasValue || valueless)) {
                accepted.append(argument);
                continue;
            }
            if (!hasValue && !valueless)
                ModuleLogger::MODULE->warn("tag object doesn't contain value 'key'");
            if (!hasType)
                ModuleLogger::MODULE->warn("tag object doesn't contain value 'type'");
        } else if (element.canConvert<QVariantList>()) {
            ModuleLogger::MODULE->error("array not handled yet");
        } else {
            ModuleLogger::MODULE->error("Unknown osc tag object type {}", element.userType());
        }
    }
    return accepted;
}

QString OscMessageConverter::toString(const QVariantMap& message)
{
    if (message.contains(PACKETS))
        return QStringLiteral("Bundle not supported");
    if (!message.contains(OscMessageConverter::ADDRESS))
        return {};
    QString line = message.value(OscMessageConverter::ADDRESS).toString();
    for (const auto& element : message.value(OscMessageConverter::ARGS).toList()) {
        const auto argument = element.toMap();
        // The two-string form of arg() fills both places in one pass, so a "%1" or "%2" inside an
        // argument's text is not replaced in turn.
        line += QStringLiteral(" %1(%2)").arg(argument.value(OscMessageConverter::TYPE).toString(), argument.value(OscMessageConverter::VALUE).toString());
    }
    return line;
}

} // namespace tesmir
