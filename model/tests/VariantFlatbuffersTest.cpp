/*
 * Checks how a QVariant is written as a flatbuffers union member and read back. A value goes
 * through holderOf into a finished buffer, holder views the root table in those bytes, and payload
 * copies the raw member for comparison with the expected layout. The reader then gets the member
 * and its kind, which travel separately. The remaining tests cover values and kinds that have no
 * counterpart on the other side, and what is logged for them.
 */
#include "model/Logger.h"
#include "model/VariantFlatbuffers.h"
#include "tesmir/fbs/ActionParam_generated.h"

#include "common/testing/LogCapture.h"
#include "replication/testing/NegativeZeroValues.h"

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace tesmir {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The value written into the table that holds it in a parameter, finished.
Bytes holderOf(const QVariant& value)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto [kind, member] = flatbuffersWriteVariant(builder, value);
    // The member is complete before this table starts, because flatbuffers does not allow one
    // table to be built inside another.
    builder.Finish(fbs::CreateActionParamValue(builder, kind, member));
    // Copied out, since the builder frees its memory on return.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// The reference points into `bytes`, so the vector must outlive it and stay unchanged.
const fbs::ActionParamValue& holder(const Bytes& bytes)
{
    return *flatbuffers::GetRoot<fbs::ActionParamValue>(bytes.data());
}

// The member carries no length here, so the caller gives the size and must not ask for more than
// the member holds.
Bytes payload(const void* member, std::size_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(member);
    return {bytes, bytes + size};
}

TEST(Variant, EachValueTypeHasItsMemberAndComesBack)
{
    // `read` is kept apart from `written` because the two can differ: the int -5 is stored in 32
    // unsigned bits and returns as 4294967296 - 5 = 4294967291. Empty `bytes` means that the raw
    // layout is not compared.
    struct Case {
        const char* name;
        QVariant written;
        fbs::Variant kind;
        Bytes bytes;
        QVariant read;
    };
    // Byte lists are little-endian: 1.5f has the bits 0x3FC00000 and is listed as 00 00 C0 3F.
    const Case cases[] = {
        {"bool", true, fbs::Variant::VariantBool, {1}, true},
        {"negative int", -5, fbs::Variant::VariantUInt, {0xFB, 0xFF, 0xFF, 0xFF}, 4294967291u},
        {"uint", 7u, fbs::Variant::VariantUInt, {7, 0, 0, 0}, 7u},
        {"negative long long", qlonglong{-2}, fbs::Variant::VariantULong,
            {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, qulonglong{0xFFFFFFFFFFFFFFFEull}},
        {"unsigned long long", qulonglong{0x0102030405060708ull}, fbs::Variant::VariantULong,
            {8, 7, 6, 5, 4, 3, 2, 1}, qulonglong{0x0102030405060708ull}},
        {"float", 1.5f, fbs::Variant::VariantFloat, {0x00, 0x00, 0xC0, 0x3F}, 1.5f},
        {"double", 0.5, fbs::Variant::VariantDouble, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F}, 0.5},
        {"vector 2d", QVector2D(1, 2), fbs::Variant::VariantVector2D, {0, 0, 0x80, 0x3F, 0, 0, 0, 0x40},
            QVector2D(1, 2)},
        {"vector 3d", QVector3D(1, 2, -2), fbs::Variant::VariantVector3D,
            {0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0, 0xC0}, QVector3D(1, 2, -2)},
        {"vector 4d", QVector4D(1, 2, -2, 0), fbs::Variant::VariantVector4D,
            {0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0, 0xC0, 0, 0, 0, 0}, QVector4D(1, 2, -2, 0)},
        {"rect as left, top, width, height", QRect(10, 20, 30, 40), fbs::Variant::VariantRect,
            {10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 40, 0, 0, 0}, QRect(10, 20, 30, 40)},
        {"empty rect", QRect(), fbs::Variant::VariantRect, Bytes(16, 0), QRect()},
        {"rectf", QRectF(0.1, -1.5, 2.25, 1e300), fbs::Variant::VariantRectF, {}, QRectF(0.1, -1.5, 2.25, 1e300)},
        {"string", QString::fromUtf8("h\xC3\xA9llo"), fbs::Variant::VariantString, {},
            QString::fromUtf8("h\xC3\xA9llo")},
        {"string up to its first zero", QString::fromUtf8("ab\0cd", 5), fbs::Variant::VariantString, {},
            QString("ab")},
        {"empty string", QString(""), fbs::Variant::VariantString, {}, QString("")},
        {"colour", QColor(255, 128, 0), fbs::Variant::Color, {}, QColor(255, 128, 0)},
        {"invalid colour", QColor(), fbs::Variant::Color, {}, QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = holderOf(c.written);
        const auto& table = holder(bytes);
        ASSERT_EQ(table.value_type(), c.kind);
        ASSERT_NE(table.value(), nullptr);
        if (!c.bytes.empty()) {
            EXPECT_EQ(payload(table.value(), c.bytes.size()), c.bytes);
        }
        const QVariant read = flatbuffersReadVariant(table.value(), table.value_type());
        // QVariant equality may convert between number types, so a matching value alone would not
        // show that the type is right.
        EXPECT_EQ(read.userType(), c.read.userType());
        EXPECT_EQ(read, c.read);
    }
}

// The zeros compare equal, so a parameter given a value read from a table keeps the zero it held:
// a value read holds no negative zero, and writes what its positive twin writes.
TEST(Variant, ANegativeZeroReadsAsZero)
{
    for (const auto& [negative, positive] : netrep::testing::negativeZeroValues()) {
        const Bytes bytes = holderOf(negative);
        const QVariant read = flatbuffersReadVariant(holder(bytes).value(), holder(bytes).value_type());
        // Compares the written bytes, because -0.0 == 0.0 would hide a surviving sign bit.
        EXPECT_EQ(holderOf(read), holderOf(positive)) << negative.typeName();
    }
}

TEST(Variant, InvalidColourIsAnEmptyTable)
{
    const Bytes bytes = holderOf(QColor());
    const auto* colour = holder(bytes).value_as_Color();
    ASSERT_NE(colour, nullptr);
    // A vtable starts with two 2-byte sizes, so the first field's entry is at offset 4 and the
    // fifth at 12. An offset of 0 means the field was not written. The cast is needed because the
    // generated class keeps its Table base private.
    for (flatbuffers::voffset_t field = 4; field <= 12; field += 2)
        EXPECT_EQ(reinterpret_cast<const flatbuffers::Table*>(colour)->GetOptionalFieldOffset(field), 0u);
    // The missing fields must come back as an invalid colour, not as black, which is a valid one.
    EXPECT_FALSE(flatbuffersReadVariant(colour, fbs::Variant::Color).value<QColor>().isValid());
}

TEST(Variant, WritesNothingForNoValueAndLogsTypesWithoutMember)
{
    common::testing::LogCapture<Logger> log;
    // Three values but two log lines: an empty QVariant is an ordinary "no value" and stays
    // silent, while the string list (type 11) and the variant list (type 9) are reported.
    for (const QVariant& value : {QVariant(), QVariant(QStringList{"a"}), QVariant(QVariantList{1, 2})}) {
        flatbuffers::FlatBufferBuilder builder;
        const auto [kind, member] = flatbuffersWriteVariant(builder, value);
        EXPECT_EQ(kind, fbs::Variant::NONE);
        EXPECT_TRUE(member.IsNull());
        // A size of 0 shows that an unsupported value leaves no stray bytes in a buffer the caller
        // goes on filling.
        EXPECT_EQ(builder.GetSize(), 0u) << "nothing written";
    }
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "error Unhandled variant type 11. FIX IN NOW in netrep::command::PropertyCommand",
                               "error Unhandled variant type 9. FIX IN NOW in netrep::command::PropertyCommand"}));
}

