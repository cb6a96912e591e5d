#include "common/qt/StreamedVariant.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>

namespace common::qt {
namespace {

// Walks what QDataStream wrote of a value without making anything of it.
class Walk {
public:
    Walk(const QByteArray& bytes, QDataStream::Version version)
        : _data(bytes)
        , _version(version)
    {
    }

    bool variant(int depth);
    // What Qt's reader would not survive, or what the walk cannot follow, lies ahead; else the
    // walk either went through or found the end first, as Qt's reader will.
    bool refused() const { return _refused; }

private:
    static constexpr int MAX_DEPTH = 64;
    static constexpr std::uint32_t NULL_LENGTH = 0xffffffff;
    static constexpr std::uint32_t MAX_UNREAD_COUNT = 1 << 16;

    bool skip(qint64 size)
    {
        if (size > _data.size() - _at)
            return false;
        _at += size;
        return true;
    }
    bool word(std::uint32_t& value)
    {
        if (_data.size() - _at < 4)
            return false;
        value = qFromBigEndian<std::uint32_t>(_data.constData() + _at);
        _at += 4;
        return true;
    }
    bool byte(std::uint8_t& value)
    {
        if (_at >= _data.size())
            return false;
        value = std::uint8_t(_data.at(_at++));
        return true;
    }
    // A QString or a QByteArray: its length in bytes, or none.
    bool sized()
    {
        std::uint32_t size = 0;
        return word(size) && (size == NULL_LENGTH || skip(size));
    }
    bool refuse()
    {
        _refused = true;
        return false;
    }
    // `count` items, each at least a byte. Qt makes room for them all before it reads one: past
    // what is left, a count that room would be felt for is refused.
    template <class Item>
    bool items(Item&& item)
    {
        std::uint32_t count = 0;
        if (!word(count))
            return false;
        if (count > std::max<std::uint32_t>(MAX_UNREAD_COUNT, std::uint32_t(_data.size() - _at)))
            return refuse();
        for (std::uint32_t i = 0; i < count; ++i) {
            if (!item())
                return false;
        }
        return true;
    }
    bool dateTime();
    bool value(int type, int depth);
    int qt5Type(std::uint32_t type) const;

    const QByteArray& _data;
    const QDataStream::Version _version;
    qint64 _at = 0;
    bool _refused = false;
};

// Before Qt 5 the ids of the types past the core ones were others.
int Walk::qt5Type(std::uint32_t type) const
{
    if (_version >= QDataStream::Qt_5_0)
        return int(type);
    if (type == 127)
        return QMetaType::User;
    if (type >= 128)
        return int(type - 97);
    if (type == 75)
        return QMetaType::QSizePolicy;
    return type > 75 && type <= 86 ? int(type - 1) : int(type);
}

bool Walk::variant(int depth)
{
    std::uint32_t type = 0;
    std::uint8_t isNull = 0;
    if (depth > MAX_DEPTH)
        return refuse();
    if (!word(type))
        return false;
    if (_version >= QDataStream::Qt_4_2 && !byte(isNull))
        return false;
    int known = qt5Type(type);
    // A type Qt 4 did not have, or one of the user's, goes by its name.
    if (known == QMetaType::User) {
        const qint64 name = _at;
        if (!sized())
            return false;
        known = QMetaType::type(_data.mid(name + 4, _at - name - 4).constData());
        if (known == QMetaType::User || known == QMetaType::UnknownType)
            return refuse();
    }
    return value(known, depth);
}

bool Walk::dateTime()
{
    if (_version < QDataStream::Qt_5_2)
        return skip(4 + 4 + 1);
    std::uint8_t spec = 0;
    if (!skip(8 + 4) || !byte(spec))
        return false;
    if (spec == Qt::OffsetFromUTC)
        return skip(4);
    if (spec != Qt::TimeZone)
        return true;
    // A zone by its name, or one of a fixed offset with its name, abbreviation and comment.
    const qint64 name = _at;
    if (!sized())
        return false;
    const QByteArray fixed = QByteArrayLiteral("\0O\0f\0f\0s\0e\0t\0F\0r\0o\0m\0U\0t\0c");
    if (_data.mid(name + 4, _at - name - 4) != fixed)
        return true;
    return sized() && skip(4) && sized() && sized() && skip(4) && sized();
}

bool Walk::value(int type, int depth)
{
    switch (type) {
    case QMetaType::UnknownType:
        // Qt 4 wrote a string for an invalid value.
        return _version >= QDataStream::Qt_5_0 || sized();
    case QMetaType::Nullptr:
        return true;
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return skip(1);
    case QMetaType::QChar:
    case QMetaType::Short:
    case QMetaType::UShort:
        return skip(2);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::QTime:
        return skip(4);
    case QMetaType::Float:
        return skip(_version < QDataStream::Qt_4_6 ? 4 : 8);
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::QSize:
    case QMetaType::QPoint:
        return skip(8);
    case QMetaType::QDate:
        return skip(_version < QDataStream::Qt_5_0 ? 4 : 8);
    case QMetaType::QDateTime:
        return dateTime();
    case QMetaType::QRect:
    case QMetaType::QSizeF:
    case QMetaType::QLine:
    case QMetaType::QPointF:
    case QMetaType::QUuid:
        return skip(16);
    case QMetaType::QRectF:
    case QMetaType::QLineF:
        return skip(32);
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QUrl:
    case QMetaType::QLocale:
        return sized();
    case QMetaType::QBitArray: {
        std::uint32_t bits = 0;
        return word(bits) && skip((qint64(bits) + 7) / 8);
    }
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
        return items([this] { return sized(); });
    case QMetaType::QVariantList:
        return items([this, depth] { return variant(depth + 1); });
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return items([this, depth] { return sized() && variant(depth + 1); });
    default:
        return refuse();
    }
}

} // namespace

QVariant readStreamedVariant(const QByteArray& bytes, QDataStream::Version version)
{
    Walk walk(bytes, version);
    walk.variant(0);
    if (walk.refused())
        return {};
    QDataStream stream(bytes);
    stream.setVersion(version);
    QVariant value;
    stream >> value;
    return value;
}

} // namespace common::qt
