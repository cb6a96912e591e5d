// Our endpoint against OSC implementations that are not ours: liblo's oscsend and oscdump, and
// Wireshark's OSC dissector reading a capture file the test writes.
#include "EndpointSupport.h"
#include "OscSamples.h"
#include "PcapFile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tesmir;
using namespace tesmir::testing;
using common::testing::waitFor;

namespace {

// tshark loads every dissector at start: slow on a busy machine.
constexpr int PROCESS_CAP_MS = 180000;

// An argument with a type and no "value" entry. It serves tags such as T, which carry no data in
// the datagram.
QVariantMap tagOnly(const char* type) { return { { QStringLiteral("type"), QString::fromLatin1(type) } }; }

QVariantMap message(const QString& address, const QVariantList& args)
{
    return { { QStringLiteral("address"), address }, { QStringLiteral("args"), args } };
}

// Use it directly in a test body: GTEST_SKIP returns from the function it stands in, so from a
// helper it would leave only the helper. Both arguments must be string literals, since they are
// joined with the neighbouring text when compiled.
#define REQUIRE_TOOL(name, package)                                                                          \
    if (QStandardPaths::findExecutable(QStringLiteral(name)).isEmpty())                                     \
        GTEST_SKIP() << name " is not installed (scripts/setup installs " package ")";

// What a program prints, once it has ended within the cap.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function returns
    // a string. After a timeout or a bad exit code the caller still gets what was printed, and its
    // own comparison runs too.
    EXPECT_TRUE(process.waitForFinished(PROCESS_CAP_MS)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(IndependentPeers, OscsendToOurEndpoint)
{
    REQUIRE_TOOL("oscsend", "liblo-tools");
    LogCapture log;
    auto endpoint = boundEndpoint();
    // Created after boundEndpoint() has seen its last marker, so the probes are not recorded and
    // the first entry is oscsend's message.
    QSignalSpy received(endpoint.get(), &OscUdpServer::received);
    run(QStringLiteral("oscsend"),
        { LOOPBACK, QString::number(endpoint->rxPort()), QStringLiteral("/peer/in"), QStringLiteral("ihfsTFNI"),
            QStringLiteral("7"), QStringLiteral("99"), QStringLiteral("1.5"), QStringLiteral("hello") });
    ASSERT_TRUE(waitFor([&] { return !received.isEmpty(); }));
    // The 64-bit integer is stepped over.
    const auto expected = message(QStringLiteral("/peer/in"),
        { arg("i", 7), arg("f", 1.5f), arg("s", QStringLiteral("hello")), arg("T", true), arg("F", false),
            arg("N", 0), arg("I", QVariant()) });
    // The h argument leaves no gap: f follows i directly. That 1.5 and hello still read correctly
    // shows that the reader moved past the whole 64-bit value.
    EXPECT_EQ(describe(received.first().first()), describe(expected));
    EXPECT_TRUE(log.contains("Unknown tag h"));
}

TEST(IndependentPeers, OurDatagramsReachOscdump)
{
    REQUIRE_TOOL("oscdump", "liblo-tools");
    // The temporary peer binds to a port the system picks and closes at the end of this statement,
    // which frees the number for oscdump to bind.
    const quint16 port = Peer().port();
    QProcess dump;
    // With -L oscdump flushes its output line by line even into a pipe. Without it the text could
    // stay in its buffer and the waits below would see nothing.
    dump.start(QStringLiteral("oscdump"), { QStringLiteral("-L"), QString::number(port) });
    ASSERT_TRUE(dump.waitForStarted(PROCESS_CAP_MS));
    OscUdpServer endpoint;
    endpoint.setTxAddress(LOOPBACK);
    endpoint.setTxPort(port);

    // oscdump says nothing when it is ready: a probe goes out until one comes back.
    QString output;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { endpoint.send({ message(QStringLiteral("/probe"), {}) }); });
    probe.start(50);
    ASSERT_TRUE(waitFor([&] {
        // Output is collected across calls, because one read may return only part of a line. The
        // same string is extended after the probes end.
        output += QString::fromUtf8(dump.readAllStandardOutput());
        return output.contains(QStringLiteral("/probe"));
    }, PROCESS_CAP_MS));
    probe.stop();

    ASSERT_TRUE(endpoint.send({ allTagsMessage() }));
    // In the blob, 3b is the byte count; the zero byte is printed as 00, without the 0x of the
    // other two.
    const QString expected = QStringLiteral("/all/tags fisbTFIN 1.500000 -7 \"héllo\" [3b 00 0xff 0x80] #T #F Infinitum Nil");
    const bool seen = waitFor([&] {
        output += QString::fromUtf8(dump.readAllStandardOutput());
        return output.contains(QStringLiteral("/all/tags"));
    });
    // oscdump keeps running until it is stopped. It is ended before the assertion on `seen`, since
    // a failed ASSERT leaves the test at once.
    dump.kill();
    dump.waitForFinished(PROCESS_CAP_MS);
    ASSERT_TRUE(seen) << output.toStdString();
    const auto lines = output.split(QLatin1Char('\n'));
    // Dereferencing the result needs a match, which the assertion on `seen` guarantees. The search
    // is by address because probe lines come before this one.
    const auto line = *std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("/all/tags"); });
    // Each line starts with the time of arrival.
    EXPECT_EQ(line.section(QLatin1Char(' '), 1), expected);
}

