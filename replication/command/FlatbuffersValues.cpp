/*
 * Converts the paths, texts, colours and QVariant values that commands carry into FlatBuffers data
 * and back. The variant writer picks a tag from the value's Qt type and fills the member belonging
 * to that tag; the reader goes by the tag and gives an invalid QVariant when the member is absent.
 * Strings and colour tables are finished before the Variant table that refers to them is started,
 * because a FlatBufferBuilder cannot build one table inside another. Writer and reader agree on
 * tags, members and element order, so a change to one side needs the same change on the other.
 */
#include "replication/command/FlatbuffersValues.h"

#include "replication/Logger.h"

#include "common/PositiveZero.h"

#include <QRect>
#include <QRectF>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <limits>

namespace netrep::command::fbs {

namespace {

// The numbers are stored in the data and matched by the reader, so renumbering a tag makes data
// written earlier look for the wrong member.
enum Tag : std::uint8_t {
    NONE = 0,
    UINT32 = 1,
    UINT64 = 2,
    FLOAT = 3,
    DOUBLE = 4,
    STRING = 5,
    COLOR = 6,
    VECTOR2D = 7,
    VECTOR3D = 8,
    VECTOR4D = 9,
    RECTF = 16,
    RECT = 17,
};

// Keeps the lowest eight bits. Components from 0 to 255 pass unchanged, but a hue of 300 would
// become 44 and -1 would become 255, so hues go through hueFitsByte first.
std::uint8_t low8(int component)
{
    return static_cast<std::uint8_t>(component & 0xFF);
}

// The table keeps a hue in one byte: -1 (no hue) and hues above 255 would come back changed.
bool hueFitsByte(int hue)
{
    return hue >= 0 && hue <= 0xFF;
}

// Stores the colour as RGB floats, whatever its spec. An HSV colour with hue 300 written here
// comes back through fromRgbF, so as RGB and no longer as HSV.
flatbuffers::Offset<Color> writeRgbF(flatbuffers::FlatBufferBuilder& builder, const QColor& color)
{
    const RgbaF rgbF(static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
        static_cast<float>(color.blueF()), static_cast<float>(color.alphaF()));
    ColorBuilder table(builder);
    table.add_rgbF(&rgbF);
    return table.Finish();
}

// The member of a tag is always written, also when it holds 0: a tag without its member
// reads back invalid.
template <class T>
flatbuffers::Offset<Variant> scalarVariant(
    flatbuffers::FlatBufferBuilder& builder, Tag tag, flatbuffers::voffset_t member, T value)
{
    VariantBuilder table(builder);
    // The generated add functions skip a scalar equal to its default; this overload takes no
    // default and writes unconditionally. T has to match the type of the member's slot, since
    // nothing here checks it.
    builder.AddElement<T>(member, value);
    table.add_type(tag);
    return table.Finish();
}

// Calls `add` while the Variant table is open, so it may only add members. A string or table has
// to be built before this call and handed over as an offset.
template <class Add>
flatbuffers::Offset<Variant> variantOf(flatbuffers::FlatBufferBuilder& builder, Tag tag, const Add& add)
{
    VariantBuilder table(builder);
    add(table);
    table.add_type(tag);
    return table.Finish();
}

flatbuffers::Offset<Variant> writeString(flatbuffers::FlatBufferBuilder& builder, const QString& text)
{
    // Stored as a C string: a NUL ends the text.
    const auto value = builder.CreateString(text.toUtf8().constData());
    // The text sits in a table of its own, so three objects are built innermost first: the
    // characters, the String table, then the Variant.
    const auto string = CreateString(builder, value);
    return variantOf(builder, STRING, [&](VariantBuilder& table) { table.add_stringValue(string); });
}

// Writes a table without a value member, so the caller still gets an offset it can store; the
// reader has no case for NONE and returns an invalid QVariant. An invalid QVariant takes this path
// as well and is logged as type 0.
flatbuffers::Offset<Variant> writeUnhandled(flatbuffers::FlatBufferBuilder& builder, int type)
{
    Logger::COMMAND->error("Unhandled variant type {}. FIX IN NOW in netrep::command::PropertyCommand", type);
    return variantOf(builder, NONE, [](VariantBuilder&) {});
}

// A vector's component as the value holds it; a stored negative zero reads as zero (see
// common::positiveZero), like every floating-point value read here.
float component(double stored) { return common::positiveZero(static_cast<float>(stored)); }

// A scalar getter returns the default for an absent member, which looks the same as a stored 0;
// only the field lookup tells them apart. The cast is needed because generated tables inherit
// flatbuffers::Table privately.
bool hasMember(const Variant* variant, flatbuffers::voffset_t member)
{
    return reinterpret_cast<const flatbuffers::Table*>(variant)->CheckField(member);
}

QVariant readString(const String* string)
{
    // Keeps absent text distinct from empty text: flatbuffersReadText turns null into an empty
    // QString, which would make a valid variant.
    if (!string || !string->value())
        return {};
    return flatbuffersReadText(string->value());
}

// A rectangle whose right or bottom edge does not fit an int is not a QRect.
QVariant readRect(const Rect& rect)
{
    // QRect holds inclusive edges, so x 10 and width 5 give a right edge of 14. The sum is done in
    // 64 bits because x 2147483647 with width 2 would overflow an int before the range test could
    // reject it.
    const auto right = static_cast<std::int64_t>(rect.x()) + rect.width() - 1;
    const auto bottom = static_cast<std::int64_t>(rect.y()) + rect.height() - 1;
    constexpr auto low = std::numeric_limits<int>::min();
    constexpr auto high = std::numeric_limits<int>::max();
    if (right < low || right > high || bottom < low || bottom > high)
        return {};
    // The two-corner constructor takes the edges just checked, with no further int arithmetic.
    return QRect(QPoint(rect.x(), rect.y()), QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

} // namespace

flatbuffers::Offset<PathVector> flatbuffersWritePath(flatbuffers::FlatBufferBuilder& builder, const obj::Path& path)
{
    // The path is stored leaf first and a vector is built from its end: pushing leaf first
    // leaves the root side first.
    const auto& uids = path.uids();
    // Nothing else may be built until EndVector, whose count must equal the number of pushes. Uids
    // held leaf first as 7, 3, 1 end up in the vector as 1, 3, 7.
    builder.StartVector(uids.size(), sizeof(std::uint32_t));
    for (const std::uint32_t uid : uids)
        builder.PushElement(uid);
    return flatbuffers::Offset<PathVector>(builder.EndVector(uids.size()));
}

void flatbuffersReadPath(const PathVector* vector, obj::Path& path)
{
    // Has to come before mutableUids, or the edit would reach the other paths that share this
    // storage.
    path.takeOwnership(false);
    auto& uids = path.mutableUids();
    // Cleared before the null test, so that a null vector leaves an empty path and not the old
    // one.
    uids.clear();
    if (!vector)
        return;
    // Reading backwards restores the leaf-first order: 1, 3, 7 in the vector becomes 7, 3, 1.
    uids.assign(vector->rbegin(), vector->rend());
}

QString flatbuffersReadText(const flatbuffers::String* text)
{
    if (!text)
        return {};
    // The byte array only borrows the buffer's characters; fromUtf8 decodes them into a new
    // QString, so the result may outlive the buffer.
    return QString::fromUtf8(QByteArray::fromRawData(text->c_str(), static_cast<int>(text->size())));
}

flatbuffers::Offset<Color> flatbuffersWriteColor(flatbuffers::FlatBufferBuilder& builder, const QColor& color)
{
    // Each spec fills its own member, and the member present is all that tells the reader which
    // spec to rebuild.
    switch (color.spec()) {
    case QColor::Rgb: {
        const Rgba8 rgb(low8(color.red()), low8(color.green()), low8(color.blue()), low8(color.alpha()));
        ColorBuilder table(builder);
        table.add_rgb(&rgb);
        return table.Finish();
    }
    case QColor::Hsv: {
        if (!hueFitsByte(color.hsvHue()))
            return writeRgbF(builder, color);
        const Hsva8 hsv(low8(color.hsvHue()), low8(color.hsvSaturation()), low8(color.value()), low8(color.alpha()));
        ColorBuilder table(builder);
        table.add_hsv(&hsv);
        return table.Finish();
    }
    case QColor::Hsl: {
        if (!hueFitsByte(color.hslHue()))
            return writeRgbF(builder, color);
        const Hsla8 hsl(low8(color.hslHue()), low8(color.hslSaturation()), low8(color.lightness()), low8(color.alpha()));
        ColorBuilder table(builder);
        table.add_hsl(&hsl);
        return table.Finish();
    }
    case QColor::Cmyk: {
        const Cmyka8 cmyk(low8(color.cyan()), low8(color.magenta()), low8(color.yellow()), low8(color.black()),
            low8(color.alpha()));
        ColorBuilder table(builder);
        table.add_cmyk(&cmyk);
        return table.Finish();
    }
    case QColor::ExtendedRgb:
        return writeRgbF(builder, color);
    case QColor::Invalid:
        break;
    }
    // An invalid colour becomes a table without members, which flatbuffersReadColor turns back
    // into an invalid QColor.
    return ColorBuilder(builder).Finish();
}

QColor flatbuffersReadColor(const Color* color)
{
    if (!color)
        return {};
    // Struct getters return null when the member is absent, so the first one present decides. The
    // writer sets at most one.
    if (const auto* rgb = color->rgb())
        return QColor::fromRgb(rgb->red(), rgb->green(), rgb->blue(), rgb->alpha());
    if (const auto* hsv = color->hsv())
        return QColor::fromHsv(hsv->hue(), hsv->saturation(), hsv->value(), hsv->alpha());
    if (const auto* hsl = color->hsl())
        return QColor::fromHsl(hsl->hue(), hsl->saturation(), hsl->lightness(), hsl->alpha());
    if (const auto* cmyk = color->cmyk())
        return QColor::fromCmyk(cmyk->cyan(), cmyk->magenta(), cmyk->yellow(), cmyk->black(), cmyk->alpha());
    if (const auto* rgbF = color->rgbF())
        return QColor::fromRgbF(rgbF->red(), rgbF->green(), rgbF->blue(), rgbF->alpha());
    return {};
}

flatbuffers::Offset<Variant> flatbuffersWriteVariant(flatbuffers::FlatBufferBuilder& builder, const QVariant& value)
{
    switch (value.userType()) {
    // The three types share one tag and their own type is not kept: true comes back as the
    // unsigned value 1.
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
        return scalarVariant(builder, UINT32, Variant::VT_UINT32VALUE, value.toUInt());
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        // The template argument is explicit because qulonglong and uint64_t can be different types
        // of the same width.
        return scalarVariant<std::uint64_t>(builder, UINT64, Variant::VT_UINT64VALUE, value.toULongLong());
    case QMetaType::Float:
        return scalarVariant(builder, FLOAT, Variant::VT_FLOATVALUE, value.toFloat());
    case QMetaType::Double:
        return scalarVariant(builder, DOUBLE, Variant::VT_DOUBLEVALUE, value.toDouble());
    case QMetaType::QString:
        return writeString(builder, value.toString());
    case QMetaType::QColor: {
        // Finished here, before variantOf opens the Variant table.
        const auto color = flatbuffersWriteColor(builder, value.value<QColor>());
        return variantOf(builder, COLOR, [&](VariantBuilder& table) { table.add_colorValue(color); });
    }
    case QMetaType::QVector2D: {
        const auto vector = value.value<QVector2D>();
        const Vector2d member(vector.x(), vector.y());
        // Structs are copied inline into the table, so a local is enough and no offset is needed
        // beforehand.
        return variantOf(builder, VECTOR2D, [&](VariantBuilder& table) { table.add_vector2dValue(&member); });
    }
    case QMetaType::QVector3D: {
        const auto vector = value.value<QVector3D>();
        const Vector3d member(vector.x(), vector.y(), vector.z());
        return variantOf(builder, VECTOR3D, [&](VariantBuilder& table) { table.add_vector3dValue(&member); });
    }
    case QMetaType::QVector4D: {
        const auto vector = value.value<QVector4D>();
        const Vector4d member(vector.x(), vector.y(), vector.z(), vector.w());
        return variantOf(builder, VECTOR4D, [&](VariantBuilder& table) { table.add_vector4dValue(&member); });
    }
    case QMetaType::QRectF: {
        const auto rect = value.toRectF();
        const RectF member(rect.left(), rect.top(), rect.width(), rect.height());
        return variantOf(builder, RECTF, [&](VariantBuilder& table) { table.add_rectFValue(&member); });
    }
    case QMetaType::QRect: {
        const auto rect = value.toRect();
        // QRect's width counts both edges: left 10 and right 14 store 5, and readRect takes the 1
        // off again.
        const Rect member(rect.left(), rect.top(), rect.width(), rect.height());
        return variantOf(builder, RECT, [&](VariantBuilder& table) { table.add_rectValue(&member); });
    }
    default:
        return writeUnhandled(builder, value.userType());
    }
}

QVariant flatbuffersReadVariant(const Variant* variant)
{
    if (!variant)
        return {};
    // A tag without its member leaves the switch and ends in the same invalid QVariant as an
    // unknown tag.
    switch (variant->type()) {
    case UINT32:
        if (hasMember(variant, Variant::VT_UINT32VALUE))
            return QVariant::fromValue(variant->uint32Value());
        break;
    case UINT64:
        // Signed, so that negative values come back negative; unsigned ones keep their bits.
        if (hasMember(variant, Variant::VT_UINT64VALUE))
            return QVariant::fromValue(static_cast<qlonglong>(variant->uint64Value()));
        break;
    case FLOAT:
        if (hasMember(variant, Variant::VT_FLOATVALUE))
            return QVariant::fromValue(common::positiveZero(variant->floatValue()));
        break;
    case DOUBLE:
        if (hasMember(variant, Variant::VT_DOUBLEVALUE))
            return QVariant::fromValue(common::positiveZero(variant->doubleValue()));
        break;
    case STRING:
        return readString(variant->stringValue());
    case COLOR:
        // A colour table without members still gives a valid variant, holding an invalid QColor;
        // only a missing table gives an invalid variant.
        if (const auto* color = variant->colorValue())
            return flatbuffersReadColor(color);
        break;
    case VECTOR2D:
        if (const auto* v = variant->vector2dValue())
            return QVector2D(component(v->x()), component(v->y()));
        break;
    case VECTOR3D:
        if (const auto* v = variant->vector3dValue())
            return QVector3D(component(v->x()), component(v->y()), component(v->z()));
        break;
    case VECTOR4D:
        if (const auto* v = variant->vector4dValue())
            return QVector4D(component(v->x()), component(v->y()), component(v->z()), component(v->w()));
        break;
    case RECTF:
        if (const auto* rect = variant->rectFValue())
            return QRectF(common::positiveZero(rect->x()), common::positiveZero(rect->y()),
                common::positiveZero(rect->width()), common::positiveZero(rect->height()));
        break;
    case RECT:
        if (const auto* rect = variant->rectValue())
            return readRect(*rect);
        break;
    default:
        break;
    }
    return {};
}

} // namespace netrep::command::fbs
