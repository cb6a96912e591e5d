/*
 * Runs whole modules end to end over loopback UDP: a show, a module engine and, in most tests, a
 * script on one side, plain sockets as the remote peer on the other. A received datagram travels
 * from the socket through the engine to the script's handler, whose log line ends up in a list
 * that the tests poll with waitFor(). Where timing would get in the way, bytes go straight to
 * receivePacket() and skip the network. Parameters are saved on the module before its engine
 * starts, so the first start already uses the test's ports.
 */
#include "outputs/OutputModules.h"
#include "outputs/osc/OscEngine.h"
#include "outputs/osc/tests/EndpointSupport.h"

#include "model/Timestamp.h"
#include "model/show/ActionParam.h"
#include "model/show/ConnectionState.h"
#include "model/show/MessageLevel.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "scripting/BuiltInModuleEngineFactory.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsModule.h"
#include "scripting/ModuleEngine.h"

#include "common/LogRateLimiter.h"
#include "common/testing/ManualClock.h"

#include <QSignalSpy>
#include <QTimer>

namespace tesmir {
namespace {

using common::testing::runQueued;
using common::testing::waitFor;
using testing::LOOPBACK;
using testing::Peer;
using testing::Bytes;

// A running Osc module that sends to a peer and listens on a loopback port of its own, with a
// script that sees it as `m` and logs what its "onReceive" handler gets.
struct OscModuleRig {
    // Order counts here: the module has its saved values before engine.start(), and the console is
    // connected before evaluate() installs the handler, so no line the script logs is missed.
    OscModuleRig()
    {
        registerOutputModules();
        // The temporary Peer is destroyed at the end of this statement, which frees its port
        // number for the module to bind.
        inputPort = Peer().port();
        module = show.moduleList()->insert(1, [this](Module* m) {
            m->setPluginUidBuiltIn(fbs::ModuleBuiltInUid::Osc);
            preset(m, "outputPort", int(peer.port()));
            preset(m, "inputAddress", LOOPBACK);
            preset(m, "inputPort", int(inputPort));
        });
        engine.setInternalLogs(false);
        engine.setShow(&show);
        engine.setModule(module);
        engine.start();
        script.registerConsole();
        QObject::connect(&script, &JavaScriptEngine::consoleLog, [this](const QString& line) { console << line; });
        auto* view = new JsModule(&script);
        script.newGlobalObject(QStringLiteral("m"), view);
        view->setShow(&show);
        view->setUid(1);
        view->setList(show.moduleList());
        script.evaluate(QStringLiteral("m.onReceive(function (msg) { console.log('got ' + msg.address); })"));
    }

    // Saved values the module keeps when it declares its parameters.
    static void preset(Module* m, const char* name, const QVariant& value)
    {
        m->properties()->append([&](ActionParam* p) {
            p->setName(QString::fromLatin1(name));
            // Just two types are told apart: an int is saved as Int, and anything else, a bool or
            // a double included, would be saved as String.
            p->setType(value.type() == QVariant::Int ? fbs::ActionParamType::Int : fbs::ActionParamType::String);
            p->setValue(value);
        });
    }

    // Changes a parameter of the running module and lets queued work finish, so a test can check
    // the outcome on its next line. The name must be one the module has declared, because the
    // result of getProperty() is used without a null check.
    void set(const char* name, const QVariant& value)
    {
        module->getProperty(QString::fromLatin1(name))->setValue(value);
        runQueued();
    }
    // The address is pasted between single quotes into script text, so it must hold no quote or
    // backslash.
    void send(const char* address)
    {
        script.evaluate(QStringLiteral("m.send({ address: '%1' })").arg(QString::fromLatin1(address)));
    }
    // Null when the module runs an engine of another type, as qobject_cast gives null on a
    // mismatch.
    OscEngine* native() const { return qobject_cast<OscEngine*>(engine.builtInEngine()); }

