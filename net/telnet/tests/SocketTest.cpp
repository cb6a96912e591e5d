/*
 * Runs a telnet::Socket against a console on the loopback address and checks both directions: the
 * exact bytes sent for each line-ending setting, and the signals given for what the console sends.
 * The TelnetSocket tests run with and without a worker thread and must give the same results in
 * both. Since data arrives asynchronously, they wait for a connection, a byte count or a number of
 * events before they compare.
 */
#include "net/telnet/Socket.h"
#include "net/telnet/SocketWorker.h"
#include "net/telnet/tests/FakeConsole.h"

#include "common/testing/ParamNames.h"
#include "common/testing/WaitFor.h"

#include <gtest/gtest.h>

#include <cstdlib>

using common::testing::waitFor;
using telnet::testing::FakeConsole;

namespace {

// Outgoing strings are encoded in the local 8-bit encoding: the tests pin it before Qt reads it.
const bool utf8Locale = [] { return ::setenv("LC_ALL", "C.UTF-8", 1) == 0; }();

// Every signal of the socket, in order.
void record(telnet::Socket& socket, std::vector<std::string>& events)
{
    // The connected lambdas below copy these helpers, and each copy still refers to the caller's
    // vector.
    const auto add = [&events](const char* kind, const QString& text) {
        events.push_back(std::string(kind) + ":" + text.toStdString());
    };
    const auto number = [&events](const char* kind, int value) {
        events.push_back(std::string(kind) + ":" + std::to_string(value));
    };
    const auto rgb = [&events](const char* kind, int r, int g, int b) {
        events.push_back(std::string(kind) + ":" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b));
    };
    using S = telnet::Socket;
    // Connected without a receiver object, the lambda runs in the thread that emits the socket's
    // signal. Worker signals are queued to the socket's own thread first, so the vector needs no
    // lock even with a worker thread.
    QObject::connect(&socket, &S::stringAvailable, [=](QString s) { add("string", s); });
    QObject::connect(&socket, &S::lineAvailable, [=](QString s) { add("line", s); });
    QObject::connect(&socket, &S::commandAvailable, [=](int c) { number("command", c); });
    QObject::connect(&socket, &S::foregroundColorAvailable, [=](int c) { number("fg", c); });
    QObject::connect(&socket, &S::backgroundColorAvailable, [=](int c) { number("bg", c); });
    QObject::connect(&socket, &S::foregroundColorIdAvailable, [=](int c) { number("fgId", c); });
    QObject::connect(&socket, &S::backgroundColorIdAvailable, [=](int c) { number("bgId", c); });
    QObject::connect(&socket, &S::foregroundColorRgbAvailable, [=](int r, int g, int b) { rgb("fgRgb", r, g, b); });
    QObject::connect(&socket, &S::backgroundColorRgbAvailable, [=](int r, int g, int b) { rgb("bgRgb", r, g, b); });
}

// The parameter is handed to setUseWorkerThread: true for a worker in its own thread.
class TelnetSocket : public ::testing::TestWithParam<bool> {};

TEST(TelnetSocketDefaults, PortAndLineEndings)
{
    // The expected bytes of the non-ASCII string hold only under a UTF-8 locale, so a failure to
    // set it is reported here.
    ASSERT_TRUE(utf8Locale);
    telnet::Socket socket;
    EXPECT_EQ(socket.peerPort(), 23);
    EXPECT_TRUE(socket.appendNl());
    EXPECT_TRUE(socket.appendCr());
}

