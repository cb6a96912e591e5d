/*
 * Checks the small services the model code shares: time, logging, colours and string lists as
 * flatbuffers, and the merging of signals. Colours and lists are written into a builder and read
 * back from its finished buffer, so writer and reader are tested as a pair. The time provider and
 * the logger levels are static state of the process. Tests that change them therefore install a
 * working provider or the info level again before they end.
 */
#include "model/ColorFlatbuffers.h"
#include "model/Logger.h"
#include "model/SignalMerger.h"
#include "model/StringListFlatbuffers.h"
#include "model/Timestamp.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "fbsjson/TJsonParser.h"
#include "tesmir/fbs/ColorRc.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tesmir {
namespace {

// The inner block ends the manual clock's life before the provider is replaced by hand below.
TEST(Timestamp, ReadsTheInstalledProviderAndZeroWithoutOne)
{
    {
        common::testing::ManualClock<Timestamp, std::uint64_t> clock(1234);
        EXPECT_EQ(Timestamp::now(), 1234u);
        clock.advance(5);
        EXPECT_EQ(Timestamp::now(), 1239u);
        // The system time does not follow the manual clock's 1239; the bound lies in September
        // 2020, in milliseconds.
        EXPECT_GT(Timestamp::nowSystem(), 1600000000000u) << "Unix milliseconds";
    }
    Timestamp::setProvider(nullptr);
    EXPECT_EQ(Timestamp::now(), 0u);
    EXPECT_EQ(Timestamp::nowSystem(), 0u);
    // Puts a real provider in place again, as later tests in the process would otherwise read
    // zero.
    Timestamp::setProvider(std::make_shared<StlTimestampProvider>());
    const auto first = Timestamp::now();
    // Equal readings are allowed, since both calls can fall into the same tick.
    EXPECT_GE(Timestamp::now(), first);
}

TEST(Logger, NamesItsLoggersAndLetsQmlWriteOnTesmir)
{
    EXPECT_EQ(Logger::LOGGERS.size(), 17u);
    EXPECT_EQ(Logger::AREAVIEW->name(), "tesmir.show.areaView");
    EXPECT_EQ(Logger::SESSIONRECORDERENGINE->name(), "tesmir.engine.session_recorder");
    common::testing::LogCapture<Logger> log;
    // At a higher level the debug line would be filtered out before it reached the capture.
    Logger::TESMIR->set_level(spdlog::level::debug);
    auto* qml = static_cast<Logger*>(Logger::setLogger(nullptr, nullptr));
    // Repeated calls must hand out the same object.
    ASSERT_EQ(qml, Logger::setLogger(nullptr, nullptr));
    qml->debug("d");
    qml->info("i");
    qml->warn("w");
    // U+00E9 as UTF-8; the same two bytes must arrive in the log line.
    qml->error(QString::fromUtf8("\xC3\xA9"));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"debug d", "info i", "warning w", "error \xC3\xA9"}));
    Logger::TESMIR->set_level(spdlog::level::info);
}

// The colour is returned by value, so it stays valid after the builder and its buffer are gone.
QColor readBack(const QColor& color)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffersWriteColor(builder, color));
    return flatbuffersReadColor(flatbuffers::GetRoot<fbs::Color>(builder.GetBufferPointer()));
}