    // Sends `address` to the module until its script reports it.
    bool deliver(const char* address)
    {
        const QString expected = QStringLiteral("got ") + QString::fromLatin1(address);
        Bytes bytes(64);
        QString error;
        // The returned size, not the 64 bytes of the buffer, is what gets sent. "/first", for
        // instance, takes 8 bytes with its padding.
        const auto size = OscMessageConverter::makePacket(
            { { QStringLiteral("address"), QString::fromLatin1(address) } }, bytes.data(), bytes.size(), error);
        // UDP gives no delivery promise and the module may not have bound its port yet, so the
        // datagram is sent again every 20 ms until the script reports it. The script can therefore
        // see the same address more than once.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            sender.socket.writeDatagram(
                reinterpret_cast<const char*>(bytes.data()), qint64(size), QHostAddress(LOOPBACK), inputPort);
        });
        timer.start(20);
        return waitFor([&] { return console.contains(expected); });
    }

    // Members are destroyed in reverse order: the script goes before the engine, and the engine
    // before the show that both point to.
    Peer peer;
    Peer sender;
    quint16 inputPort = 0;
    Show show;
    Module* module = nullptr;
    ModuleEngine engine;
    JavaScriptEngine script;
    QStringList console;
};

// Checks one kind that registration leaves out as well as two that it adds. The fixtures call
// registerOutputModules() again for each instance, so it has to bear repeated calls.
TEST(OscModule, RegisteredKindsAreTheOutputModules)
{
    registerOutputModules();
    EXPECT_TRUE(BuiltInModuleEngineFactory::isAvailable(fbs::ModuleBuiltInUid::Osc));
    EXPECT_TRUE(BuiltInModuleEngineFactory::isAvailable(fbs::ModuleBuiltInUid::HelloWorld));
    EXPECT_FALSE(BuiltInModuleEngineFactory::isAvailable(fbs::ModuleBuiltInUid::OscQuery));
}

TEST(OscModule, ScriptSendsAndReceivesThroughTheModule)
{
    OscModuleRig rig;
    ASSERT_NE(rig.native(), nullptr);
    EXPECT_EQ(rig.module->functionNames(), QStringList({"send"}));
    EXPECT_EQ(rig.module->callbackNames(), QStringList({"onReceive"}));
    EXPECT_TRUE(rig.module->txAvailable());
    EXPECT_TRUE(rig.module->rxAvailable());

    rig.send("/hello");
    EXPECT_EQ(rig.peer.nextAddress(), "/hello");
    ASSERT_TRUE(rig.deliver("/back"));
    // A delivered datagram proves that the port is bound, but the state can be reported later than
    // that, so it is waited for.
    EXPECT_TRUE(waitFor([&] { return rig.module->connectionState() == ConnectionState::Connected; }));
    EXPECT_EQ(rig.module->infoMessage(), QStringLiteral("Successfully bounded to port %1").arg(rig.inputPort));
    // More than zero rather than exactly one, since deliver() may have sent several copies.
    EXPECT_GT(rig.module->packetReceivedCount(), 0u);

    rig.module->setEnabled(false);
    runQueued();
    // Disabling the module does away with the server object itself, so the getter gives null and
    // not a closed server.
    EXPECT_EQ(rig.native()->udpServer(), nullptr);
    EXPECT_EQ(rig.module->connectionState(), ConnectionState::Disconnected);
}

TEST(OscModule, SwitchesAndInvalidPortsKeepTheEndpointSound)
{
    OscModuleRig rig;
    rig.set("outputEnabled", false);
    EXPECT_FALSE(rig.module->txAvailable());
    // An absence cannot be waited for. Sending "/after" behind it settles the matter: had
    // "/dropped" left the module, the peer would read it first.
    rig.send("/dropped");
    rig.set("outputEnabled", true);
    rig.send("/after");
    EXPECT_EQ(rig.peer.nextAddress(), "/after") << "nothing left while the output was off";

    // 70000 is past the 16-bit port range; cut to 16 bits it would become 70000 - 65536 = 4464, a
    // valid but wrong port.
    rig.set("outputPort", 70000);
    EXPECT_EQ(rig.module->infoMessage(), "Invalid port 70000");
    EXPECT_EQ(rig.module->infoType(), MessageLevel::Error);
    rig.send("/kept");
    EXPECT_EQ(rig.peer.nextAddress(), "/kept") << "the last valid port stays, never 4464";

    // Shows that input works before it is switched off, so the silence checked below comes from
    // the switch.
    ASSERT_TRUE(rig.deliver("/first"));
    rig.set("inputEnabled", false);
    EXPECT_FALSE(rig.module->rxAvailable());
    EXPECT_FALSE(rig.module->connectionAvailable());
    const auto counted = rig.module->packetReceivedCount();
    // The length is given because the literal contains NULs: 8 characters of address plus 4 NULs,
    // then a comma plus 3 NULs, make 16 bytes.
    Peer().socket.writeDatagram(QByteArray("/ignored\0\0\0\0,\0\0\0", 16), QHostAddress(LOOPBACK), rig.inputPort);
    // The module goes on counting datagrams while input is off. Waiting for the count gives this
    // one time to arrive before the console is checked.
    ASSERT_TRUE(waitFor([&] { return rig.module->packetReceivedCount() > counted; }));
    EXPECT_FALSE(rig.console.contains("got /ignored"));
}

