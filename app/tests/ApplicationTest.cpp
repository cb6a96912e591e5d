/*
 * Runs whole Application objects in temporary home folders and checks what shows from outside: the
 * engine's life cycle, the snack bar signal, the log view, the settings and the files left on
 * disk. Most tests share a fixture whose application has empty engine slots, so an open show gives
 * a root engine with no engines of its own below it; tests that look at wiring fill the slots they
 * need before they build the application. A show usually reaches the application as a file written
 * from a separate Show, opened through the Station or by start(). Work on other threads, on timers
 * or in queued calls is awaited with waitFor or runQueued before its result is checked.
 */
#include "app/Application.h"
#include "app/ShowFileInfoList.h"
#include "app/StartUp.h"
#include "app/Station.h"
#include "app/tests/ShowFileWriter.h"
#include "app/tests/TemporaryHome.h"

#include "common/testing/FifoRescue.h"
#include "common/testing/LogCapture.h"
#include "common/testing/PrivateTmpfs.h"
#include "common/testing/WaitFor.h"
#include "commands/ShowCommandStack.h"
#include "controllers/ShowController.h"
#include "engines/Engine.h"
#include "engines/recording/PlayerApi.h"
#include "engines/recording/PlayerEngine.h"
#include "engines/recording/SessionRecorderEngine.h"
#include "engines/vorn/VornEngine.h"
#include "engines/vorn/IDetection2DModel.h"
#include "engines/vorn/IDetection3DModel.h"
#include "engines/vorn/ITrack2DModel.h"
#include "engines/vorn/KeypointCamerasModel.h"
#include "lumivex/Camera.h"
#include "lumivex/DeviceList.h"
#include "lumivex/NotifyDeviceClient.h"
#include "model/logs/LogEntryModel.h"
#include "model/show/ActionAreaList.h"
#include "model/Logger.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "model/layout/UserReference.h"
#include "engines/sensors/TimecodeEngine.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

namespace tesmir {
namespace {

using tesmir::testing::writeAll;
using common::testing::waitFor;
using Log = common::testing::LogCapture<Logger>;

// Gives the rows of the application's log view as text, one string per row in the model's order,
// so that a test can compare a whole history or search for one line.
QStringList logLines(LogEntryModel& model)
{
    // Lines can still be on their way into the model. Without this step the count below could miss
    // the last ones, and a test would see a shorter history than was logged.
    model.finishPendingAppend();
    QStringList lines;
    for (int row = 0; row < model.count(); ++row)
        lines << model.getLog(row);
    return lines;
}

// The application without engines of its own: the tests follow its engine life cycle only.
class ApplicationFixture : public ::testing::Test {
protected:
    // The members are built before this body runs, so the temporary home and the application are
    // already there when initialize() is called.
    ApplicationFixture() { StartUp::initialize(); }

    // A show file on disk with the given name.
    QString showFile(const char* file, const QString& name)
    {
        // This Show lives just for the call. The tests open the file made from it, so the
        // application loads a show of its own and shares no object with the test.
        Show show;
        show.sanitize();
        show.setName(name);
        return testing::writeShowFile(show, home.path(file));
    }