TEST(IndependentPeers, WiresharkDecodesOurDatagrams)
{
    REQUIRE_TOOL("tshark", "tshark");
    // Bound before anything is sent, so both datagrams wait in its socket until the loop below
    // takes them out.
    Peer capture;
    OscUdpServer endpoint;
    endpoint.setTxAddress(LOOPBACK);
    endpoint.setTxPort(capture.port());
    ASSERT_TRUE(endpoint.send({ message(QStringLiteral("/shark/a"),
        { arg("i", 7), arg("f", 1.5), arg("s", QStringLiteral("text")) }) }));
    ASSERT_TRUE(endpoint.send({ message(QStringLiteral("/shark/b"),
        { arg("b", QVariantList { 1, 2, 3 }), tagOnly("T"), arg("i", -2) }) }));
    PcapFile pcap;
    for (int i = 0; i < 2; ++i) {
        const auto datagram = capture.next();
        const auto payload = datagram.data();
        // next() gives an empty datagram when its wait runs out, so a lost message fails here and
        // not as a confusing difference in tshark's output.
        ASSERT_FALSE(payload.isEmpty());
        pcap.addUdp(Bytes(payload.begin(), payload.end()), quint16(datagram.senderPort()), capture.port());
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("osc.pcap"));
    ASSERT_TRUE(pcap.save(file));

    // The port is an arbitrary one, so tshark cannot tell the protocol from it; the osc_udp
    // heuristic recognises OSC by its content.
    const auto output = run(QStringLiteral("tshark"),
        { QStringLiteral("-r"), file, QStringLiteral("--enable-heuristic"), QStringLiteral("osc_udp"),
            QStringLiteral("-T"), QStringLiteral("fields"), QStringLiteral("-E"), QStringLiteral("separator=|"),
            QStringLiteral("-e"), QStringLiteral("osc.message.header.path"), QStringLiteral("-e"),
            QStringLiteral("osc.message.header.format"), QStringLiteral("-e"), QStringLiteral("osc.message.int32"),
            QStringLiteral("-e"), QStringLiteral("osc.message.float"), QStringLiteral("-e"),
            QStringLiteral("osc.message.string"), QStringLiteral("-e"), QStringLiteral("osc.message.blob.size") });
    // Columns follow the order of the -e options, and a field the message lacks stays empty. For
    // /shark/b that gives the int -2, no float, no string and a blob size of 3; T shows only in
    // the format column.
    EXPECT_EQ(output.toStdString(), "/shark/a|,ifs|7|1.5|text|\n/shark/b|,bTi|-2|||3\n");
}

} // namespace
