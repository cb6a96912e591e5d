/*
 * Runs a real OSC module engine against a show held in memory and checks what crosses the loopback
 * sockets in both directions. Going in, a test sends a datagram or hands its bytes straight to the
 * engine, which edits the show through the stack of user 1, and the result is read from the show,
 * the stack or the console. Going out, a tick makes the engine send feedback, which the test reads
 * from the peer's socket or from a signal spy. Settings must be changed, and their queued effects
 * run, before the tick that is meant to show them.
 */
#include "outputs/OutputModules.h"
#include "outputs/osc/TesmirOscEngine.h"
#include "outputs/osc/TesmirOscFeedback.h"
#include "outputs/osc/tests/EndpointSupport.h"
#include "outputs/osc/tests/TesmirOscShow.h"

#include "model/show/ConnectionState.h"
#include "model/show/MessageLevel.h"
#include "scripting/BuiltInModuleEngineFactory.h"
#include "scripting/ModuleEngine.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTimer>

#include <cstdint>

namespace tesmir {
namespace {

using common::testing::runQueued;
using common::testing::waitFor;
using testing::Bytes;
using testing::LOOPBACK;
using testing::Peer;

// A running TesmirOsc module of the fixture's show (module uid 2) that listens on a loopback
// port of its own and sends its feedback to a peer; its edits go to the designated user's stack.
struct TesmirOscRig : test::TesmirOscShow {
    explicit TesmirOscRig(bool presetPorts = true)
    {
        // Runs once per rig within one process, and Defaults calls it a second time, so
        // registering has to tolerate repeats.
        registerOutputModules();
        // The temporary Peer is gone at the end of this statement, which frees its port for the
        // module to listen on.
        inputPort = Peer().port();
        oscModule = show.moduleList()->insert(2, [&](Module* m) {
            m->setName(QStringLiteral("Remote"));
            m->setPluginUidBuiltIn(fbs::ModuleBuiltInUid::TesmirOsc);
            // Puts a "Send :" line in the console for outgoing messages, which the feedback test
            // looks for; the recorded run turns it off again.
            m->setLogOutgoing(true);
            // Leaving here keeps the module without preset properties, so Defaults reads the
            // values that the engine itself supplies.
            if (!presetPorts)
                return;
            preset(m, "inputAddress", LOOPBACK);
            preset(m, "inputPort", int(inputPort));
            preset(m, "outputPort", int(peer.port()));
        });
        engine.setInternalLogs(false);
        engine.setShow(&show);
        engine.setModule(oscModule);
        engine.start();
        runQueued();
        // The lambdas here hold the address of this rig, so the rig must stay where it was built.
        native()->setEditStackProvider([this] { return editStack(); });
        // Errors and logs share one list, so a test can search for a message whatever its level.
        // What the engine says before this point is not recorded.
        QObject::connect(native(), &BuiltInModuleEngine::consoleError, [this](const QString& e) { console << e; });
        QObject::connect(native(), &BuiltInModuleEngine::consoleLog, [this](const QString& e) { console << e; });
    }

    // Adds a property while the module is still being built, so that the engine starts with it in
    // place; set changes one that exists. A QVariant holding an int gives an Int parameter, and
    // every other type gives a String one.
    static void preset(Module* m, const char* name, const QVariant& value)
    {
        m->properties()->append([&](ActionParam* p) {
            p->setName(QString::fromLatin1(name));
            p->setType(value.type() == QVariant::Int ? fbs::ActionParamType::Int : fbs::ActionParamType::String);
            p->setValue(value);
        });
    }

    // Null when the running engine is of another type. Defaults asserts that it is not; the
    // constructor and the other tests use the result unchecked.
    TesmirOscEngine* native() const { return qobject_cast<TesmirOscEngine*>(engine.builtInEngine()); }
    QVariant parameter(const char* name) const { return oscModule->getProperty(QString::fromLatin1(name))->value(); }
    // Runs the queued work before returning, so a test can check the engine's reaction on its next
    // line.
    void set(const char* name, const QVariant& value)
    {
        oscModule->getProperty(QString::fromLatin1(name))->setValue(value);
        runQueued();
    }
    void tick() { engine.onUpdate(33); }

