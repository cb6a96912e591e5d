/*
 * Tests Socket through the ways it is used: from C++, from QML and from a script engine, with
 * loopback traffic on ports picked at run time. Tests that need traffic start the socket, wait
 * until it reports itself bound, send from a plain QUdpSocket and wait again for the signal.
 * ScriptedSocket records what the socket passes on to its worker, and SocketDelivery repeats one
 * load with and without a worker thread. StuckSocket and StuckWorker share three atomic flags,
 * through which a test holds the worker thread busy while stop() runs. The moc file is included at
 * the end because StuckWorker declares Q_OBJECT in a source file.
 */
#include "net/udp/InterfacesProviderSingleton.h"
#include "net/udp/NetUdp.h"
#include "net/udp/Socket.h"
#include "net/udp/Version.h"

#include "net/udp/tests/UdpTestSupport.h"

#include "common/testing/ParamNames.h"
#include "common/testing/ScriptAccess.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

using netudp::SharedDatagram;
using netudp::Socket;
using netudp::Worker;
using netudp::testing::freeUdpPort;
using netudp::testing::LogCapture;
using netudp::testing::payloadOf;
using netudp::testing::waitFor;

TEST(Socket, FreshSocketDefaultsAndQmlResets)
{
    QQmlEngine engine;
    netudp::registerQmlTypes(nullptr, 1, 0);
    QQmlComponent component(&engine);
    // Qt 5's QML compiler takes no ushort or qulonglong literals; script assignments convert.
    component.setData("import QtQml 2.12\nimport NetUdp 1.0\nSocket { inputEnabled: false; multicastLoopback: true;"
                      " rxAddress: \"127.0.0.1\"; Component.onCompleted: { rxPort = 12; watchdogPeriod = 7 } }",
        QUrl());
    // The caller owns what create() returns. The pointer is declared after the engine, so the
    // object is destroyed first.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* socket = qobject_cast<Socket*>(object.get());
    ASSERT_NE(socket, nullptr);
    // Component.onCompleted has run by the time create() returns, so the script's assignments can
    // be read at once.
    EXPECT_EQ(socket->rxPort(), 12);
    EXPECT_EQ(socket->watchdogPeriod(), 7u);
    // Each of these properties was moved off its default above. One without a reset function would
    // keep that value and fail in the loop below.
    for (const char* name : { "rxPort", "watchdogPeriod", "inputEnabled", "multicastLoopback", "rxAddress" })
        socket->metaObject()->property(socket->metaObject()->indexOfProperty(name)).reset(socket);

    // The reset socket and a new one go through the same checks, so reset must lead to the values
    // that construction gives.
    Socket fresh;
    for (const auto* s : { static_cast<const Socket*>(socket), static_cast<const Socket*>(&fresh) }) {
        EXPECT_FALSE(s->isRunning());
        EXPECT_FALSE(s->isBounded());
        EXPECT_EQ(s->watchdogPeriod(), 5000u);
        EXPECT_TRUE(s->inputEnabled());
        EXPECT_TRUE(s->rxAddress().isEmpty());
        EXPECT_EQ(s->rxPort(), 0);
        EXPECT_FALSE(s->multicastLoopback());
        EXPECT_EQ(s->rxBytesTotal(), 0u);
    }
    EXPECT_EQ(netudp::Version::version()->readable(), QStringLiteral("2.0.3.0x00bd8053"));
}