    // Declared before the application, so it is built first and destroyed last: the folder is
    // there for the application's whole life. Keep this order.
    testing::TemporaryHome home;
    // A test that needs filled slots replaces this application by its own, as the timecode test
    // does.
    std::unique_ptr<Application> app = std::make_unique<Application>(EngineSlots{});
};

// Each case sets three things before start(): the flag left by the last run, an optional cache and
// an optional path. With the flag off nothing opens, even for a good path. With the flag on the
// path is tried first, then the cache. In the case "damaged path: cache" the file is refused, the
// show named "cache" opens, and the operator is told of both in one message.
TEST_F(ApplicationFixture, StartOpensOnlyWhenTheLastRunEndedWithAShowOpen)
{
    // One start and its expected outcome. `path` is a key into the map built in the loop, not a
    // path itself, and a %1 in `told` is replaced by the real path before comparing.
    struct Case {
        const char* label;
        bool lastRunOpen;
        const char* path; // "" none, "good", "missing", "damaged"
        bool cache;
        QString opened; // name of the open show, empty for none
        bool errorLogged;
        bool whyNotSaid; // a path given and not tried: one line says why
        QString told;    // what the operator reads in the snack bar and the log view, empty for nothing
        int level = 3;   // the snack bar's level: 2 a warning, 3 an error
    };
    // Written anew for every case and compared byte for byte at its end.
    const QByteArray damage("not a show, only some bytes");
    // `errorLogged` stands for a failed path followed by an attempt at the cache, so it is true in
    // the last case as well, where there is no cache to find. It is false when the cache opens
    // without a path having been given, since nothing failed then.
    for (const Case& c : {Case{"closed last time", false, "good", true, {}, false, true,
                              QStringLiteral("Show %1 not opened: the last run ended without an open show"), 2},
             Case{"closed last time, no path", false, "", true, {}, false, false, {}},
             Case{"path given", true, "good", true, QStringLiteral("file"), false, false, {}},
             Case{"no path: cache, quietly", true, "", true, QStringLiteral("cache"), false, false, {}},
             Case{"missing path: cache", true, "missing", true, QStringLiteral("cache"), true, false,
                 QStringLiteral("Fail to open show %1 (No such file or directory), opened \"cache\" of the last run")},
             Case{"damaged path: cache", true, "damaged", true, QStringLiteral("cache"), true, false,
                 QStringLiteral("Fail to open show %1 (the file seems to be corrupted), opened \"cache\" of the last run")},
             Case{"nothing to open", true, "missing", false, {}, true, false,
                 QStringLiteral("Fail to open show %1 (No such file or directory), no show is open")}}) {
        SCOPED_TRACE(c.label);
        // A home for this case alone. The last case expects no cache, although earlier cases wrote
        // one, so the cases cannot share a data folder. The show files themselves stay in the
        // fixture's home.
        testing::TemporaryHome caseHome;
        StartUp::initialize();
        // Stands for what the last run left behind, so it has to be stored before start() is
        // called.
        QSettings().setValue(Station::SHOW_OPENED_KEY, c.lastRunOpen);
        const QString good = showFile("good.tesmir", QStringLiteral("file"));
        const QString damaged = home.path("damaged.tesmir");
        writeAll(damaged, damage);
        // The cache is written by a separate Station that is gone before the application under
        // test is built. start() then finds it as it would find one from an earlier run.
        if (c.cache) {
            Show cached;
            cached.sanitize();
            cached.setName(QStringLiteral("cache"));
            Station writer;
            writer.setShow(&cached);
            writer.setEditsUnsaved(false);
            ASSERT_TRUE(writer.saveShowToCache());
            writer.setShow(nullptr);
        }
        // The lookup uses at(), so a mistyped key in a case throws instead of passing as an empty
        // path.
        const std::map<std::string, QString> paths{
            {"", {}}, {"good", good}, {"missing", home.path("missing.tesmir")}, {"damaged", damaged}};
        const QString path = paths.at(c.path);
        Application application(EngineSlots{});
        // Capture begins before start(), so the checks on the log cover the whole of start-up.
        const Log log;
        application.start(nullptr, path);
        EXPECT_EQ(application.stationObject()->showOpened(), !c.opened.isEmpty());
        if (!c.opened.isEmpty()) {
            EXPECT_EQ(application.showObject()->name(), c.opened);
        }
        // "contains" is tested against the flag in both directions: the line must be missing when
        // no path failed, even if the cache was opened.
        EXPECT_EQ(log.contains("Try to load show from cache"), c.errorLogged);
        EXPECT_FALSE(log.contains("Fail to open show from .")) << "nothing named, nothing failed";
        // The exact count also catches a reason that is given twice. The level is part of the text
        // searched for, so the same words logged as an error would not match.
        EXPECT_EQ(log.count("warning Show " + path.toStdString() + " not opened: the last run ended without an open show"),
            c.whyNotSaid ? 1 : 0)
            << log.text();
        // A show opened from the cache gets an engine just as one opened from its file does;
        // without a show there is none.
        EXPECT_EQ(application.rootEngine() != nullptr, !c.opened.isEmpty());

        // The window listens only once it stands: what start-up said waits for it.
        QSignalSpy snackBar(&application, &Application::snackBarFeedback);
        const QString told = c.told.isEmpty() ? QString() : c.told.arg(path);
        // Queued calls run first, so that feedback still waiting could arrive. Checking at once
        // would pass even if a message were due.
        if (told.isEmpty()) {
            common::testing::runQueued();
            EXPECT_TRUE(snackBar.isEmpty());
        } else {
            ASSERT_TRUE(waitFor([&] { return !snackBar.isEmpty(); }));
            // The signal carries the level first and the text second.
            EXPECT_EQ(snackBar.front().at(1).toString(), told);
            EXPECT_EQ(snackBar.front().at(0).toInt(), c.level);
        }
        // With nothing to tell, `told` is an empty string, and the check then says that the log
        // view holds no empty line.
        EXPECT_EQ(logLines(*application.applicationLog()).contains(told), !told.isEmpty());
        // The folder scan logs from a pool thread: it ends before the capture does.
        ASSERT_TRUE(waitFor([&] { return !application.stationObject()->fetchingShows(); }));
        // The damaged path must not become the station's show path, even when the cache was opened
        // in its place. The save that follows and the byte comparison after stop() look at the
        // same rule from the file's side.
        EXPECT_NE(application.stationObject()->showPath(), damaged);
        if (application.stationObject()->showOpened())
            application.stationObject()->saveShow();
        // Stopped before the file is read back, so that the comparison also covers whatever
        // stopping may write.
        application.stop();
        QFile kept(damaged);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damage) << "a show that fails to open is left as it was, saving or not";
    }
}

// Open and enabled are both needed for an engine. Disabling the show takes the root engine away
// altogether instead of leaving a stopped one, so the engine has to be asked for again after each
// change.
TEST_F(ApplicationFixture, TheEngineRunsWhileTheShowIsOpenAndEnabled)
{
    Show& show = *app->showObject();
    Station& station = *app->stationObject();
    EXPECT_EQ(app->rootEngine(), nullptr);
    ASSERT_TRUE(station.openShow(showFile("show.tesmir", QStringLiteral("s"))));
    // Valid for this first run only; it is not used after the show is disabled below.
    Engine* first = app->rootEngine();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->running());
    EXPECT_EQ(first->show(), &show);
    EXPECT_EQ(first->objectName(), QStringLiteral("engine"));

    // The show stays open here, so the engine's end comes from the switch alone.
    show.setEnabled(false);
    EXPECT_EQ(app->rootEngine(), nullptr);
    show.setEnabled(true);
    ASSERT_NE(app->rootEngine(), nullptr);
    EXPECT_TRUE(app->rootEngine()->running());
    station.closeShow();
    EXPECT_EQ(app->rootEngine(), nullptr);
    // The whole history is compared, not single lines: open, disable, enable and close give two
    // start and stop pairs in this order. An extra restart in between would show as additional
    // lines.
    EXPECT_EQ(logLines(*app->applicationLog()),
        (QStringList{QStringLiteral("Start Engine"), QStringLiteral("Stop Engine"), QStringLiteral("Start Engine"),
            QStringLiteral("Stop Engine")}));
}