// The bytes entry of what scripts receive: every cut of a valid datagram is refused before any
// script hears of it; every changed byte is refused, or reaches the script as one message.
TEST(OscModule, EveryTruncationAndCorruptionOfAReceivedDatagram)
{
    OscModuleRig rig;
    // JSON.stringify reads each entry of the message, so an argument that a script cannot handle
    // is met here and not just passed along.
    rig.script.evaluate(QStringLiteral("var heard = 0; m.onReceive(function (msg) { heard += 1; JSON.stringify(msg); })"));
    const auto heard = [&] { return rig.script.evaluate(QStringLiteral("heard")).toInt(); };
    Bytes good(256);
    QString error;
    // The datagram has 28 bytes: 12 for the padded address, 4 for the type tags, 4 for the float
    // and 8 for "lead" with its padding. The loops below thus try 28 cuts and 84 changed bytes.
    good.resize(OscMessageConverter::makePacket({{QStringLiteral("address"), QStringLiteral("/mixer/ch/1")},
                                              {QStringLiteral("args"),
                                                  QVariantList{QVariantMap{{QStringLiteral("type"), QStringLiteral("f")},
                                                                   {QStringLiteral("value"), 0.5}},
                                                      QVariantMap{{QStringLiteral("type"), QStringLiteral("s")},
                                                          {QStringLiteral("value"), QStringLiteral("lead")}}}}},
        good.data(), good.size(), error));
    ASSERT_TRUE(error.isEmpty());
    // receivePacket() returns the error text, empty on success, and has called the script by the
    // time it returns, so the counter can be read at once.
    ASSERT_TRUE(rig.native()->receivePacket(good.data(), good.size()).isEmpty());
    ASSERT_EQ(heard(), 1);

    // Starts at 0, so an empty datagram is refused too, and stops one byte short of the valid one.
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(rig.native()->receivePacket(good.data(), size).isEmpty()) << size;
        ASSERT_EQ(heard(), 1) << size;
    }
    int expected = 1;
    for (std::size_t at = 0; at < good.size(); ++at) {
        // The third value is the byte plus one, wrapping from 0xFF to 0x00. A replacement can
        // equal the byte it replaces, such as 0x00 over padding; the datagram is then unchanged
        // and accepted, which is why acceptance is counted and not ruled out.
        for (const std::uint8_t replacement : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t(good[at] + 1)}) {
            Bytes changed = good;
            changed[at] = replacement;
            if (rig.native()->receivePacket(changed.data(), changed.size()).isEmpty())
                ++expected;
            ASSERT_EQ(heard(), expected) << "byte " << at;
        }
    }
}

// A running module of `kind` listening on loopback at `port`, in a show beside others.
struct ListeningModule {
    // Presets the input side alone. The show belongs to the caller and must outlive this object.
    ListeningModule(Show& show, std::uint32_t uid, fbs::ModuleBuiltInUid kind, quint16 port)
    {
        registerOutputModules();
        module = show.moduleList()->insert(uid, [&](Module* m) {
            m->setPluginUidBuiltIn(kind);
            OscModuleRig::preset(m, "inputAddress", LOOPBACK);
            OscModuleRig::preset(m, "inputPort", int(port));
        });
        engine.setInternalLogs(false);
        engine.setShow(&show);
        engine.setModule(module);
        engine.start();
    }
    // Stops the engine while the module and the show still exist. Of two instances in one scope,
    // the later one stops first.
    ~ListeningModule() { engine.stop(); }

