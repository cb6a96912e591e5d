/*
 * Turns one value into OSC arguments, either as argument maps or as bytes in a message.
 * putArguments holds the one table of types and drives an `out` object: ArgumentList collects
 * maps, ArgumentWriter passes the same calls on to the osc::Writer. The count has to come before
 * the arguments, because the writer opens the message with it. A type added to the table therefore
 * serves both forms at once.
 */
#include "outputs/osc/OscArguments.h"

#include "outputs/osc/OscMessageConverter.h"

#include "platform/osc/Writer.h"

#include <QVariantMap>
#include <QVector2D>
#include <QVector3D>

#include <limits>

namespace tesmir {

namespace {

QVariantMap argument(const char* tag, const QVariant& value)
{
    return {{OscMessageConverter::TYPE, QString::fromLatin1(tag)}, {OscMessageConverter::VALUE, value}};
}

// An OSC integer is 32 bits: wider values stop at its bounds instead of wrapping.
template <class T>
int saturated(T value)
{
    if constexpr (std::numeric_limits<T>::is_signed) {
        // Compiled for signed types alone: as an unsigned int the lower bound would be 2147483648,
        // and 5 would count as below it.
        if (value < T(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
    }
    // An unsigned 3000000000, for example, comes out as 2147483647.
    if (value > T(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(value);
}

// Hands the arguments of one value to `out` in order: first their count, then each of them; false
// for a type OSC cannot carry.
template <class Out>
bool putArguments(const QVariant& value, Out& out)
{
    switch (value.userType()) {
    case QMetaType::QVector3D: {
        const auto v = value.value<QVector3D>();
        out.count(3);
        out.f(v.x());
        out.f(v.y());
        out.f(v.z());
        return true;
    }
    case QMetaType::QVector2D: {
        const auto v = value.value<QVector2D>();
        out.count(2);
        out.f(v.x());
        out.f(v.y());
        return true;
    }
    default:
        break;
    }
    out.count(1);
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float: out.f(value.toFloat()); return true;
    case QMetaType::Int: out.i(value.toInt()); return true;
    case QMetaType::UInt: out.i(saturated(value.toUInt())); return true;
    case QMetaType::LongLong: out.i(saturated(value.toLongLong())); return true;
    case QMetaType::ULongLong: out.i(saturated(value.toULongLong())); return true;
    case QMetaType::QString: out.s(value.toString()); return true;
    case QMetaType::Bool: out.i(value.toBool() ? 1 : 0); return true;
    default: break;
    }
    // Reached after the typed cases, so a null QString has already gone out as a string; an
    // invalid variant, or a null of a type not listed above, becomes the N tag.
    if (!value.isValid() || value.isNull()) {
        out.n();
        return true;
    }
    return false;
}

// The argument maps of a message.
struct ArgumentList {
    QVariantList list;

    void count(int n) { list.reserve(n); }
    void f(float value) { list.append(argument("f", value)); }
    void i(int value) { list.append(argument("i", value)); }
    void s(const QString& value) { list.append(argument("s", value)); }
    void n() { list.append(QVariantMap{{OscMessageConverter::TYPE, QStringLiteral("N")}}); }
};

// The arguments written as the converter writes their maps.
struct ArgumentWriter {
    osc::Writer& writer;
    const QByteArray& address;

    void count(int n) { writer.openMessage({address.constData(), std::size_t(address.size())}, std::size_t(n)); }
    void f(float value) { writer.float32(value); }
    void i(int value) { writer.int32(value); }
    void s(const QString& value)
    {
        // The local keeps the UTF-8 bytes alive while the writer reads them through the pointer.
        const QByteArray text = value.toUtf8();
        writer.string({text.constData(), std::size_t(text.size())});
    }
    void n() { writer.tag('N'); }
};

} // namespace

std::optional<QVariantList> OscArguments::maps(const QVariant& value)
{
    ArgumentList arguments;
    if (!putArguments(value, arguments))
        return std::nullopt;
    return arguments.list;
}

// The count is handed over before the type is known to be supported, so on false the message has
// already been opened in the writer, and the caller must not send it.
bool OscArguments::write(osc::Writer& writer, const QByteArray& address, const QVariant& value)
{
    ArgumentWriter arguments{writer, address};
    return putArguments(value, arguments);
}

std::size_t OscArguments::utf8Size(const QString& text)
{
    std::size_t bytes = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Works per UTF-16 unit: U+0041 counts one byte, U+00E9 two and U+20AC three.
        bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    }
    return bytes;
}

} // namespace tesmir