// While the engine runs, the player interface reads its replay player and the tracking-core and
// player engines write into the application's view models; a stop takes all of it back.
TEST(ApplicationWiring, ThePlayerAndTheViewModelsFollowTheRootEngine)
{
    StartUp::initialize();
    testing::TemporaryHome home;
    // The slots go into the application's constructor, so they are filled beforehand.
    EngineSlots places;
    VornEngine::fillSlot(places);
    PlayerEngine::fillSlot(places);
    Application app(places);
    Show source;
    source.sanitize();
    ASSERT_TRUE(app.stationObject()->openShow(testing::writeShowFile(source, home.path("show.tesmir"))));
    ASSERT_NE(app.rootEngine(), nullptr);
    // child() is asked by slot and its result is cast to the concrete engine. An empty slot or an
    // engine of another class gives null, which the assertion below stops at before any use.
    auto* vorn = qobject_cast<VornEngine*>(app.rootEngine()->child(EngineSlotId::Vorn));
    auto* player = qobject_cast<PlayerEngine*>(app.rootEngine()->child(EngineSlotId::Player));
    ASSERT_TRUE(vorn && player);
    EXPECT_EQ(app.playerApiObject()->player(), player->player());
    // The engine hands out its models as interface pointers. The dynamic_cast crosses over to the
    // QObject side of the same object, so that it can be compared with the application's model by
    // address.
    EXPECT_EQ(dynamic_cast<QObject*>(vorn->detection2DModel()), app.detection2DModel());
    EXPECT_EQ(dynamic_cast<QObject*>(vorn->poseDetection2DModel()), app.poseDetection2DModel());
    EXPECT_EQ(dynamic_cast<QObject*>(vorn->track2DModel()), app.track2DModel());
    EXPECT_EQ(dynamic_cast<QObject*>(vorn->poseTrack2DModel()), app.poseTrack2DModel());
    EXPECT_EQ(dynamic_cast<QObject*>(vorn->detection3DModel()), app.detection3DModel());
    EXPECT_EQ(vorn->poseKeypointModel(), app.poseKeypointModel());
    // The same application models as above: both engines are wired to one set, so a view need not
    // know which of the two fills it.
    EXPECT_EQ(dynamic_cast<QObject*>(player->detection2DModel()), app.detection2DModel());
    EXPECT_EQ(dynamic_cast<QObject*>(player->track2DModel()), app.track2DModel());
    EXPECT_EQ(dynamic_cast<QObject*>(player->detection3DModel()), app.detection3DModel());

    // The spy is connected before the show closes because the signal comes while the engine is
    // being stopped. Afterwards just the spy and the application are asked, not `player`, which
    // belongs to the ended run.
    QSignalSpy unwired(player, &PlayerEngine::detection2DModelChanged);
    app.stationObject()->closeShow();
    EXPECT_EQ(app.playerApiObject()->player(), nullptr);
    EXPECT_EQ(unwired.count(), 1) << "the stopping engine lets its models go";
}

// Fills one slot, so the root engine has the session recorder as its child and nothing else from
// here. The callable handed over returns null; the recorder engine runs, and opens and closes its
// file, without more than that.
EngineSlots sessionRecorderSlot()
{
    EngineSlots places;
    SessionRecorderEngine::fillSlot(places, [] { return nullptr; });
    return places;
}

// Opens in `app` a show whose recorder is switched on, its output as `output` says.
bool openRecorderShow(Application& app, const testing::TemporaryHome& home, bool output)
{
    // Both switches are stored in the file before it is opened, so the application meets them as
    // part of the loaded show and not as later changes. With `output` false the show opens without
    // a root engine, and callers must not reach for its children.
    Show source;
    source.sanitize();
    source.setEnabled(output);
    source.setSessionRecordEnabled(true);
    return app.stationObject()->openShow(testing::writeShowFile(source, home.path("show.tesmir")));
}

// The show's "Enable Recorder" runs the session recorder engine, from the start of a run on and
// whenever it changes while the engine runs.
TEST(ApplicationWiring, TheSessionRecorderEngineFollowsTheShowsRecorderSwitch)
{
    StartUp::initialize();
    testing::TemporaryHome home;
    Application app(sessionRecorderSlot());
    ASSERT_TRUE(openRecorderShow(app, home, true));
    ASSERT_NE(app.rootEngine(), nullptr);
    BaseEngine* recorder = app.rootEngine()->child(EngineSlotId::SessionRecorder);
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(recorder->running());
    Show& show = *app.showObject();
    // The file had the recorder on, so each of the three steps is a real change. The loop ends
    // with it off, which the restart below relies on.
    for (const bool enabled : {false, true, false}) {
        show.setSessionRecordEnabled(enabled);
        EXPECT_EQ(app.rootEngine()->enableSessionRecorder(), enabled);
        EXPECT_EQ(recorder->running(), enabled);
    }
    // Ends one run and begins another. `recorder` belongs to the old run, so the engine is fetched
    // again through the new root.
    show.setEnabled(false);
    show.setEnabled(true);
    ASSERT_NE(app.rootEngine(), nullptr);
    EXPECT_FALSE(app.rootEngine()->child(EngineSlotId::SessionRecorder)->running()) << "a new run reads the switch";
}

// "Enable Recorder" off ends the recording in the show too, whether the show's output runs or
// not: the dock shows none, and switching the recorder on again starts none by itself.
TEST(ApplicationWiring, SwitchingTheRecorderOffEndsTheShowsRecording)
{
    StartUp::initialize();
    for (const bool output : {true, false}) {
        SCOPED_TRACE(output ? "output on" : "output off");
        testing::TemporaryHome home;
        Application app(sessionRecorderSlot());
        ASSERT_TRUE(openRecorderShow(app, home, output));
        Show& show = *app.showObject();
        SessionRecorder& recorder = *show.sessionRecorderObject();
        // With the output off there is no root engine to ask. The pointer stays null, the engine's
        // checks are skipped, and what remains is the show's own recording state.
        auto* engine = output
            ? qobject_cast<SessionRecorderEngine*>(app.rootEngine()->child(EngineSlotId::SessionRecorder))
            : nullptr;
        // Takes the place of the record button. The engine records at once, while the file is
        // reported open later, hence the wait.
        recorder.setRecording(true);
        if (engine) {
            EXPECT_TRUE(engine->isRecording());
            EXPECT_TRUE(common::testing::waitFor([&] { return recorder.opened(); })) << "the file is open";
        }
        show.setSessionRecordEnabled(false);
        // Checked without waiting: the recording state drops as part of the switch itself. Closing
        // the file takes longer and is awaited below.
        EXPECT_FALSE(recorder.recording());
        if (engine) {
            EXPECT_TRUE(common::testing::waitFor([&] { return !recorder.opened(); })) << "the file is closed";
        }
        // Running and recording are separate states: the engine is up again after this, but idle.
        show.setSessionRecordEnabled(true);
        EXPECT_FALSE(recorder.recording()) << "switched on again, the recorder waits for the record button";
        if (engine) {
            EXPECT_TRUE(engine->running());
            EXPECT_FALSE(engine->isRecording());
        }
    }
}

