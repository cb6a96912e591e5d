/*
 * Pins down the data formats the library shares with its stored and exchanged data: the memory
 * layout of the schema's structs, the numbers behind its enumerations and the order of matrix
 * elements. The layouts are checked while compiling, the rest when the tests run. The parser tests
 * then go through parserCases(), which reaches each class's JSON parser by way of a live object,
 * and check that it needs no files and when it is handed out again.
 */
#include "lumivex/CalibrationLayout.h"
#include "lumivex/CalibrationMarker.h"
#include "lumivex/CalibrationMarkerList.h"
#include "lumivex/CalibrationPoint.h"
#include "lumivex/FundamentalStereoMatrix.h"
#include "lumivex/fbs/Utils_generated.h"

#include "fbsjson/JsonParser.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <type_traits>

namespace lumivex {
namespace {

// FlatBuffers stores structs inline just as they lie in memory, so size and alignment are part of
// the format.
template <class Struct, std::size_t Size, std::size_t Align>
constexpr bool packed = sizeof(Struct) == Size && alignof(Struct) == Align;

static_assert(packed<fbs::Vector2f, 8, 4>);
// Three floats of 4 bytes make 12, with no padding up to 16.
static_assert(packed<fbs::Vector3f, 12, 4>);
static_assert(packed<fbs::Matrix3x3f, 36, 4>);
static_assert(packed<fbs::Rectanglef, 16, 4>);
static_assert(packed<fbs::Vector2d, 16, 8>);
static_assert(packed<fbs::Vector3d, 24, 8>);
// Nine doubles of 8 bytes make 72.
static_assert(packed<fbs::Matrix3x3d, 72, 8>);
static_assert(packed<fbs::Rectangled, 32, 8>);

// Also refuses, while compiling, an enumeration not stored in one byte. The result is an int so
// that a failed comparison prints numbers and not characters.
template <class Enum>
constexpr int value(Enum e)
{
    static_assert(std::is_same_v<std::underlying_type_t<Enum>, std::uint8_t>);
    return static_cast<int>(e);
}

TEST(UtilsSchema, EnumerationValues)
{
    using D = fbs::CameraDriver;
    // Buffers hold the number and not the name, so a new entry must not shift the existing ones.
    EXPECT_EQ((std::vector<int>{value(D::None), value(D::Streamed), value(D::UEye), value(D::BosonTcp),
                  value(D::BosonUdp), value(D::Boson), value(D::Zed), value(D::Ossel)}),
        (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    using T = fbs::CameraType;
    // Unknown is 255, the highest value of the byte, apart from the entries counted up from 0.
    EXPECT_EQ((std::vector<int>{value(T::Visible), value(T::InfraRed), value(T::Thermal), value(T::Unknown)}),
        (std::vector<int>{0, 1, 2, 255}));
    using F = fbs::CameraFormat;
    EXPECT_EQ((std::vector<int>{value(F::Bayer), value(F::Mono), value(F::Rgb), value(F::Jpeg), value(F::Unknown)}),
        (std::vector<int>{0, 1, 2, 3, 255}));
    using R = fbs::CameraRole;
    EXPECT_EQ((std::vector<int>{value(R::Master), value(R::Slave), value(R::Async), value(R::Unknown)}),
        (std::vector<int>{0, 1, 2, 255}));
    using S = fbs::CameraShutterMode;
    EXPECT_EQ((std::vector<int>{value(S::Rolling), value(S::RollingGlobalStart), value(S::Global),
                  value(S::GlobalAlternativeTiming), value(S::Unknown)}),
        (std::vector<int>{0, 1, 2, 3, 255}));
    using M = fbs::DeviceModel;
    EXPECT_EQ((std::vector<int>{value(M::Virtual), value(M::Rpi), value(M::LattePanda)}), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(value(fbs::CalibrationLayoutType::Rectangle), 0);
    EXPECT_STREQ(fbs::EnumNameCameraType(fbs::CameraType::Unknown), "Unknown");
}

TEST(UtilsSchema, MatricesAreRowMajor)
{
    // The letter names the row and the digit the column: x2 is row one, column two. A transposed
    // matrix would swap the 2 and the 4.
    const fbs::Matrix3x3d m = toMatrix3x3d({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(m.x2(), 2);
    EXPECT_EQ(m.y1(), 4);
    EXPECT_EQ(m.z3(), 9);
    // The way through float loses nothing here, as small whole numbers are exact in it, so plain
    // equality holds.
    EXPECT_EQ(toMatrix(toMatrix3x3f({1, 2, 3, 4, 5, 6, 7, 8, 9})), (Matrix3d{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Each class's parser, through the object as the program reaches it.
struct ParserCase {
    const char* name;
    // A function rather than a parser, so that a test can ask the same object several times.
    std::function<std::shared_ptr<flatbuffers::JsonParser>()> parser;
    const char* json;
};

std::vector<ParserCase> parserCases()
{
    // Static, so that the lambdas can use the objects without capturing them and the returned
    // cases stay usable. The markers come before the layout, which is given their address.
    static CalibrationMarkerList markers;
    static const CalibrationLayout layout(&markers);
    static const CalibrationMarker marker;
    static const CalibrationPoint point;
    static const FundamentalStereoMatrix pair;
    return {
        {"marker", [] { return marker.jsonParser(); }, R"({"position":{"x":1,"y":2,"z":3},"color":"#00ff00"})"},
        {"point", [] { return point.jsonParser(); }, R"({"markerUid":4,"position":{"x":0.5,"y":0.25}})"},
        {"layout", [] { return layout.jsonParser(); }, R"({"type":"Rectangle","origin":{"x":1,"y":0,"z":0},"width":2})"},
        {"stereo pair", [] { return pair.jsonParser(); },
            R"({"leftId":1,"rightId":2,"r_vec":{"x":0.5,"y":0,"z":0},"t_vec":{"x":0,"y":0.1,"z":0}})"},
    };
}

TEST(Parsers, LoadTheirSchemasFromTheProgramAlone)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString home = QDir::currentPath();
    // From an empty folder, a schema looked up by a relative path would not be found.
    ASSERT_TRUE(QDir::setCurrent(empty.path()));
    for (const auto& c : parserCases()) {
        SCOPED_TRACE(c.name);
        const auto parser = c.parser();
        ASSERT_NE(parser, nullptr);
        ASSERT_TRUE(parser->parse(c.json)) << parser->error();
        EXPECT_TRUE(parser->isValid());
        std::string text;
        parser->setIndentStep(-1);
        // Turns the buffer just parsed back into text, which needs the schema as well.
        ASSERT_TRUE(parser->generateText(parser->buffer(), text)) << parser->error();
        EXPECT_FALSE(text.empty());
    }
    // Leaves the folder before it is removed and gives later tests their working directory back.
    QDir::setCurrent(home);
}

TEST(Parsers, NewPerCallForCalibrationTablesSharedWhileFreeForStereoPairs)
{
    for (const auto& c : parserCases()) {
        SCOPED_TRACE(c.name);
        // Both stay held while they are compared; a parser already freed could lend its address to
        // the next one.
        const auto held = c.parser();
        const auto second = c.parser();
        EXPECT_NE(held, second) << "a holder never shares its parser";
    }
    FundamentalStereoMatrix pair;
    // Kept only to compare addresses, never to reach the parser through it.
    const flatbuffers::JsonParser* released = nullptr;
    {
        // The only holder goes at the end of this block, which frees the parser for the next call.
        const auto first = pair.jsonParser();
        ASSERT_TRUE(first->parse("{}"));
        released = first.get();
    }
    const auto again = pair.jsonParser();
    EXPECT_EQ(again.get(), released) << "a parser nobody holds is handed out again";
    const auto other = pair.jsonParser();
    EXPECT_NE(other, again);
    // Three parsers are now held at once, and all three must differ.
    const auto afterwards = pair.jsonParser();
    EXPECT_NE(afterwards, again);
    EXPECT_NE(afterwards, other) << "the shared one is still held, so a new one takes its place";

    CalibrationMarker marker;
    // The settings are read from a new parser, since the schema test changes the indent step of
    // those it gets.
    const auto fresh = marker.jsonParser();
    EXPECT_EQ(fresh->indentStep(), 2);
    EXPECT_TRUE(fresh->strictJson());
    EXPECT_TRUE(fresh->outputDefaultValues());
    EXPECT_TRUE(fresh->skipUnexpectedFields());
}

} // namespace
} // namespace lumivex