    // Sends the message to the module until `applied` holds.
    bool deliver(const QVariantMap& message, const std::function<bool()>& applied)
    {
        Bytes bytes(256);
        QString error;
        const auto size = OscMessageConverter::makePacket(message, bytes.data(), bytes.size(), error);
        QTimer timer;
        // The lambda refers to locals of this method. The timer is declared after them and so is
        // destroyed first, which ends the sending before the buffer goes.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            sender.socket.writeDatagram(
                reinterpret_cast<const char*>(bytes.data()), qint64(size), QHostAddress(LOOPBACK), inputPort);
        });
        timer.start(20);
        return waitFor(applied);
    }

    // The addresses the peer receives until `address` comes.
    QStringList receiveUntil(const QString& address)
    {
        QStringList seen;
        while (!seen.contains(address)) {
            const QString next = peer.nextAddress();
            // An empty address means that nothing more came. The list then lacks the wanted
            // address, so callers still have to check for it.
            if (next.isEmpty())
                break;
            seen << next;
        }
        return seen;
    }

    Peer peer;
    Peer sender;
    quint16 inputPort = 0;
    Module* oscModule = nullptr;
    // Members are destroyed before the base class, so the engine is gone before the show and the
    // controllers it works on.
    ModuleEngine engine;
    QStringList console;
};

// Spells the target as the show does, Alice, while the feedback writes alice, so a test that sends
// and then listens needs both spellings.
QVariantMap prediction(int value)
{
    return {{QStringLiteral("address"), QStringLiteral("/tesmir/targets/Alice/prediction")},
        {QStringLiteral("args"),
            QVariantList{QVariantMap{{QStringLiteral("type"), QStringLiteral("i")}, {QStringLiteral("value"), value}}}}};
}