TEST(Variant, KindsWithoutValueTypeReadNullWithAWarning)
{
    common::testing::LogCapture<Logger> log;
    // Filler with room and alignment for 8-byte fields. The kind alone has to decide the result,
    // whatever the bytes are.
    alignas(8) const std::uint8_t member[64] = {1, 2, 3};
    for (const int kind : {0, 11, 12, 13, 14, 15, 16, 19, 20, 21, 200}) {
        SCOPED_TRACE(kind);
        // Cleared on each pass, so the comparison below sees the line of this kind only.
        log.clear();
        EXPECT_TRUE(flatbuffersReadVariant(member, static_cast<fbs::Variant>(kind)).isNull());
        EXPECT_EQ(log.lines(), std::vector<std::string>{"warning Unknown Variant flatbuffers type " + std::to_string(kind)});
    }
}

TEST(Variant, RectangleBeyondTheIntegerRangeReadsNull)
{
    common::testing::LogCapture<Logger> log;
    constexpr int MAX = std::numeric_limits<int>::max();
    // QRect keeps its right edge as left + width - 1 and its bottom edge likewise. The first
    // rectangle would end at MAX + 2 - 1 = MAX + 1, above the range; the second at -MAX - 3 - 1 =
    // -MAX - 4, below the minimum of -MAX - 1.
    for (const fbs::VariantRect& stored : {fbs::VariantRect(MAX, 0, 2, 1), fbs::VariantRect(0, -MAX, 1, -3)})
        EXPECT_TRUE(flatbuffersReadVariant(&stored, fbs::Variant::VariantRect).isNull());
    EXPECT_EQ(log.count("outside the integer range"), 2);
    // The limit itself is allowed: MAX + 1 - 1 = MAX. The sum left + width passes the range on the
    // way although the edge fits.
    const fbs::VariantRect widest(MAX, 0, 1, 1);
    EXPECT_EQ(flatbuffersReadVariant(&widest, fbs::Variant::VariantRect).toRect(), QRect(QPoint(MAX, 0), QPoint(MAX, 0)));
}

} // namespace
} // namespace tesmir
