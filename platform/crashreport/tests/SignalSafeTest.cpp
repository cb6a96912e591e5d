#include "platform/crashreport/SignalSafe.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace crashreport {
namespace {

// What `write` puts out on a descriptor.
QByteArray written(const std::function<void(int)>& write)
{
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    write(ends[1]);
    close(ends[1]);
    QByteArray bytes;
    char buffer[256];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof(buffer))) > 0;)
        bytes.append(buffer, static_cast<int>(got));
    close(ends[0]);
    return bytes;
}

TEST(SignalSafe, HexNumbersAndBytes)
{
    EXPECT_EQ(written([](int fd) { signalsafe::writeHex(fd, 0); }), "0x0");
    EXPECT_EQ(written([](int fd) { signalsafe::writeHex(fd, 0x7f00deadbeefULL); }), "0x7f00deadbeef");
    EXPECT_EQ(written([](int fd) { signalsafe::writeHex(fd, UINT64_MAX); }), "0xffffffffffffffff");
    const std::uint8_t bytes[] = {0x00, 0x0a, 0xf0, 0xff};
    EXPECT_EQ(written([&](int fd) { signalsafe::writeHexBytes(fd, bytes, sizeof(bytes)); }), "000af0ff");
}

// Every text becomes a string that a JSON reader takes; well-formed UTF-8 passes unchanged.
TEST(SignalSafe, JsonStringsAreAlwaysReadable)
{
    struct Case {
        const char* text;
        QString expected;
    };
    const Case cases[] = {
        {"/usr/lib/libQt5Core.so.5", "/usr/lib/libQt5Core.so.5"},
        {"a \"quoted\" \\ path", "a \"quoted\" \\ path"},
        {"tab\there\nline\x01", "tab\there\nline\x01"},
        {"/home/jos\xc3\xa9/\xe2\x82\xac/\xf0\x9f\x8e\xad", QString::fromUtf8("/home/jos\xc3\xa9/\xe2\x82\xac/\xf0\x9f\x8e\xad")},
        {"bad \xff lead", "bad ? lead"},
        {"overlong \xc0\xaf", "overlong ??"},
        {"surrogate \xed\xa0\x80", "surrogate ???"},
        {"past the last \xf4\x90\x80\x80", "past the last ????"},
        {"cut \xe2\x82", "cut ??"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QByteArray json = "[" + written([&](int fd) { signalsafe::writeJsonString(fd, c.text); }) + "]";
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
        EXPECT_EQ(document.array().at(0).toString(), c.expected);
    }
}

} // namespace
} // namespace crashreport
