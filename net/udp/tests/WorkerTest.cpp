/*
 * Drives Worker directly on the test's own thread, so its reads, counter reports and watchdog run
 * only while the test runs events or calls the worker itself. startedWorker() fills in the
 * settings, initializes the worker and starts it on loopback; the tests then attach signal spies
 * and exchange datagrams with plain QUdpSocket peers. waitFor() waits for something to happen,
 * while runQueued() lets pending calls finish so that a test can see their effect or check that
 * there was none. One test holds events back altogether, to have two datagrams queued before a
 * single read pass.
 */
#include "net/udp/Worker.h"

#include "net/udp/tests/UdpTestSupport.h"

#include "common/testing/MallocCounter.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using netudp::SharedDatagram;
using netudp::Worker;
using netudp::WorkerSettings;
using netudp::testing::freeUdpPort;
using netudp::testing::LogCapture;
using netudp::testing::payloadOf;
using netudp::testing::runQueued;
using netudp::testing::waitFor;

// The retry test inspects the armed watchdog before it fires and then waits for it, so the period
// has to leave room for both.
constexpr qulonglong WATCHDOG_MS = 1000;

// One row of settings, with the number of QUdpSocket children the worker should then have.
struct Binding {
    const char* name;
    bool inputEnabled;
    bool separateRxTxSockets;
    bool fixedTxPort;
    int sockets;
};

void PrintTo(const Binding& b, std::ostream* out) { *out << b.name; }

// The settings must be in place before onStart(), which tries to bind before it returns, so
// callers can check isBounded() straight away. A port of 0 leaves the choice to the system.
std::unique_ptr<Worker> startedWorker(quint16 rxPort, quint16 txPort, bool inputEnabled, bool separate = false)
{
    WorkerSettings settings;
    settings.watchdogTimeout = WATCHDOG_MS;
    settings.rxAddress = QStringLiteral("127.0.0.1");
    settings.rxPort = rxPort;
    settings.txPort = txPort;
    settings.separateRxTxSockets = separate;
    settings.inputEnabled = inputEnabled;
    auto worker = std::make_unique<Worker>();
    worker->initialize(settings);
    worker->onStart();
    return worker;
}

// Found by object name among the worker's children; null means that no retry is armed.
QTimer* watchdogOf(const Worker& worker) { return worker.findChild<QTimer*>(QStringLiteral("watchdog")); }

class WorkerBinding : public testing::TestWithParam<Binding> { };

TEST_P(WorkerBinding, GivesTheExpectedSocketsAndPorts)
{
    const auto& b = GetParam();
    const quint16 rxPort = freeUdpPort();
    const quint16 txPort = b.fixedTxPort ? freeUdpPort() : 0;
    auto worker = startedWorker(rxPort, txPort, b.inputEnabled, b.separateRxTxSockets);
    ASSERT_TRUE(worker->isBounded());

    const auto sockets = worker->findChildren<QUdpSocket*>();
    ASSERT_EQ(sockets.size(), b.sockets);
    // With one socket this is also the one that sends, and it exists even when input is disabled.
    auto* receiving = worker->rxSocket();
    ASSERT_NE(receiving, nullptr);
    if (b.inputEnabled) {
        EXPECT_EQ(receiving->localPort(), rxPort);
    }
    if (b.sockets == 2) {
        // No order is assumed between the two children: the main socket is the one that rxSocket()
        // does not return.
        auto* main = sockets[0] == receiving ? sockets[1] : sockets[0];
        if (b.fixedTxPort)
            EXPECT_EQ(main->localPort(), txPort);
        else
            EXPECT_NE(main->localPort(), 0);
    }
    if (!b.inputEnabled) {
        EXPECT_NE(receiving->localPort(), 0) << "the system picks the tx port";
        EXPECT_NE(receiving->localPort(), rxPort);
    }

    QSignalSpy received(worker.get(), &Worker::datagramReceived);
    QUdpSocket peer;
    // Sent to whatever port the socket really has, so that the send-only rows get a datagram as
    // well.
    peer.writeDatagram("ping", QHostAddress::LocalHost, receiving->localPort());
    if (b.inputEnabled) {
        ASSERT_TRUE(waitFor([&] { return received.count() == 1; }));
        const auto datagram = received.at(0).at(0).value<SharedDatagram>();
        EXPECT_EQ(payloadOf(datagram), QByteArray("ping"));
        // The peer was never bound by hand; its first write gave it the port compared here.
        EXPECT_EQ(datagram->senderPort, peer.localPort());
        EXPECT_EQ(datagram->senderAddress, QStringLiteral("127.0.0.1"));
    } else {
        // The datagram reached the socket, and the worker's events ran meanwhile: it stays unread.
        ASSERT_TRUE(waitFor([&] { return receiving->hasPendingDatagrams(); }));
        runQueued();
        EXPECT_EQ(received.count(), 0);
        EXPECT_TRUE(receiving->hasPendingDatagrams());
    }
}