// Quitting saves the settings and the cache, stops the engine, then detaches the station.
TEST_F(ApplicationFixture, QuitSavesSettingsAndCacheAfterStoppingTheEngine)
{
    const QString path = showFile("show.tesmir", QStringLiteral("quit"));
    // Without this flag start() would leave the show closed, and there would be no engine for the
    // quit to stop.
    QSettings().setValue(Station::SHOW_OPENED_KEY, true);
    // Here start() is given the core application, where other tests pass null. The test does not
    // call stop(), so what it finds after exec() was done by the quit.
    app->start(QCoreApplication::instance(), path);
    ASSERT_NE(app->rootEngine(), nullptr);
    // The quit may delete the engine. A QPointer turns null then, so the check below can accept
    // either a deleted engine or a stopped one without touching freed memory.
    QPointer<Engine> engine = app->rootEngine();
    // quit() has no effect before the event loop runs. The zero timer fires inside exec(), which
    // makes the loop end at once.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_EQ(app->rootEngine(), nullptr);
    EXPECT_TRUE(!engine || !engine->running());
    EXPECT_EQ(app->stationObject()->show(), nullptr);
    QSettings settings;
    // The flag is true although the station has already let go of its show: it tells the next
    // start that the run ended with a show open.
    EXPECT_TRUE(settings.value(Station::SHOW_OPENED_KEY).toBool());
    EXPECT_EQ(settings.value(Station::SHOW_PATH_KEY).toString(), path);
    EXPECT_TRUE(QFileInfo::exists(home.dataFolder() + QStringLiteral("/.show/cache.tesmir")));
}

TEST_F(ApplicationFixture, NoCacheIsWrittenAtQuitWithoutAnOpenShow)
{
    // Neither a path nor a stored flag is given, so no show opens.
    app->start(QCoreApplication::instance(), QString());
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_FALSE(QFileInfo::exists(home.dataFolder() + QStringLiteral("/.show/cache.tesmir")));
    // A missing value reads as false too, so this holds whether the quit writes the flag or leaves
    // it out.
    EXPECT_FALSE(QSettings().value(Station::SHOW_OPENED_KEY).toBool());
}

TEST_F(ApplicationFixture, ABurstOfFolderChangesGivesOneRescan)
{
    app->start(nullptr, QString());
    Station& station = *app->stationObject();
    // The scan begun by start() has to end before the capture begins, or its "took" line would be
    // counted with the burst's.
    ASSERT_TRUE(waitFor([&] { return !station.fetchingShows(); }));
    const Log log;
    // The content is no valid show. The scan is expected to list the file by name all the same.
    writeAll(Station::getInternalShowPath(QStringLiteral("new")), "x");
    for (int i = 0; i < 5; ++i)
        app->onInternalShowsFolderChanged(Station::internalShowsLocation());
    // A change in another folder, sent within the same burst; it must not bring a second scan.
    app->onInternalShowsFolderChanged(QStringLiteral("/elsewhere"));
    // The changes have just armed the timer: the scan waits for it instead of running once per
    // change.
    EXPECT_TRUE(app->internalShowsRescanTimer()->isActive());
    ASSERT_TRUE(waitFor([&] { return station.isInternalShowPresent(QStringLiteral("new")); }));
    // Waits until the timer is idle and no scan is under way. Counting as soon as the file is
    // known could miss a second scan that is still due.
    ASSERT_TRUE(waitFor([&] { return !app->internalShowsRescanTimer()->isActive() && !station.fetchingShows(); }));
    // The watcher itself may have seen the file too: still one rescan for the whole burst.
    EXPECT_EQ(log.count("Scan for show file took"), 1);
}

// No show is open, so there is no engine to take the device; the choice must reach the settings
// regardless.
TEST_F(ApplicationFixture, TimecodeInputIsStoredWithoutAnEngine)
{
    app->setTimecodeInputDevice(QStringLiteral("LTC in"));
    EXPECT_EQ(QSettings().value(Application::TIMECODE_INPUT_KEY).toString(), QStringLiteral("LTC in"));
}

// Audio inputs as the machine would list them; none of them captures.
class FakeAudioInputs : public ITimecodeAudioInputFactory {
public:
    // The order matters: the test below expects the application to list the names exactly so.
    QStringList deviceNames() const override { return {QStringLiteral("LTC in"), QStringLiteral("Mic")}; }
    std::unique_ptr<TimecodeAudioInput> open(const QString&, const QAudioFormat&) override { return nullptr; }
};