TEST_P(TelnetSocket, LineEndingsAsExactBytes)
{
    FakeConsole console;
    telnet::Socket socket;
    socket.setUseWorkerThread(GetParam());
    // A worker made after a change starts with the changed values.
    socket.setAppendNl(false);
    socket.start(QStringLiteral("127.0.0.1"), console.port());
    ASSERT_TRUE(console.waitForClient());
    socket.sendString(QStringLiteral("x"));
    // With appendNl off and appendCr at its default of true, a lone CR is added.
    EXPECT_EQ(console.receive(2), QByteArray("x\r"));

    struct Case {
        bool nl;
        bool cr;
        QString text;
        QByteArray bytes;
    };
    // Covers each setting with text that has no ending, part of one or a complete one. With LF
    // alone chosen, "x\r" becomes "x\r\n", as only a final LF is looked for. The UTF-8 bytes of
    // the last case are split into two literals because the 'e' after \x9f would otherwise be read
    // as another hex digit.
    const Case cases[] = {
        { true, true, "Logout", "Logout\r\n" },
        { true, true, "Logout\r", "Logout\r\n" },
        { true, true, "Logout\r\n", "Logout\r\n" },
        { true, true, "x\n", "x\n\r\n" },
        { true, false, "x", "x\n" },
        { true, false, "x\n", "x\n" },
        { true, false, "x\r", "x\r\n" },
        { false, true, "x", "x\r" },
        { false, true, "x\r", "x\r" },
        { false, true, "x\n", "x\n\r" },
        { false, false, "", "" }, // skipped: nothing to write is no failure
        { false, false, "x", "x" },
        { true, true, QStringLiteral("Grüße"), "Gr\xc3\xbc\xc3\x9f" "e\r\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + (c.nl ? " nl" : "") + (c.cr ? " cr" : ""));
        // Both settings are changed before the string is sent; signals from one thread to one
        // worker keep their order, so the string is formatted with the new values.
        socket.setAppendNl(c.nl);
        socket.setAppendCr(c.cr);
        socket.sendString(c.text);
        // An empty expectation has nothing to wait for. Stray bytes would still be noticed,
        // because the next case would receive them ahead of its own.
        if (!c.bytes.isEmpty()) {
            EXPECT_EQ(console.receive(c.bytes.size()), c.bytes);
        }
    }
    // A write taken as failed would restart the connection, so a count of 1 also shows that the
    // empty string did not cause that.
    EXPECT_EQ(console.connections(), 1);
}

TEST_P(TelnetSocket, ConsoleOutputRelayedInOrder)
{
    FakeConsole console;
    telnet::Socket socket;
    socket.setUseWorkerThread(GetParam());
    std::vector<std::string> events;
    record(socket, events);
    socket.start(QStringLiteral("127.0.0.1"), console.port());
    ASSERT_TRUE(console.waitForClient());
    // The sequence that starts with 42 holds three colours of different kinds and gives three
    // events, in order. The byte 0xff is not valid UTF-8 and arrives as U+FFFD, written
    // \xef\xbf\xbd below. The closing ESC[K sends out the last text and its line, which would
    // otherwise stay in the parser.
    console.send("\x1b[2J\x1b[1;31mred\x1b[0m\r\n\x1b[38;5;196m\x1b[48;2;1;2;3m\x1b[42;38;2;4;5;6;48;5;7m"
                 "X\xc3\xa9\xff\x1b[K");
    const std::vector<std::string> expected { "command:13", "command:19", "fg:28", "string:red", "command:18",
        "command:7", "line:red", "command:4", "fgId:196", "bgRgb:1,2,3", "bg:29", "fgRgb:4,5,6", "bgId:7",
        "string:Xé\xef\xbf\xbd", "command:14", "line:Xé\xef\xbf\xbd" };
    // Stops the test on a timeout, so a partial list is not compared.
    ASSERT_TRUE(waitFor([&] { return events.size() >= expected.size(); }));
    EXPECT_EQ(events, expected);
}

TEST_P(TelnetSocket, HalfLineDroppedOnReconnect)
{
    FakeConsole console;
    telnet::Socket socket;
    socket.setUseWorkerThread(GetParam());
    socket.setWatchdogPeriod(50);
    std::vector<std::string> events;
    record(socket, events);
    socket.start(QStringLiteral("127.0.0.1"), console.port());
    ASSERT_TRUE(console.waitForClient());
    console.send("half\x1b[3");
    // Read (and so parsed) before the connection drops: the byte counter reports it.
    ASSERT_TRUE(waitFor([&] { return socket.rxBytesTotal() == 7; }));
    console.drop();
    ASSERT_TRUE(console.waitForClient(2));
    console.send("2mZ\r\n");
    ASSERT_TRUE(waitFor([&] { return events.size() >= 4; }));
    // Without the clear in onConnected the two halves would join into ESC[32m: "half" would come
    // out as a string, followed by fg:29, and the line would be "halfZ".
    EXPECT_EQ(events, (std::vector<std::string> { "string:2mZ", "command:7", "line:2mZ", "command:4" }));
}

// Runs each TEST_P once with false and once with true; the empty first argument leaves the suite
// name without a prefix.
INSTANTIATE_TEST_SUITE_P(, TelnetSocket, ::testing::Values(false, true), common::testing::ByThreading());

} // namespace
