#include "app/Application.h"
#include "app/ProgramEngines.h"
#include "app/StartUp.h"
#include "app/Station.h"
#include "app/tests/ShowFileWriter.h"
#include "app/tests/TemporaryHome.h"

#include "common/testing/FloodTally.h"
#include "common/testing/FloodingTcpPeer.h"
#include "common/testing/FreePort.h"
#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"
#include "controllers/ShowController.h"
#include "engines/Engine.h"
#include "engines/lumivex/LumivexEngine.h"
#include "engines/recording/PlayerEngine.h"
#include "engines/sensors/ImuEngine.h"
#include "engines/vorn/VornEngine.h"
#include "model/show/Action.h"
#include "model/show/ActionGroup.h"
#include "model/show/ActionList.h"
#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"
#include "model/show/ActionScript.h"
#include "model/show/ActionScriptList.h"
#include "model/show/ImuBeaconList.h"
#include "model/logs/LogEntryModel.h"
#include "model/logs/LogEntryModelList.h"
#include "model/logs/LogEntryModelListList.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"
#include "model/layout/User.h"
#include "model/layout/UserList.h"
#include "model/layout/UserReference.h"
#include "model/Logger.h"
#include "model/Timestamp.h"
#include "net/tcp/Timestamp.h"
#include "outputs/osc/OscMessageConverter.h"
#include "sensors/nettcpjson/Server.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace tesmir {
namespace {

using common::testing::waitFor;
using Log = common::testing::LogCapture<Logger>;

// The lines of a log, with their categories.
bool hasLine(LogEntryModel* model, const QString& line, const QString& category = {})
{
    if (!model)
        return false;
    model->finishPendingAppend();
    for (int row = 0; row < model->count(); ++row) {
        if (model->getLog(row) == line && (category.isEmpty() || model->getCategory(row) == category))
            return true;
    }
    return false;
}

// A show with a grandMA2 module "desk" (uid 4) pointed at `consolePort` and an action that logs
// when its script runs, saved where the station opens it.
QString writeShow(testing::TemporaryHome& home, quint16 consolePort)
{
    Show show;
    show.sanitize();
    show.moduleList()->insert(4, [&](Module* m) {
        m->setName(QStringLiteral("desk"));
        m->setPluginUidBuiltIn(fbs::ModuleBuiltInUid::GrandMa2Telnet);
        m->properties()->append([&](ActionParam* p) {
            p->setName(QStringLiteral("port"));
            p->setType(fbs::ActionParamType::Int);
            p->setValue(int(consolePort));
        });
    });
    auto* script = show.actionScriptList()->insert(
        7, [](ActionScript* s) { s->setScript(QStringLiteral("console.log('action up')")); });
    auto* group = show.actionGroupList()->insert(2, [](ActionGroup* g) { g->setName(QStringLiteral("stage")); });
    group->actions()->insert(5, [&](Action* a) {
        a->setName(QStringLiteral("spot"));
        a->setScriptUid(script->uid());
    });
    return testing::writeShowFile(show, home.path("program.tesmir"));
}

TEST(ProgramEngines, TheRootEngineHoldsItsEnginesInTheirPlaces)
{
    const Engine root{programEnginePlaces()};
    EXPECT_NE(qobject_cast<VornEngine*>(root.child(EngineSlotId::Vorn)), nullptr);
    EXPECT_NE(qobject_cast<LumivexEngine*>(root.child(EngineSlotId::Lumivex)), nullptr);
    EXPECT_NE(qobject_cast<PlayerEngine*>(root.child(EngineSlotId::Player)), nullptr);
}

// The program's root engine holds the script runtime and the modules: opening a show runs its
// module, which reaches its console, and its action; their lines reach the operator logs.
TEST(ProgramEngines, AnOpenShowRunsItsModulesAndActions)
{
    testing::TemporaryHome home;
    StartUp::initialize();
    QTcpServer console;
    ASSERT_TRUE(console.listen(QHostAddress::LocalHost, 0));
    const QString path = writeShow(home, console.serverPort());

    Application program(programEnginePlaces());
    ASSERT_TRUE(program.stationObject()->openShow(path));
    Engine* engine = program.rootEngine();
    ASSERT_NE(engine, nullptr);
    for (const auto& [id, name] : {std::pair {EngineSlotId::DebugActions, "debugActionsEngine"},
             std::pair {EngineSlotId::Modules, "modulesEngine"}, std::pair {EngineSlotId::Actions, "actionsEngine"}}) {
        ASSERT_NE(engine->child(id), nullptr) << name;
        EXPECT_EQ(engine->child(id)->objectName(), QString::fromLatin1(name));
        EXPECT_TRUE(engine->child(id)->running()) << name;
    }

    ASSERT_TRUE(waitFor([&] { return console.hasPendingConnections(); })) << "the module connects to its console";
    const QString connected = QStringLiteral("Success connect to GrandMA2 at 127.0.0.1:%1").arg(console.serverPort());
    auto* modules = static_cast<LogEntryModelList*>(program.modulesLogEntries());
    EXPECT_TRUE(waitFor([&] { return hasLine(modules->getLogEntryModel(4), connected); }));
    EXPECT_TRUE(hasLine(program.applicationLog(), connected, QStringLiteral("modules/desk")));

    auto* actions = static_cast<LogEntryModelListList*>(program.actionsLogEntries());
    EXPECT_TRUE(waitFor([&] { return hasLine(actions->getLogEntryModel(2, 5), QStringLiteral("action up")); }));

    program.stationObject()->closeShow();
    EXPECT_EQ(program.rootEngine(), nullptr);
}

bool holdsBeacon(const Application& program, std::uint64_t identifier)
{
    for (const auto& row : program.showObject()->imuBeaconList()->rows()) {
        if (row.item->identifier() == identifier)
            return true;
    }
    return false;
}

// Feeds the program's engines what phones and devices send: a HyperIMU message for a MAC
// address, an announcement for a serial.
struct LanInput {
    explicit LanInput(const Application& program)
        : imu(qobject_cast<ImuEngine*>(program.rootEngine()->child(EngineSlotId::Imu)))
        , cameras(qobject_cast<LumivexEngine*>(program.rootEngine()->child(EngineSlotId::Lumivex)))
    {
    }
    void phone(const QString& mac) const
    {
        imu->handleHyperIMUBytes(QStringLiteral(R"({"MAC address":"%1","gravity":[0,0,9.8]})").arg(mac).toUtf8());
    }
    void device(const QString& serial) const
    {
        cameras->notifyDevices()->append([&](lumivex::NotifyDevice* notify) {
            notify->setSerial(serial);
            notify->setAddress(QStringLiteral("10.0.0.66"));
        });
    }