TEST_F(ApplicationFixture, TheTimecodeEngineDecodesTheChosenInput)
{
    // Stored before the application is built, as the choice of an earlier run would be.
    QSettings().setValue(Application::TIMECODE_INPUT_KEY, QStringLiteral("Mic"));
    EngineSlots places;
    places.fill(EngineSlotId::Timecode,
        [](QObject* parent) { return new TimecodeEngine(parent, std::make_shared<FakeAudioInputs>()); });
    // The new application is built before the assignment destroys the fixture's first one, so for
    // a moment both exist.
    app = std::make_unique<Application>(places);
    // Looks the engine up at every call, because disabling and enabling the show replaces it. It
    // follows rootEngine() without a check, so it may be called only while the show is open and
    // enabled.
    const auto timecode = [&] { return qobject_cast<TimecodeEngine*>(app->rootEngine()->child(EngineSlotId::Timecode)); };
    ASSERT_TRUE(app->stationObject()->openShow(showFile("show.tesmir", QStringLiteral("s"))));
    ASSERT_NE(timecode(), nullptr);
    EXPECT_EQ(app->availableTimecodeInputDevices(), (QStringList{QStringLiteral("LTC in"), QStringLiteral("Mic")}));
    EXPECT_EQ(timecode()->timecodeInputDevice(), QStringLiteral("Mic"));

    // A change during a run has to reach both the running engine and the settings.
    app->setTimecodeInputDevice(QStringLiteral("LTC in"));
    EXPECT_EQ(timecode()->timecodeInputDevice(), QStringLiteral("LTC in"));
    EXPECT_EQ(QSettings().value(Application::TIMECODE_INPUT_KEY).toString(), QStringLiteral("LTC in"));

    // A new engine gets the device the application already holds.
    app->showObject()->setEnabled(false);
    app->showObject()->setEnabled(true);
    ASSERT_NE(app->rootEngine(), nullptr);
    EXPECT_EQ(timecode()->timecodeInputDevice(), QStringLiteral("LTC in"));
}

TEST_F(ApplicationFixture, UwbTagsAreImportedOnlyThroughTheLoggedInUsersStack)
{
    Show& show = *app->showObject();
    // The target is added to the application's show directly. Its name must equal the one in the
    // file below, since that is how the tag finds it.
    Target& target = *show.targetList()->append();
    target.setName(QStringLiteral("Ana"));
    const QString path = home.path(QStringLiteral("tags.yaml"));
    writeAll(path, "targets: [{name: Ana, tags: [T1]}]");
    QSignalSpy feedback(app.get(), &Application::snackBarFeedback);

    UserReference& user = *app->stationObject()->userReference();
    // With the reference at 8 the import is refused: the target keeps no tag and the operator gets
    // one message of level 3.
    user.setRefId(8);
    app->importElikoConfig(path);
    EXPECT_TRUE(target.uwbTagSerials().isEmpty());
    ASSERT_EQ(feedback.count(), 1);
    EXPECT_EQ(feedback.at(0).at(0).toInt(), 3);

    // The same file again; only the user has changed, so the different outcome comes from the
    // user.
    user.setRefId(1);
    app->importElikoConfig(path);
    EXPECT_EQ(target.uwbTagSerials(), QStringList{QStringLiteral("T1")});
    // The whole import is one entry on this user's stack.
    EXPECT_EQ(app->showControllerObject()->getUserStack(1)->count(), 1);
    // The spy was not cleared, so the refusal is still message 0 and the success is message 1.
    ASSERT_EQ(feedback.count(), 2);
    EXPECT_EQ(feedback.at(1).at(0).toInt(), 1);
    EXPECT_EQ(feedback.at(1).at(1).toString(), QStringLiteral("Success load ") + path);
    EXPECT_TRUE(logLines(*app->applicationLog()).contains(QStringLiteral("Associate T1 to target Ana")));
}

TEST_F(ApplicationFixture, ConstantTexts)
{
    // The same version text is expected twice more in the QML test further down. A new version has
    // to be changed in all three places.
    EXPECT_EQ(Application::version(), QStringLiteral("1.5.6"));
    // Either twelve lower-case hex digits or the word "unknown"; the anchors reject anything
    // longer.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9a-f]{12}|unknown)$")).match(Application::sha()).hasMatch())
        << Application::sha().toStdString();
    EXPECT_EQ(Application::qtVersion(), QStringLiteral(QT_VERSION_STR));
}

// Index 0 has a colour of its own; the others repeat every 32 steps over 1 to 32. So 33 gives the
// colour of 1, and -31 does too, as -31 + 32 = 1. INT_MAX leaves 31 when divided by 32 and matches
// -1, which wraps to 31. INT_MIN is a multiple of 32 and matches 32, not 0. The two limits also
// catch arithmetic that overflows, such as negating INT_MIN.
TEST_F(ApplicationFixture, PaletteOfNewTargets)
{
    struct Case {
        int index;
        const char* colour;
    };
    for (const Case& c : {Case{0, "#cfd8dc"}, Case{1, "#f44336"}, Case{2, "#4caf50"}, Case{32, "#76ff03"},
             Case{33, "#f44336"}, Case{-1, "#d500f9"}, Case{-31, "#f44336"}, Case{INT_MIN, "#76ff03"},
             Case{INT_MAX, "#d500f9"}}) {
        EXPECT_EQ(app->getColorFromIdx(c.index).name().toStdString(), c.colour) << c.index;
    }
}

TEST_F(ApplicationFixture, SelectionsReachEveryPageOfEveryUser)
{
    Show& show = *app->showObject();
    // A second user is added, then sanitize() completes the show, so that the selection has more
    // than one user's pages to reach.
    show.userList()->insert(2);
    show.sanitize();
    // The first argument is the group, which the pages must show; the action's own number is not
    // checked here.
    app->selectAction(3, 7);
    int pages = 0;
    for (const auto& user : show.userList()->rows())
        for (const auto& screen : user.item->screenList()->rows())
            for (const auto& page : screen.item->pageList()->rows()) {
                ++pages;
                EXPECT_EQ(page.item->actionGroupUid(), 3u);
            }
    // Without this count the checks in the loops would pass on empty lists, where none of them
    // runs.
    EXPECT_EQ(pages, 12);
    app->selectActionGroup(5);
    EXPECT_EQ(show.getUserPage(2, 1, 6)->actionGroupUid(), 5u);
}

