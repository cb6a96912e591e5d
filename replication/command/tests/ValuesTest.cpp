/*
 * Writes values to FlatBuffers and reads them back, then sets Qt properties from JSON text. The
 * binary half builds each buffer with `finishedBy`, reads it back and compares tags, fields and
 * values, for variants, colours and object paths. Some tables are written by hand, to show what
 * the readers do with input the writers would not produce. The JSON half uses a small QObject
 * whose properties differ in whether a reader may set them.
 */
#include "CommandTestObjects.h"

#include "replication/command/FlatbuffersValues.h"
#include "replication/command/JsonProperties.h"
#include "replication/testing/NegativeZeroValues.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace netrep::command::test {
namespace {

using fbs::Variant;

// A finished buffer whose root is the table written by `write`, copied to aligned storage.
template <class Write>
std::vector<std::uint8_t> finishedBy(const Write& write)
{
    // The builder frees its memory on return, so the bytes are copied out of it.
    flatbuffers::FlatBufferBuilder builder(1024);
    builder.Finish(write(builder));
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// Owns the bytes. The table is a view into them, so it may be used only while this object lives.
struct VariantBuffer {
    explicit VariantBuffer(const QVariant& value)
        : bytes(finishedBy([&](auto& builder) { return fbs::flatbuffersWriteVariant(builder, value); }))
    {
    }
    // Verified as every command reader does before reading.
    const Variant* table() const
    {
        return serialization::verifiedRoot<Variant>(Buffer{bytes.data(), bytes.size()}, nullptr, *Logger::COMMAND, nullptr);
    }
    QVariant read() const { return fbs::flatbuffersReadVariant(table()); }
    std::vector<std::uint8_t> bytes;
};

// The buffer is a temporary and is gone on return, so the value read must not point into it.
QVariant roundTrip(const QVariant& value)
{
    return VariantBuffer(value).read();
}

// What is read is listed apart from what was written, because narrower types are not kept: an int
// or a bool comes back as an unsigned int.
struct VariantCase {
    const char* name;
    QVariant written;
    QVariant read;
    int tag;
};

TEST(VariantTable, EveryHandledTypeRoundTripsUnderItsTag)
{
    // Integers keep their bits, not their sign: int -1 returns as 4294967295 and the largest
    // qulonglong as -1. Both long types travel as 64 bits, whatever their width on the platform. A
    // string ends at its first NUL, so the five characters of "ab\0cd" come back as "ab".
    const std::vector<VariantCase> cases{
        {"int -1", QVariant(-1), QVariant(4294967295u), 1},
        {"int 0", QVariant(0), QVariant(0u), 1},
        {"bool true", QVariant(true), QVariant(1u), 1},
        {"bool false", QVariant(false), QVariant(0u), 1},
        {"uint", QVariant(42u), QVariant(42u), 1},
        {"qlonglong -1", QVariant(qlonglong(-1)), QVariant(qlonglong(-1)), 2},
        {"qlonglong min", QVariant(std::numeric_limits<qlonglong>::min()),
            QVariant(std::numeric_limits<qlonglong>::min()), 2},
        {"qulonglong", QVariant(qulonglong(1) << 40), QVariant(qlonglong(1) << 40), 2},
        {"qulonglong max keeps its bits", QVariant(std::numeric_limits<qulonglong>::max()), QVariant(qlonglong(-1)), 2},
        {"long", QVariant::fromValue(-5L), QVariant(qlonglong(-5)), 2},
        {"unsigned long", QVariant::fromValue(7UL), QVariant(qlonglong(7)), 2},
        {"float", QVariant(1.25f), QVariant(1.25f), 3},
        {"float 0", QVariant(0.0f), QVariant(0.0f), 3},
        {"double", QVariant(2.5), QVariant(2.5), 4},
        {"double 0", QVariant(0.0), QVariant(0.0), 4},
        {"string", QVariant(QString("Zoë")), QVariant(QString("Zoë")), 5},
        {"empty string", QVariant(QString("")), QVariant(QString("")), 5},
        {"string cut at NUL", QVariant(QString::fromUtf8("ab\0cd", 5)), QVariant(QString("ab")), 5},
        {"colour", QVariant(QColor(10, 20, 30, 40)), QVariant(QColor(10, 20, 30, 40)), 6},
        {"vector2d", QVariant(QVector2D(1.5f, -2)), QVariant(QVector2D(1.5f, -2)), 7},
        {"vector3d", QVariant(QVector3D(1.5f, -2, 0.25f)), QVariant(QVector3D(1.5f, -2, 0.25f)), 8},
        {"vector4d", QVariant(QVector4D(1, 2, 3, 0.1f)), QVariant(QVector4D(1, 2, 3, 0.1f)), 9},
        {"rectF", QVariant(QRectF(0.5, 1.5, 2, 3)), QVariant(QRectF(0.5, 1.5, 2, 3)), 16},
        {"rect", QVariant(QRect(10, 20, 30, 40)), QVariant(QRect(10, 20, 30, 40)), 17},
    };
    for (const auto& value : cases) {
        VariantBuffer buffer(value.written);
        ASSERT_NE(buffer.table(), nullptr) << value.name;
        EXPECT_EQ(buffer.table()->type(), value.tag) << value.name;
        const QVariant read = buffer.read();
        // The type is compared on its own, because QVariant can call numbers of different types
        // equal.
        EXPECT_EQ(read.userType(), value.read.userType()) << value.name;
        EXPECT_EQ(read, value.read) << value.name;
        // What comes back is accepted again and keeps its value.
        EXPECT_EQ(roundTrip(read), read) << value.name;
    }
}

// The zeros compare equal, so a setter given a value read from a command keeps the zero it held:
// a value read holds no negative zero, and writes what its positive twin writes.
TEST(VariantTable, ANegativeZeroReadsAsZero)
{
    // Comparing the values would succeed even if the sign had been kept, so the bytes written from
    // each are compared instead.
    for (const auto& [negative, positive] : netrep::testing::negativeZeroValues())
        EXPECT_EQ(VariantBuffer(roundTrip(negative)).bytes, VariantBuffer(positive).bytes) << negative.typeName();
}

// QRect can also be seen as two corners. This one has its right edge at 39 and its bottom edge at
// 59, so fields filled from the corners would not give 30 and 40.
TEST(VariantTable, ARectIsWrittenAsOriginAndSize)
{
    const VariantBuffer buffer{QVariant(QRect(10, 20, 30, 40))};
    const auto* rect = buffer.table()->rectValue();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ((std::vector<int>{rect->x(), rect->y(), rect->width(), rect->height()}),
        (std::vector<int>{10, 20, 30, 40}));
}

TEST(VariantTable, UnhandledTypesAreLoggedAndWrittenEmpty)
{
    // The number beside each value is the Qt type id that the log line has to name.
    const std::vector<std::pair<QVariant, int>> cases{
        {QVariant(), 0},
        {QVariant(QPoint(1, 2)), 25},
        {QVariant(QChar('x')), 7},
        {QVariant(QVariantList{1, 2}), 9},
        {QVariant::fromValue(short(3)), 33},
    };
    // The size of an invalid value serves as the measure: an unhandled value must not add a byte
    // to the buffer.
    const auto emptySize = VariantBuffer(QVariant()).bytes.size();
    for (const auto& [value, type] : cases) {
        LogCapture log;
        VariantBuffer buffer(value);
        ASSERT_NE(buffer.table(), nullptr) << type;
        EXPECT_FALSE(buffer.read().isValid()) << type;
        EXPECT_EQ(buffer.bytes.size(), emptySize) << type;
        // The whole text is compared and the value has already been read, so the writer logged
        // exactly one line and the reader none.
        EXPECT_EQ(log.text(),
            "error Unhandled variant type " + std::to_string(type) + ". FIX IN NOW in netrep::command::PropertyCommand\n");
    }
}

// A Variant table with the tag alone, or with a tag that names a member it does not carry.
std::vector<std::uint8_t> variantWithTag(std::uint8_t tag, bool withDouble = false)
{
    // Uses the generated builder directly, so tag and content can disagree, as
    // `flatbuffersWriteVariant` would not let them.
    return finishedBy([&](flatbuffers::FlatBufferBuilder& builder) {
        fbs::VariantBuilder table(builder);
        if (withDouble)
            table.add_doubleValue(4.5);
        table.add_type(tag);
        return table.Finish();
    });
}

// Tag 4 stands here without its double. The other tags do carry one, so it is the tag that makes
// them invalid and not a lack of data. Each table still passes the verifier, which leaves the
// refusal to the reader.
TEST(VariantTable, UnknownReservedOrIncompleteTagsReadBackInvalid)
{
    for (const auto& [tag, withDouble] : std::vector<std::pair<std::uint8_t, bool>>{
             {0, true}, {4, false}, {10, true}, {12, true}, {15, true}, {18, true}, {19, true}, {200, true}}) {
        const auto bytes = variantWithTag(tag, withDouble);
        const auto* table = serialization::verifiedRoot<Variant>(Buffer{bytes.data(), bytes.size()}, nullptr, *Logger::COMMAND, nullptr);
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(fbs::flatbuffersReadVariant(table).isValid()) << int(tag);
    }
    // The counterpart: the same helper with tag 4 and its double gives 4.5, so the tables above
    // are not refused for the way they were built.
    const auto bytes = variantWithTag(4, true);
    const auto* table = serialization::verifiedRoot<Variant>(Buffer{bytes.data(), bytes.size()}, nullptr, *Logger::COMMAND, nullptr);
    EXPECT_EQ(fbs::flatbuffersReadVariant(table), QVariant(4.5));
}

struct ColorCase {
    const char* name;
    QColor color;
    int field; // slot of the one field written, -1 for none
};

// Slot of the only Color field present, -1 when none, -2 when several.
int writtenField(const fbs::Color* color)
{
    // Goes from -1 to the slot of the first field found, and to -2 at a second one. It then stays
    // at -2, because it is no longer -1.
    int found = -1;
    // The order gives the slot numbers that the `field` values of ColorCase refer to.
    const bool present[] = {color->rgb() != nullptr, color->hsv() != nullptr, color->hsl() != nullptr,
        color->cmyk() != nullptr, color->rgbF() != nullptr};
    for (int slot = 0; slot < 5; ++slot) {
        if (present[slot])
            found = found == -1 ? slot : -2;
    }
    return found;
}

// A hue is stored in one byte, so 44 and 200 fit, while 300 and 359 do not and go to the float
// field instead, as does a colour without a hue. An invalid colour still gets its table, but with
// no field in it.
TEST(ColorTable, EachSpecHasItsFieldAndEveryColourKeepsItsValue)
{
    const std::vector<ColorCase> cases{
        {"rgb", QColor(10, 20, 30, 40), 0},
        {"hsv", QColor::fromHsv(44, 100, 200, 250), 1},
        {"hsl", QColor::fromHsl(200, 100, 120, 255), 2},
        {"cmyk", QColor::fromCmyk(1, 2, 3, 4, 5), 3},
        {"extended rgb", QColor::fromRgbF(1.5, -0.25, 0.5, 1), 4},
        // A hue that does not fit the byte (or no hue at all) is written losslessly.
        {"hsv hue 300", QColor::fromHsv(300, 100, 200, 250), 4},
        {"hsl hue 359", QColor::fromHsl(359, 255, 128), 4},
        {"hsv without hue", QColor::fromHsv(-1, 0, 128), 4},
        {"invalid", QColor(), -1},
    };
    for (const auto& colour : cases) {
        VariantBuffer buffer{QVariant(colour.color)};
        ASSERT_NE(buffer.table(), nullptr) << colour.name;
        const auto* table = buffer.table()->colorValue();
        ASSERT_NE(table, nullptr) << colour.name;
        EXPECT_EQ(writtenField(table), colour.field) << colour.name;
        const auto read = buffer.read().value<QColor>();
        EXPECT_EQ(read.isValid(), colour.color.isValid()) << colour.name;
        // Converts both colours to RGB first, so one that came back in another spec can still
        // match.
        EXPECT_EQ(read.rgba64(), colour.color.rgba64()) << colour.name;
        // QColor's comparison also looks at the spec, which the float field does not keep for an
        // HSV or HSL colour. The other cases must come back fully equal.
        if (colour.field < 4) {
            EXPECT_EQ(read, colour.color) << colour.name;
        }
    }
}

// Both fields are present and describe different colours, the float one being pure red. The reader
// takes the lower slot, hsv at 1 before rgbF at 4, although rgbF was added first.
TEST(ColorTable, ReadersAcceptEveryFieldInSlotOrder)
{
    const auto bytes = finishedBy([](flatbuffers::FlatBufferBuilder& builder) {
        const fbs::Hsva8 hsv(44, 100, 200, 250);
        const fbs::RgbaF rgbF(1, 0, 0, 1);
        fbs::ColorBuilder color(builder);
        color.add_rgbF(&rgbF);
        color.add_hsv(&hsv);
        return color.Finish();
    });
    const auto* color = flatbuffers::GetRoot<fbs::Color>(bytes.data());
    EXPECT_EQ(fbs::flatbuffersReadColor(color), QColor::fromHsv(44, 100, 200, 250));
}

TEST(PathVector, IsWrittenRootSideFirstAndReadIntoItsOwnStorage)
{
    Target root;
    Target* addressed = root.add(3)->add(1)->add(7);
    const obj::Path path{3, 1, 7};
    const auto bytes = finishedBy([&](auto& builder) { return fbs::flatbuffersWritePath(builder, path); });
    const auto* vector = flatbuffers::GetRoot<fbs::PathVector>(bytes.data());
    EXPECT_EQ(std::vector<std::uint32_t>(vector->begin(), vector->end()), (std::vector<std::uint32_t>{3, 1, 7}));

    obj::Path read;
    // A copy made before the read. It has to stay empty, which shows that reading gives `read`
    // storage of its own and does not write through what the two share.
    const obj::Path sharer = read;
    fbs::flatbuffersReadPath(vector, read);
    EXPECT_EQ(read.find(&root), addressed);
    EXPECT_TRUE(sharer.empty());

    // The same in the other direction: a missing vector empties `read`, while the copy still leads
    // to the object.
    const obj::Path before = read;
    fbs::flatbuffersReadPath(nullptr, read);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(before.find(&root), addressed);

    flatbuffers::FlatBufferBuilder builder;
    // An offset of 0 means an absent field in FlatBuffers, so an empty path is written as a vector
    // without elements.
    EXPECT_NE(fbs::flatbuffersWritePath(builder, obj::Path()).o, 0u);
}

// Properties an insert may set, and some it may not.
class Item : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(int cached MEMBER cached STORED false)
    Q_PROPERTY(int fixed READ fixed)

public:
    // `fixed` has no way to be written, and `cached` can be written but is declared as not stored,
    // so a reader has to refuse them for different reasons. Q_OBJECT in a .cpp file is why
    // ValuesTest.moc is included at the end.
    int fixed() const { return 1; }

    QString name;
    bool enabled = false;
    int count = 0;
    int cached = 0;
};

// 2.0 fits the int property as 2. `objectName` is writable too but comes from QObject, not from
// Item, so it is skipped with the others. The nested object is passed over, and its "B" does not
// replace "A".
TEST(PropertiesFromJson, SetsDeclaredWritableStoredPropertiesOnly)
{
    Item item;
    item.setObjectName("kept");
    LogCapture log;
    QString error;
    json::readPropertyFromJson(&item,
        R"({"name": "A", "enabled": true, "count": 2.0, "nested": {"name": "B"}, "objectName": "x",
            "cached": 4, "fixed": 3, "injected": 1})",
        &error);
    EXPECT_EQ(item.name, "A");
    EXPECT_TRUE(item.enabled);
    EXPECT_EQ(item.count, 2);
    EXPECT_EQ(item.cached, 0);
    EXPECT_EQ(item.objectName(), "kept");
    // Setting an unknown name on a QObject would create a dynamic property, so `injected` could
    // slip in without touching a member.
    EXPECT_TRUE(item.dynamicPropertyNames().isEmpty());
    // Skipped members are logged but do not count as an error.
    EXPECT_TRUE(error.isEmpty());
    for (const char* skipped : {"cached", "fixed", "injected", "objectName"})
        EXPECT_TRUE(log.contains(std::string("Skip json member ") + skipped)) << skipped;
    // Unlike the members above, an object value is left out without a log line.
    EXPECT_FALSE(log.contains("nested"));
}

TEST(PropertiesFromJson, ArraysNullObjectsAndBrokenTextChangeNothing)
{
    Item item;
    // The array holds an object that would fit, but only an object at the top level is read.
    json::readPropertyFromJson(&item, R"([{"name": "A"}])");
    EXPECT_TRUE(item.name.isEmpty());
    // A null target is accepted and nothing happens.
    json::readPropertyFromJson(nullptr, R"({"name": "A"})");

    LogCapture log;
    QString error;
    json::readPropertyFromJson(&item, "{", &error);
    EXPECT_TRUE(item.name.isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(log.contains("error Fail to parse json { with error " + error.toStdString()));
    // The error pointer is optional, also when the text cannot be parsed.
    json::readPropertyFromJson(&item, "{");

    // Qt's reader would leak on it, and take the second.
    json::readPropertyFromJson(&item, R"({"name": "A", "name": "B"})", &error);
    // Neither of the two names was taken: the text is refused as a whole before a property is set.
    EXPECT_TRUE(item.name.isEmpty());
    EXPECT_EQ(error, QStringLiteral("repeated or escaped key"));
}

} // namespace
} // namespace netrep::command::test

#include "ValuesTest.moc"