    ImuEngine* imu;
    LumivexEngine* cameras;
};

// A burst of 100 phones and 200 devices fills the show's lists and the cache keeps them: at the
// next start, from the cache, the real phone and device still find room.
TEST(ProgramEngines, ABurstKeptInTheCacheLeavesRoomForTheRealPhoneAndDeviceAtTheNextStart)
{
    testing::TemporaryHome home;
    StartUp::initialize();
    Show empty;
    empty.sanitize();
    const QString path = testing::writeShowFile(empty, home.path("burst.tesmir"));
    {
        Application program(programEnginePlaces());
        ASSERT_TRUE(program.stationObject()->openShow(path));
        const LanInput lan(program);
        ASSERT_TRUE(lan.imu && lan.cameras);
        for (int i = 0; i < 100; ++i)
            lan.phone(QStringLiteral("2:0:0:0:0:%1").arg(i, 0, 16));
        for (int i = 0; i < 200; ++i)
            lan.device(QStringLiteral("B%1").arg(i));
        ASSERT_EQ(program.showObject()->imuBeaconList()->count(), ImuEngine::MAX_BEACONS);
        ASSERT_EQ(program.showObject()->lumivexDeviceList()->count(), LumivexEngine::DEFAULT_MAX_AUTO_DEVICES);
        ASSERT_TRUE(program.stationObject()->saveShowToCache());
    }

    Application program(programEnginePlaces());
    ASSERT_TRUE(program.stationObject()->openShowFromCache());
    ASSERT_EQ(program.showObject()->lumivexDeviceList()->count(), LumivexEngine::DEFAULT_MAX_AUTO_DEVICES);
    const LanInput lan(program);
    lan.phone(QStringLiteral("a0:b1:c2:d3:e4:f5"));
    lan.device(QStringLiteral("REAL"));
    EXPECT_TRUE(holdsBeacon(program, 0xA0B1C2D3E4F5ull));
    EXPECT_NE(lan.cameras->getDevice(QStringLiteral("REAL")), nullptr);
    EXPECT_EQ(program.showObject()->imuBeaconList()->count(), ImuEngine::MAX_BEACONS);
    EXPECT_EQ(program.showObject()->lumivexDeviceList()->count(), LumivexEngine::DEFAULT_MAX_AUTO_DEVICES);
}

// A show with a TesmirOsc module (uid 2) listening on loopback at `inputPort`, a target "Alice"
// and a second user "stage" with the password "pw".
QString writeOscShow(testing::TemporaryHome& home, quint16 inputPort)
{
    Show show;
    show.sanitize();
    show.userList()->insert(2, [](User* u) {
        u->setName(QStringLiteral("stage"));
        u->setPassword(QStringLiteral("pw"));
    });
    show.targetList()->insert(1, [](Target* t) { t->setName(QStringLiteral("Alice")); });
    show.moduleList()->insert(2, [&](Module* m) {
        m->setName(QStringLiteral("remote"));
        m->setPluginUidBuiltIn(fbs::ModuleBuiltInUid::TesmirOsc);
        for (const auto& parameter : {std::pair {"inputAddress", QVariant(QStringLiteral("127.0.0.1"))},
                 std::pair {"inputPort", QVariant(int(inputPort))}}) {
            const auto& [name, value] = parameter;
            m->properties()->append([&name = name, &value = value](ActionParam* p) {
                p->setName(QString::fromLatin1(name));
                p->setType(value.type() == QVariant::Int ? fbs::ActionParamType::Int : fbs::ActionParamType::String);
                p->setValue(value);
            });
        }
    });
    return testing::writeShowFile(show, home.path("osc.tesmir"));
}

// Sends OSC messages over loopback to a port that was free when it was made.
struct OscSender {
    quint16 port = common::testing::freeUdpPort();
    QUdpSocket socket;