// A fixed tx port makes two sockets even with the separate flag off, while without input there is
// one socket even with the flag on.
INSTANTIATE_TEST_SUITE_P(, WorkerBinding,
    testing::Values(Binding { "oneSocket", true, false, false, 1 }, Binding { "txPortMakesTwo", true, false, true, 2 },
        Binding { "separateMakesTwo", true, true, false, 2 }, Binding { "sendOnly", false, false, false, 1 },
        Binding { "sendOnlySeparate", false, true, false, 1 }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Worker, StartTwiceAndStopTwiceChangeNothing)
{
    LogCapture log;
    auto worker = startedWorker(freeUdpPort(), 0, true);
    auto* const socket = worker->rxSocket();
    worker->onStart();
    EXPECT_TRUE(log.contains("Can't start udp socket worker because socket is already valid"));
    // The second start must keep the very same socket, not close it and bind another.
    EXPECT_EQ(worker->rxSocket(), socket);
    // Attached after both starts, so the one change it records is the stop. The second stop below
    // only logs.
    QSignalSpy bounded(worker.get(), &Worker::isBoundedChanged);
    worker->onStop();
    EXPECT_EQ(worker->rxSocket(), nullptr);
    ASSERT_EQ(bounded.count(), 1);
    EXPECT_FALSE(bounded.at(0).at(0).toBool());
    worker->onStop();
    EXPECT_TRUE(log.contains("Can't stop udp socket worker because socket isn't valid"));
}

TEST(Worker, SeparateFlagFollowsTheTxPort)
{
    WorkerSettings settings;
    settings.txPort = 4000;
    Worker worker;
    worker.initialize(settings);
    // The tx port of 4000 outweighs the flag: the answer below is true although false was set
    // here. The worker is never started, so nothing is bound.
    worker.setSeparateRxTxSockets(false);
    EXPECT_TRUE(worker.separateRxTxSocketsChanged());
}

TEST(Worker, BindOnATakenPortRetriesAfterTheWatchdogPeriod)
{
    const quint16 port = freeUdpPort();
    auto blocker = std::make_unique<QUdpSocket>();
    // DontShareAddress is what makes the worker's bind fail; a port bound for sharing would be
    // shared instead.
    ASSERT_TRUE(blocker->bind(QHostAddress::LocalHost, port, QAbstractSocket::DontShareAddress));

    LogCapture log;
    auto worker = startedWorker(port, 0, true);
    EXPECT_FALSE(worker->isBounded());
    EXPECT_TRUE(log.contains("Fail to bind to 127.0.0.1:"));
    // Attached after the failed start, so the two changes counted below are the stop at arming and
    // the bind by the retry.
    QSignalSpy bounded(worker.get(), &Worker::isBoundedChanged);

    // The failure arms the watchdog on a later turn of the event loop; the retry waits a period.
    EXPECT_EQ(watchdogOf(*worker), nullptr);
    runQueued();
    auto* watchdog = watchdogOf(*worker);
    ASSERT_NE(watchdog, nullptr);
    EXPECT_TRUE(watchdog->isActive());
    EXPECT_EQ(watchdog->interval(), int(WATCHDOG_MS));
    EXPECT_EQ(worker->rxSocket(), nullptr) << "stopped while the retry waits";

    // Frees the port while the watchdog is still counting, so the first retry finds it available.
    blocker.reset();
    ASSERT_TRUE(waitFor([&] { return worker->isBounded(); }));
    EXPECT_EQ(bounded.count(), 2) << "stopped by the arming, bound again by the retry";
    EXPECT_EQ(worker->rxSocket()->localPort(), port);
    // Lets whatever the retry queued finish before checking that no timer is left.
    runQueued();
    EXPECT_EQ(watchdogOf(*worker), nullptr) << "the watchdog fires once";
}

// A second program on this machine binding the same port shares it without an error: the
// worker says which port it shares, and a port it is free to take goes unremarked.
TEST(Worker, APortAnotherProgramHoldsIsSaidShared)
{
    const quint16 port = freeUdpPort();
    {
        // The block destroys this worker and so releases the port before the sockets below bind
        // it. It also keeps its log apart from the one checked at the end.
        LogCapture log;
        auto alone = startedWorker(port, 0, true);
        ASSERT_TRUE(alone->isBounded());
        EXPECT_FALSE(log.contains("is already bound")) << "a free port is simply taken";
    }
    QUdpSocket first;
    // Both sides have to allow sharing for a second bind to succeed, hence these flags on the
    // sockets that come first.
    ASSERT_TRUE(first.bind(QHostAddress::LocalHost, port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    const quint16 txPort = freeUdpPort();
    QUdpSocket firstTx;
    // The tx port is held on Any and the rx port on loopback, matching the address that each
    // expected message names.
    ASSERT_TRUE(firstTx.bind(QHostAddress::Any, txPort, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));

    LogCapture log;
    auto second = startedWorker(port, txPort, true, true);
    EXPECT_TRUE(second->isBounded());
    EXPECT_TRUE(log.contains(QStringLiteral("Port %1 on 127.0.0.1 is already bound by another socket of this machine: it is shared")
                                 .arg(port).toStdString()));
    EXPECT_TRUE(log.contains(QStringLiteral("Port %1 on Any is already bound").arg(txPort).toStdString()));
}

TEST(Worker, CountersReportPerPeriodAndStartAgainFromZero)
{
    const quint16 port = freeUdpPort();
    auto worker = startedWorker(port, 0, true);
    // No events have run since the start, so the spies cannot have missed a report.
    QSignalSpy rxBytes(worker.get(), &Worker::rxBytesCounterChanged);
    QSignalSpy rxPackets(worker.get(), &Worker::rxPacketsCounterChanged);
    QSignalSpy datagrams(worker.get(), &Worker::datagramReceived);
    QUdpSocket peer;
    for (int i = 0; i < 3; ++i)
        peer.writeDatagram(QByteArray(100, 'x'), QHostAddress::LocalHost, port);
    ASSERT_TRUE(waitFor([&] { return datagrams.count() == 3; }));
    // The first report holds 3 x 100 = 300 bytes in 3 packets. A second one comes although nothing
    // arrived since, and it must say 0.
    ASSERT_TRUE(waitFor([&] { return rxBytes.count() >= 2; }));
    EXPECT_EQ(rxBytes.at(0).at(0).toULongLong(), 300u);
    EXPECT_EQ(rxPackets.at(0).at(0).toULongLong(), 3u);
    EXPECT_EQ(rxBytes.at(1).at(0).toULongLong(), 0u) << "each report starts again from zero";
    EXPECT_EQ(rxPackets.at(1).at(0).toULongLong(), 0u);
}

TEST(Worker, EmptyDatagramIsCountedAndTheLoopGoesOnDraining)
{
    const quint16 port = freeUdpPort();
    auto worker = startedWorker(port, 0, true);
    QSignalSpy datagrams(worker.get(), &Worker::datagramReceived);
    QSignalSpy invalid(worker.get(), &Worker::rxInvalidPacketsCounterChanged);
    // Taken before sending, so that the system's queue can be watched from outside Qt.
    const auto descriptor = worker->rxSocket()->socketDescriptor();
    QUdpSocket peer;
    // Both datagrams queued before the worker runs any event: each arrival grows the queue.
    for (const QByteArray& payload : { QByteArray(), QByteArray("after") }) {
        // Even a datagram without payload takes up memory in the queue, so growth past this value
        // shows that it arrived.
        const auto before = netudp::testing::queuedMemory(descriptor);
        peer.writeDatagram(payload, QHostAddress::LocalHost, port);
        // waitFor() would run events and let the worker read the first datagram before the second
        // was queued.
        ASSERT_TRUE(common::testing::waitWithoutEvents(
            [&] { return netudp::testing::queuedMemory(descriptor) > before; }));
    }

    // One pass of the read loop must reach the datagram behind the empty one.
    worker->readPendingDatagrams();
    // Checked without waiting, since the hand-over happens inside the call above.
    ASSERT_EQ(datagrams.count(), 1);
    EXPECT_EQ(payloadOf(datagrams.at(0).at(0).value<SharedDatagram>()), QByteArray("after"));
    EXPECT_TRUE(worker->isBounded());
    // The invalid packet is counted during the read but reported later, so this one needs events.
    ASSERT_TRUE(waitFor([&] { return invalid.count() >= 1; }));
    EXPECT_EQ(invalid.at(0).at(0).toULongLong(), 1u);
}

// Reads after the first of each pass bypass Qt; the socket must still announce later datagrams.
TEST(Worker, KeepsReceivingAcrossReadPassesWithTheirAddressing)
{
    const quint16 port = freeUdpPort();
    auto worker = startedWorker(port, 0, true);
    QSignalSpy datagrams(worker.get(), &Worker::datagramReceived);
    QSignalSpy passes(worker.get(), &Worker::readPassEnded);
    bool readingSeen = true;
    // Connected directly, the lambda runs during the emit and so asks isReading() at the moment of
    // the hand-over. One false answer is enough to keep readingSeen false.
    QObject::connect(worker.get(), &Worker::datagramReceived,
        [&readingSeen, &worker] { readingSeen = readingSeen && worker->isReading(); });
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // Runs on across the passes, so the nine payloads are "0" to "8" and their order can be
    // checked at the end.
    int sent = 0;
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < 3; ++i) {
            QNetworkDatagram datagram(QByteArray::number(sent++), QHostAddress(QHostAddress::LocalHost), port);
            // An explicit limit, so that the ttl read back below must have come with the datagram.
            datagram.setHopLimit(9);
            peer.writeDatagram(datagram);
        }
        // Each group must arrive before the next is sent, which forces a new pass. A group may
        // still take more than one, hence "at least 3" below.
        ASSERT_TRUE(waitFor([&] { return datagrams.count() == sent; })) << "pass " << pass;
    }
    EXPECT_TRUE(readingSeen) << "datagrams are handed over inside a read pass";
    EXPECT_GE(passes.count(), 3) << "each pass ends with readPassEnded";
    for (int i = 0; i < sent; ++i) {
        // All nine are compared in every field, so the first read of a pass and the later ones
        // must fill a datagram alike.
        const auto datagram = datagrams.at(i).at(0).value<SharedDatagram>();
        EXPECT_EQ(payloadOf(datagram), QByteArray::number(i));
        EXPECT_EQ(datagram->senderAddress, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(datagram->senderPort, peer.localPort());
        EXPECT_EQ(datagram->destinationAddress, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(datagram->destinationPort, port);
        EXPECT_EQ(datagram->ttl, 9);
    }
}

// Accepts only packets that begin with 'O'. The base check runs first, so buffer[0] is read only
// for a packet that it let through.
class RejectingWorker : public Worker {
protected:
    bool isPacketValid(const std::uint8_t* buffer, std::size_t length) const override
    {
        return Worker::isPacketValid(buffer, length) && buffer[0] == 'O';
    }
};

TEST(Worker, RejectedPacketIsCountedWithoutStopping)
{
    const quint16 port = freeUdpPort();
    WorkerSettings settings;
    settings.rxAddress = QStringLiteral("127.0.0.1");
    settings.rxPort = port;
    settings.inputEnabled = true;
    // Set up by hand because startedWorker() creates a plain Worker.
    RejectingWorker worker;
    worker.initialize(settings);
    worker.onStart();
    QSignalSpy datagrams(&worker, &Worker::datagramReceived);
    QSignalSpy invalid(&worker, &Worker::rxInvalidPacketsCounterChanged);
    QUdpSocket peer;
    // The rejected packet goes first, so the arrival of "OK" shows that reading went on after it.
    peer.writeDatagram("bad", QHostAddress::LocalHost, port);
    peer.writeDatagram("OK", QHostAddress::LocalHost, port);
    ASSERT_TRUE(waitFor([&] { return datagrams.count() == 1; }));
    ASSERT_TRUE(waitFor([&] { return invalid.count() >= 1; }));
    EXPECT_EQ(invalid.at(0).at(0).toULongLong(), 1u);
    EXPECT_TRUE(worker.isBounded());
}

TEST(Worker, BadSendsAreRefusedWithoutStoppingReception)
{
    const quint16 port = freeUdpPort();
    auto worker = startedWorker(port, 0, true);
    // Attached while the worker is bound, so a stop or a new bind caused by the bad sends would be
    // counted.
    QSignalSpy bounded(worker.get(), &Worker::isBoundedChanged);
    QSignalSpy datagrams(worker.get(), &Worker::datagramReceived);
    LogCapture log;

    auto notAnAddress = worker->makeDatagram(4);
    notAnAddress->destinationAddress = QStringLiteral("not.an.address");
    notAnAddress->destinationPort = port;
    worker->onSendDatagram(notAnAddress);
    EXPECT_TRUE(log.contains("isn't an ip address"));

    // One byte over the limit; the warning must name the limit itself, 65507.
    auto tooLong = worker->makeDatagram(Worker::MAX_SEND_LENGTH + 1);
    tooLong->destinationAddress = QStringLiteral("127.0.0.1");
    tooLong->destinationPort = port;
    worker->onSendDatagram(tooLong);
    EXPECT_TRUE(log.contains("65507"));

    // A restart would be armed by a queued call: once the queue has run, none was.
    runQueued();
    EXPECT_EQ(watchdogOf(*worker), nullptr);
    EXPECT_EQ(bounded.count(), 0);
    EXPECT_TRUE(worker->isBounded());
    // Staying bound is not enough: a datagram must still come through after both refusals.
    QUdpSocket peer;
    peer.writeDatagram("still", QHostAddress::LocalHost, port);
    ASSERT_TRUE(waitFor([&] { return datagrams.count() == 1; }));
}

TEST(Worker, SendsUnicastWithAndWithoutHopLimit)
{
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    auto worker = startedWorker(0, 0, false);
    QSignalSpy txPackets(worker.get(), &Worker::txPacketsCounterChanged);
    // A ttl of 0 leaves the hop limit to the system, while 3 must travel with the datagram.
    for (const std::uint8_t ttl : { std::uint8_t(0), std::uint8_t(3) }) {
        auto datagram = worker->makeDatagram(2);
        datagram->buffer()[0] = 'h';
        datagram->buffer()[1] = 'i';
        datagram->destinationAddress = QStringLiteral("127.0.0.1");
        datagram->destinationPort = peer.localPort();
        datagram->ttl = ttl;
        worker->onSendDatagram(datagram);
    }
    // In the order sent: -1 stands for the datagram without a ttl, whose hop limit is not
    // compared.
    for (const int hopLimit : { -1, 3 }) {
        ASSERT_TRUE(waitFor([&] { return peer.hasPendingDatagrams(); }));
        const auto received = peer.receiveDatagram();
        EXPECT_EQ(received.data(), QByteArray("hi"));
        if (hopLimit > 0) {
            EXPECT_EQ(received.hopLimit(), hopLimit);
        }
    }
    // Both sends happened before any event ran, so the first report counts the two together.
    ASSERT_TRUE(waitFor([&] { return txPackets.count() >= 1; }));
    EXPECT_EQ(txPackets.at(0).at(0).toULongLong(), 2u);
}

// Qt's writeDatagram makes a sender address per datagram and the destination text was parsed
// per send: a steady stream to one destination must allocate nothing.
TEST(Worker, SteadySendsToOneDestinationAllocateNothing)
{
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    auto worker = startedWorker(0, 0, false);
    // All ten are built ahead, so that the allocations for buffers and address texts stay out of
    // the count.
    std::vector<SharedDatagram> datagrams;
    for (int i = 0; i < 10; ++i) {
        auto datagram = worker->makeDatagram(1);
        datagram->buffer()[0] = std::uint8_t('0' + i);
        datagram->destinationAddress = QStringLiteral("127.0.0.1");
        datagram->destinationPort = peer.localPort();
        datagrams.push_back(datagram);
    }
    // The first send may allocate to prepare the destination. The nine that follow go to the same
    // address and port and must not.
    worker->onSendDatagram(datagrams.front());
    std::size_t allocations = 0;
    {
        const common::testing::MallocCounter counter;
        for (std::size_t i = 1; i < datagrams.size(); ++i)
            worker->onSendDatagram(datagrams[i]);
        allocations = counter.allocations();
    }
    EXPECT_EQ(allocations, 0u);
    // Reading back '0' to '9' in order shows that the sends counted above really went out.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(waitFor([&] { return peer.hasPendingDatagrams(); }));
        EXPECT_EQ(peer.receiveDatagram().data(), QByteArray(1, char('0' + i)));
    }
}

TEST(Worker, SocketStateNames)
{
    EXPECT_EQ(Worker::socketStateToString(QAbstractSocket::BoundState), QStringLiteral("BoundState"));
}

} // namespace