TEST_F(ApplicationFixture, ScriptImports)
{
    // The first three comment lines are expected to become the script's name, category and
    // description.
    writeAll(home.path("header.js"), "// Name : Follow\n// Category : Light\n// Description : Moves\nrun();\n");
    writeAll(home.path("plain.js"), "plain();\n");
    // The length is given because a plain literal would end at the NUL: 6 bytes, the NUL and 5
    // more make 12.
    writeAll(home.path("nul.js"), QByteArray("before\0after", 12));
    QSignalSpy feedback(app.get(), &Application::snackBarFeedback);
    // One missing file among four must not stop the others. One message and three scripts are
    // expected, in the order of the list.
    app->importScriptsFromFiles({home.path("header.js"), home.path("missing.js"), home.path("plain.js"), home.path("nul.js")});
    ASSERT_EQ(feedback.count(), 1);
    EXPECT_EQ(feedback.at(0).at(0).toInt(), 3);
    EXPECT_EQ(feedback.at(0).at(1).toString(), QStringLiteral("File %1 doesn't exists").arg(home.path("missing.js")));

    const ActionScriptList& scripts = *app->showObject()->actionScriptList();
    ASSERT_EQ(scripts.count(), 3);
    // Holds the default texts, so a script without header lines is compared with whatever a new
    // script has, not with fixed words.
    const ActionScript fresh;
    const ActionScript* header = scripts.rows().at(0).item;
    EXPECT_EQ(header->name(), QStringLiteral("Follow"));
    EXPECT_EQ(header->category(), QStringLiteral("Light"));
    EXPECT_EQ(header->description(), QStringLiteral("Moves"));
    const ActionScript* plain = scripts.rows().at(1).item;
    EXPECT_EQ(plain->name(), fresh.name());
    EXPECT_EQ(plain->category(), fresh.category());
    EXPECT_EQ(plain->script(), QStringLiteral("plain();\n"));
    // The text ends at the NUL byte, and what follows it is dropped without a message.
    EXPECT_EQ(scripts.rows().at(2).item->script(), QStringLiteral("before"));

    // No regular file: refused before it is opened, so nothing waits for a writer.
    const QString fifo = home.path("script.fifo");
    // Opening a FIFO for reading blocks until some process opens it for writing, so an import that
    // tried would hang. The folder below has a script's ending, so its name alone gives no reason
    // to refuse it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(home.path("folder.js")));
    for (const QString& path : {fifo, home.path("folder.js")}) {
        const common::testing::FifoRescue rescue(fifo);
        // Cleared so that message 0 belongs to this path.
        feedback.clear();
        app->importScriptFromFile(path);
        ASSERT_EQ(feedback.count(), 1);
        EXPECT_EQ(feedback.at(0).at(1).toString(), QStringLiteral("Fail to open file %1: not a regular file").arg(path));
        EXPECT_EQ(scripts.count(), 3);
    }
}

// What is no script, or more than one may hold, is refused with the reason, from its size
// before it is read; nothing is added.
TEST_F(ApplicationFixture, ScriptImportRefusesEmptyAndOversizedFiles)
{
    // Mebibytes to bytes: 1 << 20 is 1048576. The cast comes before the shift, so the arithmetic
    // is done in 64 bits.
    const qint64 bound = qint64(Application::MAX_SCRIPT_FILE_MIB) << 20;
    // The size is spelled out in this text, so a change of MAX_SCRIPT_FILE_MIB needs a change
    // here.
    const QString tooLarge = QStringLiteral("Fail to import a script over 1 MiB, the most one may hold: %1");
    const QString empty = QStringLiteral("Fail to import a file without script text: %1");
    // A `sparseSize` other than 0 sets the file's length after the content is written; 0 leaves
    // the content as it is.
    struct Case {
        const char* file;
        QByteArray content;
        qint64 sparseSize;
        QString message;
    };
    // "nul.js" has bytes after its NUL, but the text ends before them and is therefore empty.
    // "zeros.js" is exactly at the bound, so it passes the size check and is refused for having no
    // text. One byte more, in "over.js", changes the reason to the size.
    const Case cases[] = {
        {"empty.js", {}, 0, empty},
        {"blank.js", " \n\t\n", 0, empty},
        {"nul.js", QByteArray("\0run();", 7), 0, empty},
        {"zeros.js", {}, bound, empty},
        {"over.js", {}, bound + 1, tooLarge},
        {"sparse.js", {}, qint64(1) << 30, tooLarge},
    };
    QSignalSpy feedback(app.get(), &Application::snackBarFeedback);
    const ActionScriptList& scripts = *app->showObject()->actionScriptList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = home.path(QString::fromLatin1(c.file));
        writeAll(path, c.content);
        if (c.sparseSize) {
            // Growing the file this way fills it with zeros without writing them, so on file
            // systems with sparse files even the case of 1 GiB takes hardly any room.
            ASSERT_TRUE(QFile(path).resize(c.sparseSize));
        }
        feedback.clear();
        app->importScriptFromFile(path);
        ASSERT_EQ(feedback.count(), 1);
        EXPECT_EQ(feedback.at(0).at(0).toInt(), 3);
        EXPECT_EQ(feedback.at(0).at(1).toString(), c.message.arg(path));
        EXPECT_EQ(scripts.count(), 0);
        QFile::remove(path);
    }
    // At the bound, a script is imported.
    const QString path = home.path(QStringLiteral("full.js"));
    // One byte per character, so the length of the imported text can be compared with the bound in
    // bytes.
    writeAll(path, QByteArray(int(bound), 'x'));
    feedback.clear();
    app->importScriptFromFile(path);
    EXPECT_EQ(feedback.count(), 0);
    ASSERT_EQ(scripts.count(), 1);
    EXPECT_EQ(scripts.rows().at(0).item->script().size(), bound);
}

TEST_F(ApplicationFixture, ActionAreaExportFailures)
{
    {
        const Log log;
        // No action areas are found for this number, and the export must stop before it creates a
        // file.
        app->exportActionAreasJson(QStringLiteral("1"), home.path("areas.json"));
        EXPECT_TRUE(log.contains("Fail to find action areas to export"));
        EXPECT_FALSE(QFileInfo::exists(home.path("areas.json")));
    }
    const Log log;
    const QString areas = QString::number(Show::ACTION_AREAS_UID);
    // The parent folder does not exist, and the export does not create it. The next call, with the
    // same areas and a usable path, shows that the path was the cause.
    app->exportActionAreasJson(areas, home.path("no/folder/areas.json"));
    EXPECT_TRUE(log.contains("Fail to open file"));
    app->exportActionAreasJson(areas, home.path("areas.json"));
    EXPECT_TRUE(QFileInfo::exists(home.path("areas.json")));
}