    void send(const QString& address, const QVariantList& args = {})
    {
        std::vector<std::uint8_t> bytes(256);
        QString error;
        const auto size = OscMessageConverter::makePacket(
            {{QStringLiteral("address"), address}, {QStringLiteral("args"), args}}, bytes.data(), bytes.size(), error);
        socket.writeDatagram(reinterpret_cast<const char*>(bytes.data()), qint64(size), QHostAddress::LocalHost, port);
    }
};

QVariantList intArgument(int value)
{
    return {QVariantMap{{QStringLiteral("type"), QStringLiteral("i")}, {QStringLiteral("value"), value}}};
}

// Whether the console of the OSC module of `writeOscShow`'s show holds `line`.
bool consoleHas(Application& program, const QString& line)
{
    return hasLine(static_cast<LogEntryModelList*>(program.modulesLogEntries())->getLogEntryModel(2), line);
}

// The program over `writeOscShow`'s show.
struct OscProgram {
    OscProgram()
    {
        StartUp::initialize();
        program = programApplication();
    }

    // Opens the show, then sends a message that edits nothing until the module answers: then it
    // listens, and each edit sent afterwards is sent once.
    bool openListening()
    {
        if (sender.port == 0 || !program->stationObject()->openShow(writeOscShow(home, sender.port)))
            return false;
        const QString unknown = QStringLiteral("Fail to handle /tesmir/targets/Bob/enabled: Fail to find object Bob");
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] { sender.send(QStringLiteral("/tesmir/targets/Bob/enabled"), intArgument(1)); });
        probe.start(20);
        return waitFor([&] { return consoleHas(*program, unknown); });
    }

    testing::TemporaryHome home;
    OscSender sender;
    std::unique_ptr<Application> program;
};