TEST(Socket, StartStopRestartAndWorkerThreadName)
{
    LogCapture warnings;
    Socket socket;
    socket.setObjectName(QStringLiteral("Probe"));
    socket.setRxAddress(QStringLiteral("127.0.0.1"));
    // Stopping a socket that was never started returns false, and so does starting one that
    // already runs; the second start leaves the first in place.
    EXPECT_FALSE(socket.stop());
    ASSERT_TRUE(socket.start(freeUdpPort()));
    EXPECT_FALSE(socket.start());
    EXPECT_TRUE(warnings.contains("Can't start socket that is already running"));
    ASSERT_TRUE(waitFor([&] { return socket.isBounded(); }));

    // The socket stays running across the switch to a thread, but its bound state has to be waited
    // for again.
    socket.setUseWorkerThread(true);
    EXPECT_TRUE(socket.isRunning());
    ASSERT_TRUE(waitFor([&] { return socket.isBounded(); }));
    // The thread is a child of the socket and takes its name from the socket's objectName: "Probe"
    // gives "Probe Worker".
    const auto workers = socket.findChildren<QThread*>();
    ASSERT_EQ(workers.size(), 1);
    EXPECT_EQ(workers.front()->objectName(), QStringLiteral("Probe Worker"));

    EXPECT_TRUE(socket.stop());
    // There is no wait here: both states must already be false when stop() returns.
    EXPECT_FALSE(socket.isBounded());
    EXPECT_FALSE(socket.isRunning());
    EXPECT_TRUE(socket.restart());
    EXPECT_TRUE(waitFor([&] { return socket.isBounded(); }));
    socket.stop();
}

TEST(Socket, CountersAccumulateAndClear)
{
    Socket socket;
    // The worker's reports are fed in by hand, so no socket has to run. The rate takes the latest
    // report and the total adds them up: 100 then 50 gives 50 and 150.
    socket.onWorkerRxPerSecondsChanged(100);
    socket.onWorkerRxPerSecondsChanged(50);
    socket.onWorkerRxInvalidPacketsCounterChanged(2);
    EXPECT_EQ(socket.rxBytesPerSeconds(), 50u);
    EXPECT_EQ(socket.rxBytesTotal(), 150u);
    socket.clearCounters();
    EXPECT_EQ(socket.rxBytesPerSeconds(), 0u);
    EXPECT_EQ(socket.rxBytesTotal(), 0u);
    // Clearing resets the rate and the byte total but leaves the count of invalid packets at 2.
    EXPECT_EQ(socket.rxInvalidPacketTotal(), 2u);
}

TEST(Socket, MulticastSetsKeepOrderAndRefuseNonGroups)
{
    Socket socket;
    QSignalSpy groups(&socket, &Socket::multicastGroupsChanged);
    EXPECT_TRUE(socket.joinMulticastGroup(QStringLiteral("239.1.2.3")));
    EXPECT_EQ(groups.count(), 1);
    // A duplicate, a unicast address and a text that is no address are each refused with false.
    EXPECT_FALSE(socket.joinMulticastGroup(QStringLiteral("239.1.2.3")));
    EXPECT_FALSE(socket.joinMulticastGroup(QStringLiteral("192.168.1.1")));
    EXPECT_FALSE(socket.joinMulticastGroup(QStringLiteral("nothing")));

    // This socket is never started; the signals meant for the worker are emitted all the same, so
    // the spies can count them.
    QSignalSpy leaves(&socket, &Socket::leaveMulticastGroupWorker);
    QSignalSpy joins(&socket, &Socket::joinMulticastGroupWorker);
    socket.setMulticastGroups({ QStringLiteral("239.1.2.3") });
    EXPECT_EQ(leaves.count(), 0) << "assigning the same list changes nothing";
    EXPECT_EQ(joins.count(), 0);
    // The list is given as 2, 1, 1 and reads back as 1, 2: sorted, with the duplicate dropped.
    socket.setMulticastGroups({ QStringLiteral("239.0.0.2"), QStringLiteral("239.0.0.1"), QStringLiteral("239.0.0.1") });
    EXPECT_EQ(socket.multicastGroups(), QStringList({ QStringLiteral("239.0.0.1"), QStringLiteral("239.0.0.2") }));

    // One group of three changed: only that one is left and only the new one joined.
    socket.setMulticastGroups({ QStringLiteral("239.0.0.1"), QStringLiteral("239.0.0.2"), QStringLiteral("239.0.0.3") });
    // The assignment just above emitted joins of its own, which must not count towards the next
    // one.
    leaves.clear();
    joins.clear();
    // Going from {1, 2, 3} to {4, 1, 3} leaves 2 and joins 4. Groups 1 and 3 stay joined although
    // their positions in the list differ.
    socket.setMulticastGroups({ QStringLiteral("239.0.0.4"), QStringLiteral("239.0.0.1"), QStringLiteral("239.0.0.3") });
    ASSERT_EQ(leaves.count(), 1);
    EXPECT_EQ(leaves.at(0).at(0).toString(), QStringLiteral("239.0.0.2"));
    ASSERT_EQ(joins.count(), 1);
    EXPECT_EQ(joins.at(0).at(0).toString(), QStringLiteral("239.0.0.4"));

    EXPECT_TRUE(socket.setMulticastListeningInterfaces({ QStringLiteral("b"), QStringLiteral("a") }));
    // The same names in another order are no change, hence false.
    EXPECT_FALSE(socket.setMulticastListeningInterfaces({ QStringLiteral("a"), QStringLiteral("b") }));
    EXPECT_EQ(socket.multicastListeningInterfaces(), QStringList({ QStringLiteral("a"), QStringLiteral("b") }));
}

