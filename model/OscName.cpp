#include "model/OscName.h"

#include "net/stringify/TextScan.h"

#include <QByteArray>
#include <QChar>

#include <array>
#include <utility>

namespace tesmir {

namespace {

// Printable ASCII that an address part may hold as it is, besides letters, digits and "-._~",
// which percent-encoding never touches.
const QByteArray KEPT = QByteArrayLiteral("!\"$&'()+:;<=>@\\^`|");

// The least code each length of sequence may carry: a longer form of a smaller code is no UTF-8.
constexpr std::array<char32_t, 5> LEAST_CODE = {0, 0, 0x80, 0x800, 0x10000};

void appendCode(QByteArray& out, char32_t code)
{
    if (code < 0x80) {
        out.append(char(code));
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    static constexpr std::array<unsigned char, 5> LEAD = {0, 0, 0xC0, 0xE0, 0xF0};
    out.append(char(LEAD[std::size_t(length)] | (code >> (6 * (length - 1)))));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        out.append(char(0x80 | ((code >> shift) & 0x3F)));
}

// UTF-8, where a lone surrogate gets the bytes of its code too: every text has bytes of its own,
// well-formed UTF-16 or not, and `nameOfBytes` gives it back.
QByteArray nameBytes(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 3);
    for (int i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        appendCode(out, code);
    }
    return out;
}

// The code of the sequence that starts at `at` and its length; length 0 when no sequence starts
// there.
std::pair<char32_t, int> sequenceAt(const QByteArray& bytes, int at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return {lead, 1};
    const int length = lead > 0xF4 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > bytes.size())
        return {0, 0};
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        code = (code << 6) | (next & 0x3F);
    }
    if (code < LEAST_CODE[std::size_t(length)] || code > 0x10FFFF)
        return {0, 0};
    return {code, length};
}

// Read without Qt's UTF-8 decoder, which stops at a NUL, drops a leading byte order mark and
// refuses a surrogate's bytes.
QString nameOfBytes(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (int at = 0; at < bytes.size();) {
        const auto [code, length] = sequenceAt(bytes, at);
        if (length == 0) {
            out.append(QChar(QChar::ReplacementCharacter));
            ++at;
            continue;
        }
        if (QChar::requiresSurrogates(code)) {
            out.append(QChar(QChar::highSurrogate(code)));
            out.append(QChar(QChar::lowSurrogate(code)));
        } else {
            out.append(QChar(char16_t(code)));
        }
        at += length;
    }
    return out;
}

bool isLoneSurrogate(const QString& text, int i)
{
    if (text[i].isHighSurrogate())
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    return text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate());
}

// Lower case run by run between lone surrogates, which stay as they are: Qt's mapping reads a
// lone high surrogate with the unit after it as one character, so "\uD800B" lowered once and
// lowered again differ, and a name sent would not read back as itself. Each run goes through
// Qt's own mapping: lower case is not always one character for one.
QString lowered(const QString& text)
{
    QString out;
    out.reserve(text.size());
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (!isLoneSurrogate(text, i))
            continue;
        out.append(text.mid(start, i - start).toLower());
        out.append(text[i]);
        start = i + 1;
    }
    out.append(text.mid(start).toLower());
    return out;
}

} // namespace

QString OscName::canonical(const QString& name, Qt::CaseSensitivity cs)
{
    QString text = name.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
    return cs == Qt::CaseSensitive ? text : lowered(text);
}

bool OscName::isBlank(const QString& name)
{
    return name.trimmed().isEmpty();
}

QString OscName::escape(const QString& name)
{
    return QString::fromLatin1(nameBytes(canonical(name, Qt::CaseInsensitive)).toPercentEncoding(KEPT));
}

QString OscName::unescape(const QString& part)
{
    if (!part.contains(QLatin1Char('%')))
        return part;
    const QByteArray in = nameBytes(part);
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        const int high = in[i] == '%' && i + 2 < in.size() ? stringify::scan::hexValue(in[i + 1]) : -1;
        const int low = high >= 0 ? stringify::scan::hexValue(in[i + 2]) : -1;
        if (low < 0) {
            out.append(in[i]);
            continue;
        }
        out.append(char(high * 16 + low));
        i += 2;
    }
    return nameOfBytes(out);
}

} // namespace tesmir
