/*
 * Checks that a stored crash envelope gets function names added to its stack frames, and comes
 * back byte for byte when they can't be added. The fixture builds one report whose first image is
 * libgcc_s; the tests store it as an envelope, some after changing a field, and pass the bytes to
 * the naming code. Results are compared as raw bytes or through the event parsed back out of them.
 */
#include "platform/crashreport/StackSymbols.h"

#include "fuzz/crashreport/StackNamesBytes.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace crashreport {
namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A crash report in a function of a small library loaded here, stored as the handler stores it.
class StackSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        event = fuzz::crashReportInFunction(FUNCTION);
        ASSERT_FALSE(event.isEmpty());
        const QString file = event.value("debug_meta")["images"][0]["code_file"].toString();
        // The tests rely on the first image being this library, since withImageField() changes
        // only that one.
        ASSERT_TRUE(file.contains("libgcc_s")) << file.toStdString();
    }

    static QJsonArray framesOf(const QJsonObject& report)
    {
        return report["exception"]["values"][0]["stacktrace"]["frames"].toArray();
    }

    // The event item of envelope bytes.
    static QJsonObject eventOf(const QByteArray& bytes)
    {
        // The event is the third line, after the two header lines. With fewer lines value(2) is
        // empty, which parses to an empty object.
        return QJsonDocument::fromJson(bytes.split('\n').value(2)).object();
    }

    // Qt's JSON types are values, so every level is taken out, changed and put back; leaving out
    // one insert would lose the change. The report is a copy, so the fixture's event stays as it
    // is.
    static QJsonObject withImageField(QJsonObject report, const char* key, const QJsonValue& value)
    {
        QJsonObject meta = report["debug_meta"].toObject();
        QJsonArray list = meta["images"].toArray();
        QJsonObject image = list[0].toObject();
        image.insert(key, value);
        list[0] = image;
        meta.insert("images", list);
        report.insert("debug_meta", meta);
        return report;
    }

    static constexpr const char* FUNCTION = "_Unwind_Backtrace";
    QJsonObject event;
};

TEST_F(StackSymbolsTest, EachFrameGetsItsFunctionFromTheLibrarysSymbols)
{
    const QByteArray stored = fuzz::storedEnvelope(event);
    const QByteArray bytes = StackSymbols::namedEnvelope(stored, 1024 * 1024);
    const QJsonObject named = eventOf(bytes);
    EXPECT_EQ(bytes.split('\n').mid(0, 2), stored.split('\n').mid(0, 2)) << "the envelope's header lines stay";
    const QJsonArray frames = framesOf(named);
    ASSERT_EQ(frames.size(), 2);
    for (const QJsonValue& frame : frames)
        EXPECT_EQ(frame["function"].toString(), FUNCTION);
    EXPECT_EQ(frames.at(1)["image_addr"], framesOf(event).at(1)["image_addr"]) << "the rest stays as written";
    EXPECT_EQ(named["debug_meta"], event["debug_meta"]);
}

// Wrong names are worse than none: only the same build of the same file names a frame.
TEST_F(StackSymbolsTest, AnotherBuildAMissingFileOrNoStackLeavesTheReportAsItIs)
{
    QJsonObject withoutStack = event;
    // Replaces the whole exception, so that its only value has a type but no stacktrace.
    withoutStack.insert("exception", QJsonObject{{"values", QJsonArray{QJsonObject{{"type", "SIGABRT"}}}}});
    // In order: another build id, no build id, a path that doesn't exist, a device whose data
    // never ends, a directory, an image of a single byte, and a report without frames.
    const QJsonObject reports[] = {
        withImageField(event, "code_id", "00112233445566778899aabbccddeeff00112233"),
        withImageField(event, "code_id", QJsonValue()),
        withImageField(event, "code_file", "/nonexistent/libgcc_s.so.1"),
        withImageField(event, "code_file", "/dev/zero"),
        withImageField(event, "code_file", "/usr"),
        withImageField(event, "image_size", 1),
        withoutStack,
    };
    for (const QJsonObject& report : reports) {
        SCOPED_TRACE(compact(report["debug_meta"].toObject()).toStdString());
        const QByteArray bytes = fuzz::storedEnvelope(report);
        EXPECT_EQ(StackSymbols::namedEnvelope(bytes, 1024 * 1024), bytes);
    }
}

TEST_F(StackSymbolsTest, ANamedFormLongerThanTheLimitIsLeftUnnamed)
{
    const QByteArray bytes = fuzz::storedEnvelope(event);
    // The limit is exactly the unnamed size, so adding even one name would exceed it.
    EXPECT_EQ(StackSymbols::namedEnvelope(bytes, static_cast<std::size_t>(bytes.size())), bytes);
}

// Stored files may be cut short or damaged: the bytes come back as they were, or as a whole
// report whose frames are named.
TEST_F(StackSymbolsTest, EveryTruncationAndCorruptionStaysSound)
{
    const QByteArray sample = fuzz::storedEnvelope(event);
    // Unchanged output passes at once. Changed output must still parse to an event with frames,
    // where a function may be absent but not empty.
    const auto expectSound = [](const QByteArray& input) {
        const QByteArray output
            = fuzz::nameEnvelopeBytes(reinterpret_cast<const std::uint8_t*>(input.constData()), input.size());
        if (output == input)
            return;
        const QJsonArray frames = framesOf(eventOf(output));
        EXPECT_FALSE(frames.isEmpty()) << input.toStdString();
        for (const QJsonValue& frame : frames)
            EXPECT_TRUE(frame["function"].isUndefined() || !frame["function"].toString().isEmpty());
    };
    // Runs from the empty input up to and including the whole envelope.
    for (int size = 0; size <= sample.size(); ++size)
        expectSound(sample.left(size));
    for (int at = 0; at < sample.size(); ++at) {
        // The values aim at JSON's structure, at hex digits that keep a number readable but
        // different, and at bytes that are invalid in text. Some may equal the byte already there;
        // flipping the lowest bit always changes it, as from '0' to '1'.
        for (const char value : {'\0', '"', '0', 'f', '\n', '}', '\xff', static_cast<char>(sample[at] ^ 1)}) {
            QByteArray corrupted = sample;
            corrupted[at] = value;
            expectSound(corrupted);
        }
    }
}

} // namespace
} // namespace crashreport
