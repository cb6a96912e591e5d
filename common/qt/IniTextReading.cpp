// Reading, by QSettings' rules: a settings file, written by it or edited by hand, gives the
// values it always gave.
#include "common/qt/IniText.h"

#include "common/qt/StreamedVariant.h"

#include <QDateTime>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTextCodec>

#include <cstring>

namespace common::qt {
namespace {

bool isLineSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }
bool isSpecial(char ch) { return ch == '\n' || ch == '\r' || ch == '"' || ch == ';' || ch == '=' || ch == '\\'; }
bool isHexDigit(char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'); }

struct Line {
    int start = 0;
    int length = 0;
    // -1 without an "=" outside quotes.
    int equals = -1;
};

// The next logical line from `pos` on: a quoted newline or an escaped one goes on, a ";" outside
// quotes ends it (a line that starts with one is a comment). False at the end of the text.
bool readLine(const QByteArray& data, int& pos, Line& line)
{
    const int size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = pos;
    while (line.start < size && isLineSpace(data.at(line.start)))
        ++line.start;
    int i = line.start;
    while (i < size) {
        char ch = data.at(i);
        while (!isSpecial(ch)) {
            if (++i == size)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (i == line.start + 1) {
            // A comment line.
            while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                ++i;
            while (i < size && isLineSpace(data.at(i)))
                ++i;
            line.start = i;
        } else if (!inQuotes) {
            --i;
            goto done;
        }
    }
done:
    pos = i;
    line.length = i - line.start;
    return line.length > 0;
}

// "%XX" and "%UXXXX" as their characters, a backslash as "/", other bytes as Latin-1.
void appendKey(const QByteArray& key, int from, int to, QString& out)
{
    int i = from;
    while (i < to) {
        const char ch = key.at(i);
        if (ch == '\\') {
            out += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            out += QLatin1Char(ch);
            ++i;
            continue;
        }
        int digits = 2;
        int first = i + 1;
        if (key.at(first) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const int code = first + digits > to ? 0 : key.mid(first, digits).toInt(&ok, 16);
        if (!ok) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        out += QChar(ushort(code));
        i = first + digits;
    }
}

void chopTrailingSpaces(QString& text, int limit)
{
    int n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

// A value: escapes, quotes, and a list where a comma stands outside quotes. Bytes are Latin-1
// unless the file begins with a UTF-8 byte order mark.
class ValueReader {
public:
    ValueReader(const QByteArray& data, int from, int to, QTextCodec* codec)
        : _data(data)
        , _i(from)
        , _to(to)
        , _codec(codec)
    {
        // An empty value is an empty string, not a null one; an empty item after a comma is null.
        _text.reserve(to - from);
    }

    QVariant read();

private:
    void skipSpaces()
    {
        while (_i < _to && (_data.at(_i) == ' ' || _data.at(_i) == '\t'))
            ++_i;
    }
    void readEscape();
    void readNumber(int base);
    void readPlain();
    void endItem();

    const QByteArray& _data;
    int _i;
    const int _to;
    QTextCodec* _codec;
    QString _text;
    QStringList _items;
    bool _isList = false;
    bool _inQuotes = false;
    bool _quoted = false;
    // Spaces before it came from escapes or quotes: they stay.
    int _chopLimit = 0;
    bool _ended = false;
};

QVariant stringToVariant(const QString& text);
QVariant itemsToVariant(const QStringList& items);

QVariant ValueReader::read()
{
    skipSpaces();
    _chopLimit = 0;
    while (_i < _to && !_ended) {
        switch (_data.at(_i)) {
        case '\\':
            readEscape();
            break;
        case '"':
            ++_i;
            _quoted = true;
            _inQuotes = !_inQuotes;
            if (!_inQuotes) {
                skipSpaces();
                _chopLimit = _text.size();
            }
            break;
        case ',':
            if (!_inQuotes) {
                endItem();
                break;
            }
            readPlain();
            break;
        default:
            readPlain();
        }
    }
    if (!_ended && !_quoted)
        chopTrailingSpaces(_text, _chopLimit);
    if (!_isList)
        return stringToVariant(_text);
    _items.append(_text);
    return itemsToVariant(_items);
}

void ValueReader::endItem()
{
    if (!_quoted)
        chopTrailingSpaces(_text, _chopLimit);
    _isList = true;
    _items.append(_text);
    _text.clear();
    _quoted = false;
    ++_i;
    skipSpaces();
    _chopLimit = 0;
}

void ValueReader::readPlain()
{
    int j = _i + 1;
    while (j < _to && _data.at(j) != '\\' && _data.at(j) != '"' && _data.at(j) != ',')
        ++j;
    if (_codec)
        _text += _codec->toUnicode(_data.constData() + _i, j - _i);
    else
        _text += QLatin1String(_data.constData() + _i, j - _i);
    _i = j;
}

void ValueReader::readEscape()
{
    static constexpr char CODES[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
        {'v', '\v'}, {'"', '"'}, {'?', '?'}, {'\'', '\''}, {'\\', '\\'}};
    if (++_i >= _to) {
        _ended = true;
        return;
    }
    const char ch = _data.at(_i++);
    for (const auto& code : CODES) {
        if (ch == code[0]) {
            _text += QLatin1Char(code[1]);
            _chopLimit = _text.size();
            return;
        }
    }
    if (ch == 'x') {
        if (_i >= _to) {
            _ended = true;
            return;
        }
        if (isHexDigit(_data.at(_i))) {
            readNumber(16);
            return;
        }
    } else if (ch >= '0' && ch <= '7') {
        --_i;
        readNumber(8);
        return;
    } else if ((ch == '\n' || ch == '\r') && _i < _to) {
        // An escaped line end goes on with the next line.
        const char next = _data.at(_i);
        if ((next == '\n' || next == '\r') && next != ch)
            ++_i;
    }
    _chopLimit = _text.size();
}

// Hex or octal digits, as many as follow, in 16 bits.
void ValueReader::readNumber(int base)
{
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    ushort value = 0;
    while (_i < _to) {
        char ch = _data.at(_i);
        if (base == 16 && ch >= 'a')
            ch = char(ch - ('a' - 'A'));
        const char* digit = ch == '\0' ? nullptr : std::strchr(DIGITS, ch);
        if (!digit || digit - DIGITS >= base)
            break;
        value = ushort(value * base + (digit - DIGITS));
        ++_i;
    }
    _text += QChar(value);
    if (_i >= _to)
        _ended = true;
    else
        _chopLimit = _text.size();
}

// The words between "(" at `open` and the last ")", split at spaces.
QStringList splitArguments(const QString& text, int open)
{
    QStringList words;
    QString word;
    for (int i = open + 1; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char(')')) {
            words.append(word);
        } else if (ch == QLatin1Char(' ')) {
            words.append(word);
            word.clear();
        } else {
            word.append(ch);
        }
    }
    return words;
}

QVariant streamedValue(const QString& text, int offset, QDataStream::Version version)
{
    return readStreamedVariant(text.midRef(offset).toLatin1(), version);
}

QVariant stringToVariant(const QString& text)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return text.midRef(11, text.size() - 12).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return text.mid(8, text.size() - 9);
        if (text.startsWith(QLatin1String("@Variant(")))
            return streamedValue(text, 9, QDataStream::Qt_4_0);
        if (text.startsWith(QLatin1String("@DateTime(")))
            return streamedValue(text, 10, QDataStream::Qt_5_6);
        if (text.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = splitArguments(text, 5);
            if (a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (text.startsWith(QLatin1String("@Size("))) {
            const QStringList a = splitArguments(text, 5);
            if (a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (text.startsWith(QLatin1String("@Point("))) {
            const QStringList a = splitArguments(text, 6);
            if (a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (text == QLatin1String("@Invalid()")) {
            return {};
        }
    }
    return text.startsWith(QLatin1String("@@")) ? QVariant(text.mid(1)) : QVariant(text);
}

// Plain strings stay a string list; an item with a type makes every item a variant.
QVariant itemsToVariant(const QStringList& items)
{
    QStringList strings = items;
    for (QString& item : strings) {
        if (!item.startsWith(QLatin1Char('@')))
            continue;
        if (item.size() >= 2 && item.at(1) == QLatin1Char('@')) {
            item.remove(0, 1);
            continue;
        }
        QVariantList variants;
        for (const QString& each : items)
            variants.append(stringToVariant(each));
        return variants;
    }
    return strings;
}

// "[General]" holds the keys without a section, "[%General]" the section "General".
QString sectionPrefix(const QByteArray& data, const Line& line)
{
    const int close = data.indexOf(']', line.start);
    QByteArray name = close == -1 || close >= line.start + line.length ? data.mid(line.start + 1, line.length - 1)
                                                                       : data.mid(line.start + 1, close - line.start - 1);
    name = name.trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    QString prefix;
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        prefix = QString::fromLatin1(name.mid(1));
    else
        appendKey(name, 0, name.size(), prefix);
    return prefix + QLatin1Char('/');
}

void readEntry(const QByteArray& data, const Line& line, const QString& prefix, QTextCodec* codec,
    QSettings::SettingsMap& settings)
{
    if (line.equals == -1)
        return;
    int keyEnd = line.equals;
    while (keyEnd > line.start && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
        --keyEnd;
    QString key = prefix;
    appendKey(data, line.start, keyEnd, key);
    settings.insert(key, ValueReader(data, line.equals + 1, line.start + line.length, codec).read());
}

} // namespace

QSettings::SettingsMap readIniText(const QByteArray& text)
{
    int pos = 0;
    QTextCodec* codec = nullptr;
    if (text.startsWith("\xEF\xBB\xBF")) {
        codec = QTextCodec::codecForName("UTF-8");
        pos = 3;
    }
    // The lines of each section, its repeats together, read a section after another in the order
    // of their names: where two spellings give one key, the same one wins.
    QMap<QString, QList<QByteArray>> sections;
    QString prefix;
    Line line;
    // The byte order mark stays in the first section's text, as Qt leaves it: the first key
    // begins with it.
    int sectionStart = 0;
    const auto closeSection = [&](int end) { sections[prefix].append(text.mid(sectionStart, end - sectionStart)); };
    while (readLine(text, pos, line)) {
        if (text.at(line.start) != '[')
            continue;
        closeSection(line.start);
        prefix = sectionPrefix(text, line);
        sectionStart = pos;
    }
    closeSection(text.size());
    QSettings::SettingsMap settings;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        const QByteArray lines = section->join('\n');
        int at = 0;
        while (readLine(lines, at, line))
            readEntry(lines, line, section.key(), codec, settings);
    }
    return settings;
}

} // namespace common::qt