// A socket driven from a script engine, as QML drives it.
class ScriptedSocket : public testing::Test {
protected:
    void SetUp() override
    {
        socket = new Socket;
        // newQObject would otherwise let the engine's garbage collector own this parentless object
        // and delete it, and TearDown() deletes it too.
        QQmlEngine::setObjectOwnership(socket, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("socket"), engine.newQObject(socket));
        // Sender and receiver are on the same thread, so the lambda runs during the emit and
        // `sent` is filled before sendDatagram returns to the script.
        QObject::connect(socket, &Socket::sendDatagramToWorker, socket,
            [this](const SharedDatagram& datagram) { sent.push_back(datagram); });
    }
    // Runs before the fixture's members are destroyed, so the connected lambda never outlives
    // `sent`.
    void TearDown() override { delete socket; }

    // The object is JavaScript source pasted into the call. A script exception fails the test
    // here, which keeps it apart from a plain refusal that returns false.
    bool send(const QString& object)
    {
        const auto result = engine.evaluate(QStringLiteral("socket.sendDatagram(%1)").arg(object));
        EXPECT_FALSE(result.isError()) << result.toString().toStdString();
        return result.toBool();
    }

    QJSEngine engine;
    Socket* socket = nullptr;
    std::vector<SharedDatagram> sent;
};

