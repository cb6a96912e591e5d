/*
 * Converts a QVariant into one member of a FlatBuffers union and back. The writer picks a member
 * by the Qt type id, builds it in the builder and returns its kind with its offset; the reader
 * picks the matching cast by that kind. The kind is all that tells the reader how to interpret the
 * untyped pointer, so a type added to one switch needs its counterpart in the other. Signed
 * integers come back unsigned, so a round trip keeps their bits but not their type.
 */
#include "model/VariantFlatbuffers.h"

#include "model/ColorFlatbuffers.h"
#include "model/Logger.h"

#include "common/PositiveZero.h"
#include "common/qt/FbsText.h"

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <cstdint>
#include <limits>

namespace tesmir {

namespace {

// A union member is reached through an offset, so even a fixed-size struct is written as an object
// of its own. CreateStruct must not run while a table is under construction; write the member
// before starting the table that refers to it.
template <class Struct>
VariantMember structMember(flatbuffers::FlatBufferBuilder& builder, fbs::Variant kind, const Struct& value)
{
    return {kind, builder.CreateStruct(value).Union()};
}

VariantMember stringMember(flatbuffers::FlatBufferBuilder& builder, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The length stops at the first zero byte: a five-byte text "ab", zero, "cd" is stored as
    // "ab". The byte count bounds the search, so a text without a zero is stored whole.
    const auto string = builder.CreateString(bytes.constData(), qstrnlen(bytes.constData(), uint(bytes.size())));
    return {fbs::Variant::VariantString, fbs::CreateVariantString(builder, string).Union()};
}

// Width and height as the stored form has them; a rectangle wider than 32 bits wraps.
fbs::VariantRect rectOf(const QRect& rect)
{
    // QRect keeps inclusive edges, hence the + 1: left 10 and right 19 give 10, and an empty
    // rectangle with left 0 and right -1 gives 0. The subtraction runs in 64 bits because it can
    // overflow an int.
    const auto extent = [](int first, int last) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(last) - first + 1));
    };
    return {rect.left(), rect.top(), extent(rect.left(), rect.right()), extent(rect.top(), rect.bottom())};
}

bool fitsInt(std::int64_t value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

QVariant unknownKind(int kind)
{
    Logger::TESMIR->warn("Unknown Variant flatbuffers type {}", kind);
    return {};
}

// A rectangle whose far edge lies outside the int range cannot be a QRect.
QVariant rectValue(const fbs::VariantRect& stored)
{
    // Turns the extent back into an inclusive edge: x 10 and width 20 give right 29. The sum is
    // made in 64 bits so that x 2147483647 with width 2 yields 2147483648 and is rejected below
    // instead of overflowing.
    const std::int64_t right = std::int64_t{stored.x()} + stored.width() - 1;
    const std::int64_t bottom = std::int64_t{stored.y()} + stored.height() - 1;
    if (!fitsInt(right) || !fitsInt(bottom)) {
        Logger::TESMIR->warn("Variant rectangle {} {} {} {} lies outside the integer range", stored.x(), stored.y(),
            stored.width(), stored.height());
        return {};
    }
    // Built from the two corners already checked, so the narrowing casts lose nothing.
    return QRect(QPoint(stored.x(), stored.y()), QPoint(int(right), int(bottom)));
}

// Every floating-point value is read through it: a stored negative zero reads as zero.
using common::positiveZero;

// An unchecked cast: the caller must have matched Struct to the stored kind first.
template <class Struct>
const Struct& as(const void* value)
{
    return *static_cast<const Struct*>(value);
}

} // namespace

