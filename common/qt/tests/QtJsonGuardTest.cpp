// JSON from outside reaches Qt's reader only once the guard lets it through: a repeated key,
// which Qt's reader leaks on, is refused with the guard's reason.
#include "common/qt/QtJsonGuard.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace common::qt {
namespace {

TEST(ReadOutsideJson, RefusesWhatQtWouldLeakOnAndReadsTheRest)
{
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"a": 1, "a": 2})", "repeated or escaped key"},
        {R"({"b": {"a": 1, "a": 2}})", "repeated or escaped key"},
        {R"([{"a": 1}, {"x": [1, {"a": 1, "a": 2}]}])", "repeated or escaped key"},
        {R"({"\u0061": 1})", "repeated or escaped key"},
        {"{\"a\x01\": 1}", "control character in a string"},
        {R"({"a": 1, "a": 2)", "repeated or escaped key"},
        {R"([{"b": {"a": 1, "c": 0, "a": 2])", "repeated or escaped key"},
        {R"({"a": 1)", "invalid termination by number at offset 7"},
        {"", "illegal value at offset 0"},
    };
    for (const Case& c : cases) {
        const JsonReading reading = readOutsideJson(c.json);
        EXPECT_FALSE(reading.ok()) << c.json;
        EXPECT_TRUE(reading.document.isNull()) << c.json;
        EXPECT_EQ(reading.error.toStdString(), c.error) << c.json;
    }

    // The same key in two objects, and a key's text as a value, are no repeats.
    const JsonReading reading = readOutsideJson(R"({"a": {"a": "a"}, "b": [{"a": 1}, {"a": 2}], "c": "a"})");
    ASSERT_TRUE(reading.ok()) << reading.error.toStdString();
    EXPECT_EQ(reading.document.object().value("a").toObject().value("a").toString(), QStringLiteral("a"));
    EXPECT_EQ(reading.document.object().value("b").toArray().at(1).toObject().value("a").toInt(), 2);
}

// A large object is read whole, and a repeat among its keys found wherever it stands (how fast:
// bench/commonqt).
TEST(ReadOutsideJson, LargeObjectsAreCheckedWhole)
{
    constexpr int KEYS = 80000;
    QByteArray json = "{";
    for (int i = 0; i < KEYS; ++i)
        json += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":" + QByteArray::number(i);
    const JsonReading reading = readOutsideJson(json + "}");
    ASSERT_TRUE(reading.ok()) << reading.error.toStdString();
    EXPECT_EQ(reading.document.object().size(), KEYS);
    EXPECT_EQ(reading.document.object().value("k79999").toInt(), 79999);
    EXPECT_EQ(readOutsideJson(json + ",\"k40000\":0}").error.toStdString(), "repeated or escaped key");
}

// Every truncation and single-byte corruption of a sample, some of which spell a repeated key:
// a document or a reason, never both, and nothing for the leak checker to find.
TEST(ReadOutsideJson, EveryTruncationAndCorruptionIsReadOrRefused)
{
    const QByteArray sample = R"({"ab": [1, {"a": "x", "b": null}], "ac": {"a": true}})";
    const auto check = [](const QByteArray& json) {
        const JsonReading reading = readOutsideJson(json);
        EXPECT_EQ(reading.ok(), !reading.document.isNull()) << json.constData();
    };
    for (int length = 0; length <= sample.size(); ++length)
        check(sample.left(length));
    for (int at = 0; at < sample.size(); ++at) {
        for (const char value : {'a', 'b', '"', '{', '}', ',', '\\', '\0'}) {
            QByteArray corrupted = sample;
            corrupted[at] = value;
            check(corrupted);
        }
    }
}

} // namespace
} // namespace common::qt