TEST_F(ScriptedSocket, ConvertsScriptValuesToDatagrams)
{
    socket->setRxAddress(QStringLiteral("127.0.0.1"));
    // A stopped socket refuses every send, so it has to run. The bind need not be awaited, because
    // only the hand-over to the worker is checked.
    ASSERT_TRUE(socket->start(freeUdpPort()));
    LogCapture warnings;

    // The bytes, port and ttl are compared only for accepted rows; a null warning means that none
    // is looked for.
    struct Case {
        const char* object;
        bool accepted;
        QByteArray bytes;
        quint16 port;
        quint8 ttl;
        const char* warning;
    };
    // Array elements keep their low eight bits: 322 - 256 is 66, or 'B', and -1 becomes 0xFF.
    // Strings go out as Latin-1, so U+00E9 is the single byte E9 and U+20AC, which Latin-1 lacks,
    // becomes '?'. A ttl of 300 does not fit and falls back to 0 with a warning, while a port of
    // 65536 refuses the whole datagram.
    const Case cases[] = {
        { "{address: '127.0.0.1', port: 9, data: [65, 322, -1]}", true, QByteArray("\x41\x42\xFF", 3), 9, 0, nullptr },
        { "{address: '127.0.0.1', port: 65535, data: 'AB', ttl: 7}", true, "AB", 65535, 7, nullptr },
        { "{address: '127.0.0.1', port: 0, data: 'A\\u00e9\\u20ac'}", true, "A\xE9?", 0, 0, nullptr },
        { "{address: '127.0.0.1', port: 9, data: 'x', ttl: 300}", true, "x", 9, 0, "'ttl' will be default to os" },
        { "{address: '127.0.0.1', port: 65536, data: 'x'}", false, {}, 0, 0, "'port' is out of bound" },
        { "{port: 9, data: 'x'}", false, {}, 0, 0, "no 'address' specified" },
        { "{address: '127.0.0.1', data: 'x'}", false, {}, 0, 0, "no 'port' specified" },
        { "{address: '127.0.0.1', port: 9}", false, {}, 0, 0, "no 'data' specified" },
        { "{address: '127.0.0.1', port: 9, data: 12}", false, {}, 0, 0, "unknown type" },
        { "{address: '127.0.0.1', port: 9, data: ''}", false, {}, 0, 0, "Fail to send null datagram" },
        { "{address: '127.0.0.1', port: 9, data: []}", false, {}, 0, 0, "Fail to send null datagram" },
        { "{address: '127.0.0.1', port: 9, data: {length: -1}}", false, {}, 0, 0, "unknown type" },
        { "{address: '127.0.0.1', port: 9, data: new Array(70000)}", false, {}, 0, 0, "65507" },
    };
    for (const auto& c : cases) {
        sent.clear();
        EXPECT_EQ(send(QString::fromLatin1(c.object)), c.accepted) << c.object;
        if (c.warning) {
            EXPECT_TRUE(warnings.contains(c.warning)) << c.object;
        }
        if (!c.accepted) {
            EXPECT_TRUE(sent.empty()) << c.object;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.object;
        EXPECT_EQ(payloadOf(sent.front()), c.bytes) << c.object;
        EXPECT_EQ(sent.front()->destinationPort, c.port) << c.object;
        EXPECT_EQ(sent.front()->ttl, c.ttl) << c.object;
    }
}

TEST_F(ScriptedSocket, RefusesOnAStoppedSocketAfterReadingTheObject)
{
    LogCapture warnings;
    // The object is complete and valid, so the refusal can only come from the socket's state.
    EXPECT_FALSE(send(QStringLiteral("{address: '127.0.0.1', port: 9, data: 'x'}")));
    EXPECT_TRUE(warnings.contains("Fail to send datagram because the Udp socket isn't running"));
    EXPECT_FALSE(socket->sendDatagram("x", -1, QStringLiteral("127.0.0.1"), 9));
}

TEST_F(ScriptedSocket, ReceivedBytesReadAsLatin1)
{
    const quint16 port = freeUdpPort();
    socket->setRxAddress(QStringLiteral("127.0.0.1"));
    QSignalSpy shared(socket, &Socket::sharedDatagramReceived);
    ASSERT_TRUE(socket->start(port));
    ASSERT_TRUE(waitFor([&] { return socket->isBounded(); }));
    QUdpSocket peer;
    // Sent before any script listens. The second datagram then shows that a handler connected
    // while the socket runs is served too.
    peer.writeDatagram("\x41\xE9", 2, QHostAddress::LocalHost, port);
    ASSERT_TRUE(waitFor([&] { return shared.count() == 1; }));

    // A top-level var becomes a property of the global object, so the test can poll it until the
    // handler replaces the null.
    engine.evaluate(QStringLiteral("var got = null; socket.datagramReceived.connect(function(d) { got = d; })"));
    peer.writeDatagram("\x41\xE9", 2, QHostAddress::LocalHost, port);
    ASSERT_TRUE(waitFor([&] { return !engine.globalObject().property(QStringLiteral("got")).isNull(); }));
    const auto got = engine.globalObject().property(QStringLiteral("got"));
    // The bytes 41 E9 must read as two characters, one per byte. Taken as UTF-8, E9 alone would be
    // an incomplete sequence.
    EXPECT_EQ(got.property(QStringLiteral("data")).toString(), QString::fromUtf8("A\u00e9"));
    EXPECT_EQ(got.property(QStringLiteral("senderPort")).toUInt(), peer.localPort());
    EXPECT_EQ(got.property(QStringLiteral("senderAddress")).toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(got.property(QStringLiteral("destinationPort")).toUInt(), port);
    socket->stop();
}

// Longer than the rings and the inbox's reserve; delivered in order, on the socket's thread,
// never inside the worker's read. Every datagram is kept: while held, none may be read into
// again, and a payload longer than the one before (read partly past the datagram's storage)
// arrives whole.
class SocketDelivery : public testing::TestWithParam<bool> { };

TEST_P(SocketDelivery, HandsEveryDatagramOverInOrderOnTheSocketsThread)
{
    constexpr int BURSTS = 3;
    constexpr int BURST = 100;
    const quint16 port = freeUdpPort();
    Socket socket;
    socket.setRxAddress(QStringLiteral("127.0.0.1"));
    socket.setUseWorkerThread(GetParam());
    std::vector<SharedDatagram> held;
    bool onSocketThread = true;
    // Connected without a context object, the lambda runs on whichever thread emits, so comparing
    // thread ids does reveal a delivery from the worker's thread.
    QObject::connect(&socket, &Socket::sharedDatagramReceived, [&](const SharedDatagram& datagram) {
        onSocketThread = onSocketThread && QThread::currentThread() == socket.thread();
        held.push_back(datagram);
    });
    ASSERT_TRUE(socket.start(port));
    ASSERT_TRUE(waitFor([&] { return socket.isBounded(); }));
    // Every seventh payload is long: i = 6 gives 300 bytes and i = 104 gives 900, while their
    // neighbours have one to three bytes.
    const auto payload = [](int i) { return QByteArray::number(i).repeated(i % 7 == 6 ? 300 : 1); };
    QUdpSocket peer;
    // Each burst of 100 is received in full before the next is sent, which bounds what the system
    // has to queue; UDP drops what does not fit.
    for (int sent = 0; sent < BURSTS * BURST;) {
        for (const int end = sent + BURST; sent < end; ++sent)
            peer.writeDatagram(payload(sent), QHostAddress::LocalHost, port);
        ASSERT_TRUE(waitFor([&] { return int(held.size()) == sent; }));
    }
    EXPECT_TRUE(onSocketThread);
    // Compared only after all 300 have arrived, so a held datagram that was read into again would
    // show another payload.
    for (int i = 0; i < BURSTS * BURST; ++i)
        ASSERT_EQ(payloadOf(held[std::size_t(i)]), payload(i)) << i;
    socket.stop();
}

INSTANTIATE_TEST_SUITE_P(, SocketDelivery, testing::Bool(), common::testing::ByThreading());

// A worker busy in a long call when its socket stops.
class StuckWorker : public Worker {
    Q_OBJECT

public:
    // The flags are borrowed, and the destructor still writes through one of them, so their owner
    // must outlive the worker.
    StuckWorker(std::atomic<bool>* busy, std::atomic<bool>* release, std::atomic<bool>* destroyed)
        : _busy(busy)
        , _release(release)
        , _destroyed(destroyed)
    {
    }
    ~StuckWorker() override { *_destroyed = true; }

public slots:
    // Keeps the worker thread away from its event loop until released, so a request to quit has no
    // effect meanwhile. The busy flag goes up first to tell the test that the thread is held.
    void hang()
    {
        *_busy = true;
        while (!*_release)
            QThread::yieldCurrentThread();
    }

private:
    std::atomic<bool>* _busy;
    std::atomic<bool>* _release;
    std::atomic<bool>* _destroyed;
};

// Keeps the flags outside the worker, so that they can still be read after it is destroyed. The
// worker pointer is not cleared at that point and must not be used after the release.
class StuckSocket : public Socket {
public:
    std::atomic<bool> workerBusy { false };
    std::atomic<bool> releaseWorker { false };
    std::atomic<bool> workerDestroyed { false };
    StuckWorker* worker = nullptr;
    Worker* createWorker() override { return worker = new StuckWorker(&workerBusy, &releaseWorker, &workerDestroyed); }
};

TEST(Socket, StopGivesUpOnAStuckWorkerThatThenEndsOnItsOwn)
{
    LogCapture warnings;
    StuckSocket socket;
    socket.setRxAddress(QStringLiteral("127.0.0.1"));
    socket.setUseWorkerThread(true);
    // Bounds how long stop() waits for the thread; the same number appears in the warning expected
    // below.
    socket.setStopTimeout(std::chrono::milliseconds(50));
    ASSERT_TRUE(socket.start(freeUdpPort()));
    ASSERT_TRUE(waitFor([&] { return socket.isBounded(); }));
    // By name: a functor built here and run on the worker thread is a race to ThreadSanitizer, which
    // cannot see Qt's own hand-over.
    QMetaObject::invokeMethod(socket.worker, "hang", Qt::QueuedConnection);
    // Without this wait stop() could end the thread before hang() was entered, and there would be
    // nothing to give up on.
    ASSERT_TRUE(waitFor([&] { return socket.workerBusy.load(); }));
    // Has to be taken before stop(), after which the thread is no longer a child of the socket.
    // QPointer turns null by itself when the thread object is deleted.
    const QPointer<QThread> thread = socket.findChild<QThread*>();
    ASSERT_FALSE(thread.isNull());

    // Giving up still counts as stopped: the result is true while the thread runs on without the
    // socket.
    EXPECT_TRUE(socket.stop());
    EXPECT_TRUE(warnings.contains("Worker thread did not stop within 50 ms"));
    EXPECT_TRUE(socket.findChildren<QThread*>().isEmpty());
    // hang() is still executing inside the worker, so it must not have been deleted with the stop.
    EXPECT_FALSE(socket.workerDestroyed);
    socket.releaseWorker = true;
    // Until the thread itself is gone, not only until the worker's destructor began: the rest of
    // the worker's teardown would otherwise still run while the test, and then the process, ends.
    EXPECT_TRUE(waitFor([&] { return socket.workerDestroyed && thread.isNull(); }));
}

// What a socket reports is read-only to scripts: neither assigned nor set through a setter.
TEST(Socket, ScriptsCannotWriteTheReportedState)
{
    Socket socket;
    EXPECT_EQ(common::testing::scriptWritable(&socket,
                  { "isRunning", "isBounded", "rxBytesPerSeconds", "txBytesPerSeconds", "rxBytesTotal", "txBytesTotal",
                      "rxPacketsPerSeconds", "txPacketsPerSeconds", "rxPacketsTotal", "txPacketsTotal",
                      "rxInvalidPacketTotal" }),
        std::vector<std::string> {});
    // Two settings pass through the same helper, so the empty list above cannot come from a helper
    // that reports nothing at all.
    EXPECT_EQ(common::testing::scriptWritable(&socket, { "rxPort", "watchdogPeriod" }),
        (std::vector<std::string> { "rxPort", "watchdogPeriod" }))
        << "settings stay writable";
    EXPECT_EQ(common::testing::scriptWritable(
                  netudp::InterfacesProviderSingleton::setInterfacesProvider(nullptr, nullptr), { "interfaces" }),
        std::vector<std::string> {});
}

TEST(Socket, SharedDatagramTravelsUnderEveryRegisteredName)
{
    netudp::registerQmlTypes(nullptr, 1, 0);
    // Queued signals and QML look a type up by the text of its name, so each spelling must lead to
    // the one id. An unregistered name would give 0 here.
    for (const char* name : { "netudp::SharedDatagram", "udp::SharedDatagram", "SharedDatagram" })
        EXPECT_EQ(QMetaType::type(name), qMetaTypeId<SharedDatagram>()) << name;
}

} // namespace

#include "SocketTest.moc"