// An export that finds less room than the document takes logs why on the application's logger
// and leaves the earlier export whole, with nothing beside it.
TEST_F(ApplicationFixture, AnActionAreaExportOnAFullDiskKeepsTheEarlierFile)
{
    auto* show = qobject_cast<Show*>(app->show());
    ASSERT_NE(show, nullptr);
    // Adds twenty areas at each call. The second call makes the next document about twice as long
    // as the earlier export, so it needs more room than that file did.
    const auto addAreas = [show] {
        for (int i = 0; i < 20; ++i)
            show->actionAreaList()->append([i](ActionArea* area) { area->setName(QString::number(i)); });
    };
    const QString areas = QString::number(Show::ACTION_AREAS_UID);
    addAreas();
    app->exportActionAreasJson(areas, home.path("earlier.json"));
    QFile earlierFile(home.path("earlier.json"));
    ASSERT_TRUE(earlierFile.open(QIODevice::ReadOnly));
    const QByteArray earlier = earlierFile.readAll();
    // More than 4096 bytes for twenty areas means that forty need more than 8192, the largest room
    // tried below. A shorter document could fit, and the export would then rightly succeed.
    ASSERT_GT(earlier.size(), 4096);
    addAreas();
    // With no room the first write already fails; with 4096 or 8192 bytes a part of the document
    // fits before the disk is full.
    for (const qint64 room : {0, 4096, 8192}) {
        SCOPED_TRACE(room);
        const QString folder = home.path(QStringLiteral("disk-%1").arg(room));
        ASSERT_TRUE(QDir().mkpath(folder));
        // A disk of 256 KiB for this turn of the loop alone. Where the machine does not allow such
        // a mount, the test is skipped, not failed.
        const common::testing::PrivateTmpfs disk(folder, 256 << 10);
        if (!disk.isValid())
            GTEST_SKIP() << "no tmpfs of the test's own: " << disk.why();
        const QString file = folder + QStringLiteral("/areas.json");
        // The earlier export has to be in place before the disk is filled, since there would be no
        // room for it afterwards.
        writeAll(file, earlier);
        ASSERT_TRUE(disk.fillLeaving(room));
        // The pattern puts the logger's name and the level ahead of the text, which is what the
        // count of "tesmir error " below relies on.
        const Log log("%n %l %v");
        app->exportActionAreasJson(areas, file);
        QFile exported(file);
        ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
        EXPECT_TRUE(exported.readAll() == earlier) << "the earlier export, byte for byte";
        // Hidden and system entries are listed too, so a temporary file left by the failed export
        // would show. "filler" is what takes up the disk.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            (QStringList{QStringLiteral("areas.json"), QStringLiteral("filler")}));
        EXPECT_EQ(log.count("tesmir error "), 1) << log.text();
        // The system's own text for a full disk must be in the log, not just a general failure.
        EXPECT_TRUE(log.contains(std::strerror(ENOSPC))) << log.text();
    }
}

TEST_F(ApplicationFixture, CameraMasksComeFromLocalFilesOfKnownCameras)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(home.path("mask.png")));
    struct Case {
        QUrl url;
        const char* error;
    };
    // Each case gets one step further: a remote address, a local file that does not exist, and a
    // readable image for a camera that is unknown. The last leaves out ".png", and Qt tries the
    // known endings by itself; the error about device 9 shows that the image was read.
    for (const Case& c : {Case{QUrl(QStringLiteral("http://host/mask.png")), "File can only be saved to a local file"},
             Case{QUrl::fromLocalFile(home.path("none.png")), "Fail to read image"},
             Case{QUrl::fromLocalFile(home.path("mask")), "Fail to get device 9"}}) {
        SCOPED_TRACE(c.error);
        // Cleared so that the single line expected below belongs to this case.
        app->applicationLog()->clear();
        app->importCameraMask(9, 1, c.url);
        const QStringList lines = logLines(*app->applicationLog());
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.first().startsWith(QString::fromLatin1(c.error))) << lines.first().toStdString();
    }
}

// Only programs listed by absolute path in this machine's settings run, never through a shell.
TEST_F(ApplicationFixture, CommandsRunOnlyWhenAllowed)
{
    // Nothing is listed yet, so even an absolute path is refused.
    for (const QString& refused : {QStringLiteral("/bin/echo"), QStringLiteral("echo"), QStringLiteral("sh")}) {
        const Log log;
        app->executeBashCommand(refused, {QStringLiteral("hi")});
        EXPECT_TRUE(log.contains("Refuse to execute")) << refused.toStdString();
    }
    // Stored while the application is already running: the list takes effect without a restart.
    QSettings().setValue(Application::ALLOWED_COMMANDS_KEY, QStringList{QStringLiteral("/bin/echo")});
    const Log log;
    // A shell would split the first argument at the semicolon and replace the second by a folder.
    // Both must come out unchanged.
    app->executeBashCommand(QStringLiteral("/bin/echo"), {QStringLiteral("a;b"), QStringLiteral("$HOME")});
    ASSERT_TRUE(waitFor([&] { return log.contains("Execute /bin/echo done"); }));
    // The line break before the full stop is echo's own, kept in the logged output.
    EXPECT_TRUE(log.contains("output: a;b $HOME\n. exit code 0"));
}

// Wraps `body` in a QtObject that imports the application's module and creates it. On an error the
// result is null and the test is marked as failed with the QML message, so callers assert before
// use. The object must go before its engine, which callers get by declaring the engine first.
std::unique_ptr<QObject> createQml(QQmlEngine& engine, const QByteArray& body)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport Tesmir 1.0\nQtObject {\n" + body + "}\n", QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