    // Probes the port until the module counts one: its socket holds the port (a binding notice
    // may still be that of the endpoint's first binding, to any port).
    bool receivesOn(quint16 port)
    {
        Peer sender;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            sender.socket.writeDatagram(QByteArray("/probe\0\0,\0\0\0", 12), QHostAddress(LOOPBACK), port);
        });
        timer.start(20);
        // The count is a running total, so the answer means something just for the first call on a
        // module.
        return waitFor([this] { return module->packetReceivedCount() > 0; });
    }

    Module* module = nullptr;
    ModuleEngine engine;
};

// Two modules of one show on one input port: the second binds too, in share mode as every
// receiver here does, and its banner says that each datagram reaches only one of them; on a port
// of its own it says so no more.
TEST(OscModule, ASecondModuleOnATakenPortSaysItShares)
{
    for (const auto kind : {fbs::ModuleBuiltInUid::Osc, fbs::ModuleBuiltInUid::TesmirOsc}) {
        SCOPED_TRACE(int(kind));
        Show show;
        const quint16 port = common::testing::freeUdpPort();
        const QString bound = QStringLiteral("Successfully bounded to port %1").arg(port);
        ListeningModule first(show, 1, kind, port);
        // The first module must hold the port before the second starts; otherwise either of them
        // could be the one that finds it taken.
        ASSERT_TRUE(first.receivesOn(port));
        ListeningModule second(show, 2, kind, port);
        const QString shared = bound
            + QStringLiteral("\nPort %1 is also bound by another socket of this machine (another module or program): "
                             "each datagram sent to it reaches only one of them.")
                  .arg(port);
        EXPECT_TRUE(waitFor([&] { return second.module->infoMessage() == shared; }))
            << second.module->infoMessage().toStdString();
        EXPECT_EQ(second.module->infoType(), MessageLevel::Warning);
        // The module that bound first is told nothing new: its text and its level stay as they
        // were.
        EXPECT_EQ(first.module->infoMessage(), bound);
        EXPECT_EQ(first.module->infoType(), MessageLevel::Info);

        const quint16 own = common::testing::freeUdpPort();
        // Moving to a free port binds again, and the notice of that binding replaces the warning.
        second.module->getProperty(QStringLiteral("inputPort"))->setValue(int(own));
        const QString alone = QStringLiteral("Successfully bounded to port %1").arg(own);
        EXPECT_TRUE(waitFor([&] { return second.module->infoMessage() == alone; })) << second.module->infoMessage().toStdString();
        EXPECT_EQ(second.module->infoType(), MessageLevel::Info);
    }
}

// Refused datagrams reach the console as the first few and then a count: a peer that floods the
// port cannot bury the module's console.
TEST(OscModule, AFloodOfRefusedDatagramsGivesAFewConsoleLinesAndACount)
{
    // Set up before the rig, so that time stands still during the burst; with real time, a slow
    // run could pass into a new interval and let extra lines through.
    common::testing::ManualClock<Timestamp, std::uint64_t> clock {1000};
    OscModuleRig rig;
    QSignalSpy errors(rig.native(), &AbstractOscEngine::consoleError);
    // Seven bytes of 0xFF can be no OSC message, whose size is a multiple of four and whose
    // address starts with a slash.
    const Bytes junk(7, 0xFF);
    const int burst = common::LogBudget {}.burst;
    for (int i = 0; i < 1000; ++i)
        rig.native()->receivePacket(junk.data(), junk.size());
    EXPECT_EQ(errors.count(), burst);
    // Time passing prints nothing by itself; the next refusal brings out the count first and then
    // its own line. With a burst of 10, entries 0 to 9 would be refusals, entry 10 the count of
    // 990 and entry 11 the new refusal.
    clock.advance(std::uint64_t(common::LogBudget {}.intervalMs));
    rig.native()->receivePacket(junk.data(), junk.size());
    ASSERT_EQ(errors.count(), burst + 2) << "the count, then a refusal of a quiet port again";
    EXPECT_EQ(errors.at(burst).at(0).toString(), QStringLiteral("%1 more refused messages dropped over 1000 ms").arg(1000 - burst));
}

} // namespace
} // namespace tesmir