// Each edit that comes over OSC is one undo step on the stack of the user the station is logged
// in as when it comes; without such a user it is refused.
TEST(ProgramEngines, OscEditsLandOnTheLoggedInUsersStack)
{
    OscProgram osc;
    ASSERT_TRUE(osc.openListening());
    const auto& program = osc.program;
    OscSender& sender = osc.sender;
    Station& station = *program->stationObject();

    const Target& alice = *program->showObject()->targetList()->item(1);
    const ShowController& controller = *program->showControllerObject();
    const auto predict = [&](int value) {
        sender.send(QStringLiteral("/tesmir/targets/Alice/prediction"), intArgument(value));
        return waitFor([&] { return alice.prediction() == value; });
    };
    ASSERT_TRUE(predict(5));
    EXPECT_EQ(controller.getUserStack(1)->count(), 1);
    EXPECT_EQ(controller.getUserStack(2)->count(), 0);

    ASSERT_TRUE(station.login(QStringLiteral("stage"), QStringLiteral("pw")));
    ASSERT_TRUE(predict(9));
    EXPECT_EQ(controller.getUserStack(1)->count(), 1);
    EXPECT_EQ(controller.getUserStack(2)->count(), 1);
    controller.getUserStack(2)->undo();
    EXPECT_EQ(alice.prediction(), 5);

    station.userReference()->setRefId(6);
    sender.send(QStringLiteral("/tesmir/targets/Alice/prediction"), intArgument(12));
    ASSERT_TRUE(waitFor([&] {
        return consoleHas(*program, QStringLiteral("Fail to handle /tesmir/targets/Alice/prediction: no authority"));
    }));
    EXPECT_EQ(alice.prediction(), 5);
    EXPECT_EQ(controller.getUserStack(1)->count(), 1);
}

// A show whose tracking core is down: nothing listens at its port.
QString writeShowWithoutCore(testing::TemporaryHome& home)
{
    Show show;
    show.sanitize();
    show.vornObject()->setPort(common::testing::freeTcpPort());
    return testing::writeShowFile(show, home.path("imu.tesmir"));
}

// Moves the HyperIMU engine of an open show to a free port; the port once it listens there, or 0.
quint16 listeningHyperImuPort(Application& program)
{
    auto* imu = static_cast<ImuEngine*>(program.rootEngine()->child(EngineSlotId::Imu));
    imu->setJsonServerPort(common::testing::freeTcpPort());
    return waitFor([&] { return imu->server()->isListening(); }) ? imu->jsonServerPort() : 0;
}

QByteArray hyperImuMeasure(int gravity)
{
    return QStringLiteral(R"({"MAC address":"a0:b1:c2:d3:e4:f5","gravity":[%1,0,0]})").arg(gravity).toUtf8();
}

// A phone on the HyperIMU port of an open show.
struct HyperImuPhone {
    explicit HyperImuPhone(Application& program)
    {
        socket.connectToHost(QHostAddress::LocalHost, listeningHyperImuPort(program));
        EXPECT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    }

    QTcpSocket socket;
};