// The instance singletons serve one engine; the Logger and Version providers serve them all.
TEST_F(ApplicationFixture, QmlSeesTheModuleAndOneLoggerForEveryEngine)
{
    // Registered before any QML is compiled, as the import of Tesmir in createQml() depends on it.
    app->registerToQml();
    QQmlEngine first;
    const auto application = createQml(first,
        "  property string version: Application.version\n"
        "  property bool master: Station.isMaster\n"
        "  property string showName: Show.name\n"
        "  property var logger: Logger\n"
        "  property var controller: ShowController\n");
    ASSERT_TRUE(application);
    EXPECT_EQ(application->property("controller").value<QObject*>(), app->showControllerObject());
    EXPECT_EQ(application->property("version").toString(), QStringLiteral("1.5.6"));
    EXPECT_TRUE(application->property("master").toBool());
    EXPECT_EQ(application->property("showName").toString(), app->showObject()->name());
    // Uses just Logger and Version, the two that may serve a second engine while the first is
    // still alive.
    QQmlEngine second;
    const auto other = createQml(second, "  property var logger: Logger\n  property string version: Version.readable\n");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->property("version").toString(), QStringLiteral("1.5.6"));
    // Checked first because two null pointers would pass the comparison below.
    EXPECT_NE(application->property("logger").value<QObject*>(), nullptr);
    EXPECT_EQ(application->property("logger").value<QObject*>(), other->property("logger").value<QObject*>());
}

// The camera library's types are the module's too, under their "Lumivex" names, with their
// pointer meta-types; the action editor's tools are an enumeration.
TEST_F(ApplicationFixture, QmlNamesTheCameraLibraryAndTheEditorsToolsInTheModule)
{
    app->registerToQml();
    QQmlEngine engine;
    // The first three lines create an object of each type. The line for the role only asks whether
    // the name resolves, and the last two read enumeration values.
    const auto object = createQml(engine,
        "  property QtObject camera: LumivexCamera {}\n"
        "  property QtObject devices: LumivexDeviceList {}\n"
        "  property QtObject client: LumivexNotifyDeviceClient {}\n"
        "  property bool roles: LumivexCameraRole !== null\n"
        "  property int consoleTool: ActionEditorViewToolUid.Console\n"
        "  property int documentation: ActionEditorViewToolUid.Documentation\n");
    ASSERT_TRUE(object);
    // Being able to create a type is not enough: the cast shows that the name in QML stands for
    // the library's own class.
    EXPECT_NE(qobject_cast<lumivex::Camera*>(object->property("camera").value<QObject*>()), nullptr);
    EXPECT_NE(qobject_cast<lumivex::DeviceList*>(object->property("devices").value<QObject*>()), nullptr);
    EXPECT_NE(qobject_cast<lumivex::NotifyDeviceClient*>(object->property("client").value<QObject*>()), nullptr);
    EXPECT_TRUE(object->property("roles").toBool());
    // Pins the numbers behind the names, so reordering the enumeration fails here.
    EXPECT_EQ(object->property("consoleTool").toInt(), 2);
    EXPECT_EQ(object->property("documentation").toInt(), 3);
    // Looked up by the text of the name, including the star: each pointer type has to be
    // registered under its module name, and a name that is not known gives UnknownType.
    for (const char* name : {"LumivexCalibrationLayout*", "LumivexCamera*", "LumivexDeviceClient*",
             "LumivexDeviceServer*", "LumivexVideoProvider*"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
}

// The pose keypoint models that the camera views read, each made from QML.
TEST_F(ApplicationFixture, QmlCreatesTheKeypointModels)
{
    app->registerToQml();
    QQmlEngine engine;
    // Values are set in QML and read back through the C++ getters below. The last line reads the
    // info model of `keypoints`, to check that QML gets the model's own object.
    const auto object = createQml(engine,
        "  property QtObject infoEntry: KeypointInfoModelEntry { name: \"nose\" }\n"
        "  property QtObject info: KeypointInfoModel {}\n"
        "  property QtObject jointEntry: KeypointJointModelEntry { fromKeypoint: \"nose\"; toKeypoint: \"neck\" }\n"
        "  property QtObject joints: KeypointJointModel {}\n"
        "  property QtObject keypoints: KeypointModel { classId: 3 }\n"
        "  property QtObject camera: KeypointCameraModel { cameraUid: 5 }\n"
        "  property QtObject cameras: KeypointCamerasModel {}\n"
        "  property QtObject skeleton: keypoints.infoModel\n");
    ASSERT_TRUE(object);
    // Gives null for a property that is missing or holds no object, so the checks on the casts
    // below cover both.
    const auto get = [&](const char* name) { return object->property(name).value<QObject*>(); };
    const auto* infoEntry = qobject_cast<KeypointInfoModelEntry*>(get("infoEntry"));
    ASSERT_NE(infoEntry, nullptr);
    EXPECT_EQ(infoEntry->name(), QStringLiteral("nose"));
    EXPECT_NE(qobject_cast<KeypointInfoModel*>(get("info")), nullptr);
    const auto* jointEntry = qobject_cast<KeypointJointModelEntry*>(get("jointEntry"));
    ASSERT_NE(jointEntry, nullptr);
    EXPECT_EQ(jointEntry->toKeypoint(), QStringLiteral("neck"));
    EXPECT_NE(qobject_cast<KeypointJointModel*>(get("joints")), nullptr);
    const auto* keypoints = qobject_cast<KeypointModel*>(get("keypoints"));
    ASSERT_NE(keypoints, nullptr);
    EXPECT_EQ(keypoints->classId(), 3);
    // Compared by address: the property hands out the same model that C++ sees.
    EXPECT_EQ(get("skeleton"), keypoints->infoModel());
    const auto* camera = qobject_cast<KeypointCameraModel*>(get("camera"));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->cameraUid(), 5);
    EXPECT_NE(qobject_cast<KeypointCamerasModel*>(get("cameras")), nullptr);
}

} // namespace
} // namespace tesmir
