/*
 * Checks what the signal-safe writers put on a descriptor, with a pipe as the far end. The
 * formatting tests collect a writer's output through one helper and compare it as text or after
 * parsing it as JSON. The last test fills a pipe so that a second thread blocks in write(),
 * interrupts it with a signal, then drains the pipe and looks for the thread's bytes behind the
 * filler.
 */
#include "platform/crashreport/SignalSafe.h"

#include "common/testing/WaitFor.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace crashreport {
namespace {

// What `write` puts out on a descriptor.
QByteArray written(const std::function<void(int)>& write)
{
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    write(ends[1]);
    // read() reports the end only once no write end is open. The callback has already returned
    // here, so its whole output must fit in the pipe's buffer or it would block for good.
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

std::atomic<bool> interrupted{false};

void noteInterruption(int)
{
    interrupted.store(true);
}

// Whether thread `tid` of this process waits inside write().
bool blockedInWrite(pid_t tid)
{
    QFile syscall(QStringLiteral("/proc/self/task/%1/syscall").arg(tid));
    return syscall.open(QIODevice::ReadOnly) && syscall.readAll().split(' ').value(0).toLong() == SYS_write;
}

// A signal that interrupts a write before its first byte: the write is tried again, and the
// bytes arrive once the reader makes room.
TEST(SignalSafe, AWriteInterruptedBySignalIsTriedAgain)
{
    // The flags stay zero, without SA_RESTART, so the kernel makes the interrupted write() fail
    // with EINTR instead of resuming it unseen.
    struct sigaction action = {};
    action.sa_handler = &noteInterruption;
    sigemptyset(&action.sa_mask);
    struct sigaction previous = {};
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
    const QByteArray page(4096, 'p');
    std::size_t filled = 0;
    // Non-blocking writes stop with an error once no whole page fits; the single bytes below then
    // use up what room is left.
    for (ssize_t put; (put = write(ends[1], page.constData(), page.size())) > 0;)
        filled += static_cast<std::size_t>(put);
    for (ssize_t put; (put = write(ends[1], "p", 1)) > 0;)
        filled += static_cast<std::size_t>(put);
    // Clears O_NONBLOCK, so that the thread's write waits instead of failing at once.
    ASSERT_EQ(fcntl(ends[1], F_SETFL, 0), 0);

    std::atomic<pid_t> writer{0};
    bool written = false;
    std::thread thread([&] {
        writer.store(static_cast<pid_t>(syscall(SYS_gettid)));
        written = signalsafe::writeAll(ends[1], "last", 4);
    });
    // The signal must find the thread already inside write(). A failed wait must not return early,
    // because destroying a joinable std::thread ends the process.
    EXPECT_TRUE(common::testing::waitWithoutEvents([&] { return writer.load() != 0 && blockedInWrite(writer.load()); }));
    pthread_kill(thread.native_handle(), SIGUSR1);
    // Draining before the handler has run could let the write finish without an interruption.
    EXPECT_TRUE(common::testing::waitWithoutEvents([] { return interrupted.load(); }));
    // Room for the write, which then ends.
    char buffer[4096];
    // Reads no more than the filler, so that "last" stays in the pipe for the read after the join.
    for (ssize_t got; filled > 0 && (got = read(ends[0], buffer, std::min(sizeof(buffer), filled))) > 0;)
        filled -= static_cast<std::size_t>(got);
    thread.join();
    const ssize_t got = read(ends[0], buffer, sizeof(buffer));
    close(ends[0]);
    close(ends[1]);
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_TRUE(written);
    EXPECT_EQ(QByteArray(buffer, static_cast<int>(std::max<ssize_t>(got, 0))), "last");
}

} // namespace
} // namespace crashreport