TEST(TesmirOscModule, Defaults)
{
    registerOutputModules();
    ASSERT_TRUE(BuiltInModuleEngineFactory::isAvailable(fbs::ModuleBuiltInUid::TesmirOsc));
    TesmirOscRig rig(false);
    ASSERT_NE(rig.native(), nullptr);
    EXPECT_EQ(rig.parameter("inputEnabled"), QVariant(true));
    EXPECT_EQ(rig.parameter("inputAddress"), QVariant(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(rig.parameter("inputPort"), QVariant(14000));
    EXPECT_EQ(rig.parameter("outputEnabled"), QVariant(false));
    EXPECT_EQ(rig.parameter("outputAddress"), QVariant(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(rig.parameter("outputPort"), QVariant(14001));
    EXPECT_EQ(rig.parameter("feedbackPeriodMs"), QVariant(0));
    EXPECT_EQ(rig.oscModule->getProperty(QStringLiteral("feedbackPeriodMs"))->unit(), QStringLiteral("ms"));
    EXPECT_TRUE(rig.oscModule->functionNames().isEmpty());
    EXPECT_TRUE(rig.oscModule->callbackNames().isEmpty());
    EXPECT_FALSE(rig.oscModule->txAvailable());
    // The feedback object keeps its own copy of the period, so it is checked apart from the
    // property.
    EXPECT_EQ(rig.native()->feedback()->updateMs(), 0);

    rig.tick();
    EXPECT_TRUE(rig.native()->feedback()->entries().isEmpty()) << "no feedback while the output is off";
}

TEST(TesmirOscModule, ReceivedEditsComeBackAsFeedback)
{
    TesmirOscRig rig;
    ASSERT_TRUE(rig.deliver(prediction(250), [&] { return rig.alice->prediction() == 250; }));
    EXPECT_EQ(rig.stack().count(), 1);
    rig.tick();
    EXPECT_EQ(rig.oscModule->packetSentCount(), 0u) << "the output is off by default";

    rig.set("outputEnabled", true);
    rig.tick();
    const QStringList first = rig.receiveUntil(QStringLiteral("/tesmir/targets/alice/prediction"));
    EXPECT_TRUE(first.contains(QStringLiteral("/tesmir/targets/alice/prediction")));
    EXPECT_TRUE(rig.console.contains(QStringLiteral("Send : /tesmir/targets/alice/prediction i(250)")));

    // The module's own traffic figures change between ticks; the target's value does not.
    const auto addresses = [](const QSignalSpy& spy) {
        QStringList seen;
        for (const auto& call : spy)
            seen << call.at(0).toMap().value(QStringLiteral("address")).toString();
        return seen;
    };
    // The spy starts after the first full round of feedback, so it sees just what the next tick
    // adds.
    QSignalSpy sent(rig.native()->feedback(), &TesmirOscFeedback::feedback);
    rig.tick();
    EXPECT_FALSE(addresses(sent).contains(QStringLiteral("/tesmir/targets/alice/prediction")));
    rig.set("outputEnabled", false);
    // This tick lets the engine run once with the output off. Clearing the spy afterwards leaves
    // only the resend to be counted against the entries.
    rig.tick();
    sent.clear();
    rig.set("outputEnabled", true);
    rig.tick();
    EXPECT_EQ(sent.size(), rig.native()->feedback()->entries().size()) << "off and on sends all again";
    EXPECT_TRUE(addresses(sent).contains(QStringLiteral("/tesmir/targets/alice/prediction")));

    rig.console.clear();
    // Only the address is replaced. The integer argument stays, but the lookup of Bob fails, and
    // that is the error reported.
    QVariantMap unknown = prediction(250);
    unknown.insert(QStringLiteral("address"), QStringLiteral("/tesmir/targets/Bob/enabled"));
    ASSERT_TRUE(rig.deliver(unknown, [&] { return !rig.console.filter(QStringLiteral("Fail to handle")).isEmpty(); }));
    EXPECT_TRUE(rig.console.contains(QStringLiteral("Fail to handle /tesmir/targets/Bob/enabled: Fail to find object Bob")));
}

// The bytes of the feedback over a fixed run of ticks, show edits between them, each datagram
// behind its length, hashed: a change of how the feedback is built must not change what leaves.
// The module's own figures depend on the traffic and are left out.
TEST(TesmirOscModule, TheFeedbackOfARecordedRunIsTheSameByteForByte)
{
    TesmirOscRig rig;
    // Unlogged, as a show runs: the feedback goes out written, not as maps.
    rig.oscModule->setLogOutgoing(false);
    rig.param(1, "Level", fbs::ActionParamType::Int, 3);
    rig.set("feedbackPeriodMs", 100);
    rig.set("outputEnabled", true);
    QByteArray recording;
    int datagrams = 0;
    quint64 received = 0;
    for (int tick = 0; tick < 24; ++tick) {
        // Steps of 0.25 are exact in a float (tick 5 gives 1.25), so rounding cannot alter the
        // recorded bytes.
        rig.alice->setPosition({0.25f * float(tick), 1, 2});
        if (tick == 3)
            rig.mainStage->setPrediction(100);
        if (tick == 6)
            rig.upperA->setName(QStringLiteral("B c/d"));
        if (tick == 8)
            rig.area->setScale({2, 3, 4});
        if (tick == 10)
            rig.action->params()->item(1)->setValue(7);
        if (tick == 12)
            rig.alice->setManual(true);
        // Removes the target named a, whose near twin A was renamed at tick 6.
        if (tick == 15)
            rig.show.targetList()->eraseImpl(4);
        if (tick == 18)
            rig.camera->setBandwidth(1000);
        rig.tick();
        // The module's count is cumulative and so is received. Reading up to it takes exactly what
        // this tick sent: no wait for a datagram that was never sent, and none left over for the
        // next tick.
        for (; received < rig.oscModule->packetSentCount(); ++received) {
            const QByteArray payload = rig.peer.next().data();
            ASSERT_FALSE(payload.isEmpty()) << "datagram " << received << " at tick " << tick;
            // The module is named Remote, hence this prefix. The skipped datagram still counts as
            // received, because continue runs the loop's increment.
            if (payload.startsWith("/tesmir/modules/remote/"))
                continue;
            // The length keeps the datagram borders in the hash: the same bytes split differently
            // give another result. It is written in the machine's own byte order, on which the
            // expected hash therefore depends.
            const auto size = std::uint32_t(payload.size());
            recording.append(reinterpret_cast<const char*>(&size), sizeof size);
            recording.append(payload);
            ++datagrams;
        }
    }
    // A failure here means datagrams were added or lost; if only the hash differs, their content
    // or order changed.
    EXPECT_EQ(datagrams, 291);
    // B c/d goes out as b_c%2Fd: no '/' within a name part.
    EXPECT_EQ(QCryptographicHash::hash(recording, QCryptographicHash::Sha256).toHex().toStdString(),
        "7e20c1bfbb30e2e303b5f8671d5ba87aea8f85c78b68ee2d67439ddb8ab5f9a9");
}

TEST(TesmirOscModule, WithoutAuthorityTheModuleReportsAndChangesNothing)
{
    TesmirOscRig rig;
    rig.station.setMaster(false);
    // Waiting for the report proves that the packet arrived. An unchanged prediction alone would
    // also fit a lost one.
    ASSERT_TRUE(rig.deliver(prediction(250), [&] {
        return rig.console.contains(QStringLiteral("Fail to handle /tesmir/targets/Alice/prediction: no authority"));
    }));
    EXPECT_EQ(rig.alice->prediction(), 0);
    EXPECT_EQ(rig.stack().count(), 0);
}

// What anyone on the network may send, as fast as it comes: edits that do not merge (switches
// and texts) fill the designated user's history only up to its bounds.
TEST(TesmirOscModule, AFloodOfEditsKeepsTheHistoryWithinItsBounds)
{
    TesmirOscRig rig;
    constexpr std::size_t MEMORY = 1 << 20;
    rig.controller.setUndoLimits(200, MEMORY);
    const auto packet = [](const QString& address, const QVariantMap& arg) {
        Bytes bytes(8192);
        QString error;
        // The buffer is offered at its full size and then cut to the length that was written.
        bytes.resize(OscMessageConverter::makePacket(
            {{QStringLiteral("address"), address}, {QStringLiteral("args"), QVariantList{arg}}}, bytes.data(),
            bytes.size(), error));
        return bytes;
    };
    const QVariantMap on{{QStringLiteral("type"), QStringLiteral("T")}};
    const QVariantMap off{{QStringLiteral("type"), QStringLiteral("F")}};
    const Bytes switches[] = {packet(QStringLiteral("/tesmir/targets/Alice/enabled"), on),
        packet(QStringLiteral("/tesmir/targets/Alice/enabled"), off)};
    // Bypasses the socket, so no edit is lost or waited for; an empty return means the packet was
    // accepted. On and off alternate, so each edit after the first changes the value.
    for (int i = 0; i < 5000; ++i) {
        const Bytes& bytes = switches[i % 2];
        ASSERT_TRUE(rig.native()->receivePacket(bytes.data(), bytes.size()).isEmpty());
        ASSERT_LE(rig.stack().count(), 200);
    }
    // The history must stay nearly full, so a stack that met its limit by dropping everything
    // would fail.
    EXPECT_GE(rig.stack().count(), 180);
    rig.console.clear();
    for (int i = 0; i < 500; ++i) {
        const QVariantMap kit{{QStringLiteral("type"), QStringLiteral("s")},
            {QStringLiteral("value"), QString(4000, QLatin1Char('a' + i % 26))}};
        const Bytes bytes = packet(QStringLiteral("/tesmir/uwb/kit_name"), kit);
        ASSERT_TRUE(rig.native()->receivePacket(bytes.data(), bytes.size()).isEmpty());
        ASSERT_LE(rig.stack().memoryUse(), MEMORY);
    }
    // A QString takes two bytes per character, so a text is 8000 bytes and 131 of them nearly fill
    // the 1048576 allowed. Memory, not the count of 200, is the limit that acts here.
    EXPECT_LT(rig.stack().count(), 200);
    // Undoes down to the oldest command kept, although the ones before it were dropped.
    while (rig.stack().canUndo())
        rig.stack().undo();
    EXPECT_TRUE(rig.console.filter(QStringLiteral("Fail")).isEmpty());
}

// A refused output port stays in the banner through a new binding of the input, while the
// feedback keeps its last valid port; a valid one brings the binding's status back.
TEST(TesmirOscModule, ARefusedPortStaysShownThroughANewBinding)
{
    TesmirOscRig rig;
    ASSERT_TRUE(waitFor([&] { return rig.oscModule->connectionState() == ConnectionState::Connected; }));
    rig.set("outputEnabled", true);
    // Ports are 16 bits wide and end at 65535, so this one cannot be valid.
    rig.set("outputPort", 222222);
    ASSERT_EQ(rig.oscModule->infoMessage(), "Invalid port 222222");
    const quint16 movedTo = Peer().port();
    rig.set("inputPort", int(movedTo));
    const QString bound = QStringLiteral("Successfully bounded to port %1").arg(movedTo);
    ASSERT_TRUE(waitFor([&] { return rig.console.contains(bound); })) << "said in the console";
    EXPECT_EQ(rig.oscModule->infoMessage(), "Invalid port 222222");
    EXPECT_EQ(rig.oscModule->infoType(), MessageLevel::Error);
    rig.tick();
    EXPECT_FALSE(rig.peer.nextAddress().isEmpty()) << "the feedback goes to the last valid port";

    rig.set("outputPort", int(rig.peer.port()));
    // The text names the new input port, so the status of a binding made while the error was shown
    // must have been kept behind it.
    EXPECT_EQ(rig.oscModule->infoMessage(), bound);
    EXPECT_EQ(rig.oscModule->infoType(), MessageLevel::Info);
}

TEST(TesmirOscModule, PeriodAndShowFollowTheModule)
{
    TesmirOscRig rig;
    rig.set("feedbackPeriodMs", 1000);
    EXPECT_EQ(rig.native()->feedback()->updateMs(), 1000);
    rig.oscModule->setEnabled(false);
    runQueued();
    rig.set("feedbackPeriodMs", 250);
    EXPECT_EQ(rig.native()->feedback()->updateMs(), 250) << "also while disabled";

    Show other;
    rig.native()->setShow(&other);
    EXPECT_EQ(rig.native()->dispatcher()->show(), &other);
    EXPECT_EQ(rig.native()->feedback()->show(), &other);
    // The second show is destroyed before the rig, so the engine has to be pointed back at the
    // first one while both exist.
    rig.native()->setShow(&rig.show);
}

} // namespace
} // namespace tesmir