TEST(Color, ReadsBackInItsOwnModel)
{
    // QColor equality also compares the colour model, so each expectation names the model read back.
    struct Case {
        const char* name;
        QColor written;
        QColor expected;
    };
    // Components are stored as bytes: 0x5678 comes back as its high byte 0x56. A hue of 255 still
    // fits a byte and keeps its model; 300 and the achromatic -1 do not, so those colours come
    // back as RGB.
    const Case cases[] = {
        {"rgb", QColor(10, 20, 30, 40), QColor(10, 20, 30, 40)},
        {"16-bit rgb keeps 8 bits", QColor::fromRgba64(0x1234, 0x5678, 0x9ABC, 0xFFFF), QColor(0x12, 0x56, 0x9A)},
        {"hsv", QColor::fromHsv(200, 100, 50, 25), QColor::fromHsv(200, 100, 50, 25)},
        {"hsl", QColor::fromHsl(255, 1, 2, 3), QColor::fromHsl(255, 1, 2, 3)},
        {"cmyk", QColor::fromCmyk(1, 2, 3, 4, 5), QColor::fromCmyk(1, 2, 3, 4, 5)},
        {"extended rgb", QColor::fromRgbF(1.5, -0.25, 0.5, 1.0), QColor::fromRgbF(1.5, -0.25, 0.5, 1.0)},
        {"hsv hue above a byte", QColor::fromHsv(300, 200, 100, 50), QColor::fromHsv(300, 200, 100, 50).toRgb()},
        {"achromatic hsl", QColor::fromHsl(-1, 0, 128), QColor::fromHsl(-1, 0, 128).toRgb()},
        {"invalid", QColor(), QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor read = readBack(c.written);
        EXPECT_EQ(read, c.expected) << qPrintable(read.name(QColor::HexArgb));
    }
}

TEST(Color, FirstPresentFieldWinsAndNoTableIsInvalid)
{
    flatbuffers::FlatBufferBuilder builder;
    const fbs::ColorRgb rgb(1, 2, 3, 4);
    const fbs::ColorHsv hsv(5, 6, 7, 8);
    fbs::ColorBuilder table(builder);
    // Added before rgb on purpose of the check: the reader's own order decides, not the order of
    // writing.
    table.add_hsv(&hsv);
    table.add_rgb(&rgb);
    builder.Finish(table.Finish());
    EXPECT_EQ(flatbuffersReadColor(flatbuffers::GetRoot<fbs::Color>(builder.GetBufferPointer())), QColor(1, 2, 3, 4));
    EXPECT_FALSE(flatbuffersReadColor(nullptr).isValid());
}

// The JSON form of a colour names its extended-RGB field as the schema does; a text that still
// says "rgbF", the field's older name, reads the same colour.
TEST(Color, JsonFormNamesTheExtendedFieldAndReadsItsOlderName)
{
    using ColorJson = flatbuffers::TJsonParser<fbs::Color, fbs::ColorRc>;
    // Components outside 0 to 1 give QColor its extended RGB model. These values are exact in
    // binary, so they can be compared for equality after passing through text.
    const QColor extended = QColor::fromRgbF(1.5, -0.25, 0.5, 1.0);
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffersWriteColor(builder, extended));
    ColorJson parser;
    // A negative step writes everything on one line, which the prefix compared below relies on.
    parser.setIndentStep(-1);
    std::string text;
    ASSERT_TRUE(parser.generateText(builder.GetBufferPointer(), text)) << parser.error();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind(R"({"extendedRgb": {)", 0), 0u) << text;

    // The parser is reused, so the colour is copied out of its buffer before the next parse
    // replaces the content.
    const auto readText = [&parser](const std::string& json) {
        EXPECT_TRUE(parser.parse(json.c_str())) << json << ": " << parser.error();
        EXPECT_TRUE(parser.isValid()) << json;
        return flatbuffersReadColor(flatbuffers::GetRoot<fbs::Color>(parser.buffer()));
    };
    EXPECT_EQ(readText(text), extended) << text;
    EXPECT_EQ(readText(R"({"rgbF": {"r": 1.5, "g": -0.25, "b": 0.5, "a": 1}})"), extended);
}

TEST(StringList, KeepsOrderAndUtf8AndEmptiness)
{
    // The second list has an empty string in the middle and a duplicate, neither of which may be
    // dropped or merged.
    for (const QStringList& list : {QStringList{}, QStringList{"a", "", QString::fromUtf8("\xE2\x82\xAC"), "a"}}) {
        flatbuffers::FlatBufferBuilder builder;
        const auto vector = flatbuffersWriteStringList(builder, list);
        // An empty list is still written as a vector of length zero; offset 0 would mean no vector
        // at all.
        ASSERT_NE(vector.o, 0u);
        builder.Finish(vector);
        EXPECT_EQ(flatbuffersReadStringList(flatbuffers::GetRoot<StringVector>(builder.GetBufferPointer())), list);
    }
    EXPECT_TRUE(flatbuffersReadStringList(nullptr).isEmpty());
}

// Two triggers before the event loop runs give one signal, and it is delivered with the posted
// events, not from within trigger.
TEST(SignalMerger, IsTheSharedMerger)
{
    SignalMerger merger;
    QSignalSpy triggered(&merger, &SignalMerger::triggered);
    merger.trigger();
    merger.trigger();
    EXPECT_EQ(triggered.count(), 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(triggered.count(), 1);
}

} // namespace
} // namespace tesmir