VariantMember flatbuffersWriteVariant(flatbuffers::FlatBufferBuilder& builder, const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return {fbs::Variant::NONE, 0};
    case QMetaType::Bool:
        return structMember(builder, fbs::Variant::VariantBool, fbs::VariantBool(value.toBool()));
    case QMetaType::Int:
    case QMetaType::UInt:
        // An Int of -1 is stored as 4294967295 and is read back as that uint.
        return structMember(builder, fbs::Variant::VariantUInt, fbs::VariantUInt(value.toUInt()));
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return structMember(builder, fbs::Variant::VariantULong, fbs::VariantULong(value.toULongLong()));
    case QMetaType::Float:
        return structMember(builder, fbs::Variant::VariantFloat, fbs::VariantFloat(value.toFloat()));
    case QMetaType::Double:
        return structMember(builder, fbs::Variant::VariantDouble, fbs::VariantDouble(value.toDouble()));
    case QMetaType::QString:
        return stringMember(builder, value.toString());
    case QMetaType::QColor:
        return {fbs::Variant::Color, flatbuffersWriteColor(builder, value.value<QColor>()).Union()};
    case QMetaType::QVector2D: {
        const auto v = value.value<QVector2D>();
        return structMember(builder, fbs::Variant::VariantVector2D, fbs::VariantVector2D(v.x(), v.y()));
    }
    case QMetaType::QVector3D: {
        const auto v = value.value<QVector3D>();
        return structMember(builder, fbs::Variant::VariantVector3D, fbs::VariantVector3D(v.x(), v.y(), v.z()));
    }
    case QMetaType::QVector4D: {
        const auto v = value.value<QVector4D>();
        return structMember(
            builder, fbs::Variant::VariantVector4D, fbs::VariantVector4D(v.x(), v.y(), v.z(), v.w()));
    }
    case QMetaType::QRectF: {
        const auto r = value.toRectF();
        return structMember(
            builder, fbs::Variant::VariantRectF, fbs::VariantRectF(r.x(), r.y(), r.width(), r.height()));
    }
    case QMetaType::QRect:
        return structMember(builder, fbs::Variant::VariantRect, rectOf(value.toRect()));
    default:
        Logger::TESMIR->error(
            "Unhandled variant type {}. FIX IN NOW in netrep::command::PropertyCommand", value.userType());
        // The same pair as for an invalid value, so the caller can tell the two cases apart only
        // by the log.
        return {fbs::Variant::NONE, 0};
    }
}

// The pointer is not touched for a kind without a case, so it may be null there.
QVariant flatbuffersReadVariant(const void* value, fbs::Variant kind)
{
    switch (kind) {
    case fbs::Variant::VariantBool:
        return as<fbs::VariantBool>(value).value();
    case fbs::Variant::VariantUInt:
        return as<fbs::VariantUInt>(value).value();
    case fbs::Variant::VariantULong:
        // The explicit type picks the QVariant constructor: on platforms where the 64-bit type is
        // unsigned long, the plain value would match none exactly.
        return qulonglong{as<fbs::VariantULong>(value).value()};
    case fbs::Variant::VariantFloat:
        return positiveZero(as<fbs::VariantFloat>(value).value());
    case fbs::Variant::VariantDouble:
        return positiveZero(as<fbs::VariantDouble>(value).value());
    case fbs::Variant::VariantString: {
        const auto* text = static_cast<const fbs::VariantString*>(value)->value();
        // The text is an optional field; when absent, the result is a null value without a
        // warning.
        return text ? QVariant(common::qt::textOf(*text)) : QVariant();
    }
    case fbs::Variant::Color:
        return flatbuffersReadColor(static_cast<const fbs::Color*>(value));
    case fbs::Variant::VariantVector2D: {
        const auto& v = as<fbs::VariantVector2D>(value);
        return QVector2D(positiveZero(v.x()), positiveZero(v.y()));
    }
    case fbs::Variant::VariantVector3D: {
        const auto& v = as<fbs::VariantVector3D>(value);
        return QVector3D(positiveZero(v.x()), positiveZero(v.y()), positiveZero(v.z()));
    }
    case fbs::Variant::VariantVector4D: {
        const auto& v = as<fbs::VariantVector4D>(value);
        return QVector4D(positiveZero(v.x()), positiveZero(v.y()), positiveZero(v.z()), positiveZero(v.w()));
    }
    case fbs::Variant::VariantRectF: {
        const auto& r = as<fbs::VariantRectF>(value);
        return QRectF(positiveZero(r.x()), positiveZero(r.y()), positiveZero(r.width()), positiveZero(r.height()));
    }
    case fbs::Variant::VariantRect:
        return rectValue(as<fbs::VariantRect>(value));
    default:
        return unknownKind(static_cast<int>(kind));
    }
}

} // namespace tesmir