// While the tracking core is down the link refuses every IMU measure: the lines that say so are
// the first few and counted summaries, however many measures arrive.
TEST(ProgramEngines, MeasuresRefusedByADownCoreGiveAFewLinesAndCountedSummaries)
{
    testing::TemporaryHome home;
    StartUp::initialize();
    common::testing::ManualClock<Timestamp, std::uint64_t> clock {1000};
    common::testing::ManualClock<net::tcp::Timestamp, std::uint64_t> transportClock {1000};
    Log log;
    Application program(programEnginePlaces());
    ASSERT_TRUE(program.stationObject()->openShow(writeShowWithoutCore(home)));
    HyperImuPhone phone(program);
    // The engine sees every measure after the first, which comes with the beacon's making.
    std::uint64_t measures = 0;
    auto* beacons = program.showObject()->imuBeaconList();
    beacons->onInserted(&phone.socket, [&](ImuBeacon* beacon) {
        QObject::connect(beacon, &ImuBeacon::measureAvailable, &phone.socket, [&] { ++measures; });
    });

    const int chunks = 10;
    const int perChunk = 20;
    for (int c = 1; c <= chunks; ++c) {
        for (int i = 0; i < perChunk; ++i)
            phone.socket.write(hyperImuMeasure(i == perChunk - 1 ? c : 0));
        ASSERT_TRUE(waitFor([&] { return beacons->count() == 1 && beacons->rows().front().item->gravity().x() == float(c); }))
            << "chunk " << c;
        clock.advance(500);
        transportClock.advance(1000);
    }
    ASSERT_EQ(measures, std::uint64_t(chunks * perChunk - 1));

    // The last interval's count comes once it has ended.
    clock.advance(1000);
    const auto tally = [&] {
        return common::testing::tallyFlood(log.lines(), "Lines about refused sends: ([0-9]+) more lines dropped",
            {"Try to write transaction, when socket is disconnected", "Fail to send imu beacon measure"});
    };
    EXPECT_TRUE(waitFor([&] { return tally().accounted == 2 * measures; })) << tally().accounted;
    EXPECT_EQ(tally().emptySummaries, 0);
    EXPECT_LE(tally().shown, int(VornEngine::REFUSED_SEND_LINE_BUDGET.burst) + chunks) << log.text();
}

// A phone that floods the HyperIMU port, whose socket the main thread serves: an OSC edit sent
// once its measures arrive lands while the flood goes on, not after it.
TEST(ProgramEngines, AnOscEditLandsDuringAHyperImuFlood)
{
    OscProgram osc;
    ASSERT_TRUE(osc.openListening());
    const auto& program = osc.program;
    const quint16 port = listeningHyperImuPort(*program);
    ASSERT_NE(port, 0);

    std::atomic<std::uint64_t> measures {0};
    std::atomic<bool> landed {false};
    std::uint64_t measuresWhenLanded = 0;
    program->showObject()->imuBeaconList()->onInserted(program.get(), [&](ImuBeacon* beacon) {
        QObject::connect(beacon, &ImuBeacon::measureAvailable, program.get(), [&] {
            if (++measures == 1)
                osc.sender.send(QStringLiteral("/tesmir/targets/Alice/prediction"), intArgument(7));
        });
    });
    const Target& alice = *program->showObject()->targetList()->item(1);
    QObject::connect(&alice, &Target::predictionChanged, program.get(), [&] {
        measuresWhenLanded = measures;
        landed = true;
    });

    QByteArray chunk;
    for (int i = 0; i < 100; ++i)
        chunk += hyperImuMeasure(i);
    // The flood's end when the edit waits for it.
    const std::uint64_t enough = 20000;
    common::testing::FloodingTcpPeer phone(port, chunk, [&] { return landed || measures >= enough; });
    ASSERT_TRUE(phone.connected());
    ASSERT_TRUE(waitFor([&] { return landed.load(); }));
    EXPECT_EQ(alice.prediction(), 7);
    EXPECT_LT(measuresWhenLanded, enough) << "landed while the flood went on";
}

} // namespace
} // namespace tesmir
