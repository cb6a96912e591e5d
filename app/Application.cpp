/*
 * Signals drive most of this code: when the station's open show, the show's enabled flag or its
 * recorder switch changes, the slots connected here build, tear down or adjust the root engine.
 * That engine is made anew for each run, while the log entries, result models and player interface
 * outlive it, handed over before it starts and taken back before it stops. Start-up loads the
 * settings, settles which show to open and what becomes of the cached one, and then starts the
 * show, the station and the folder watcher. The engine pointer is null between runs, so code that
 * reaches an engine through it checks first.
 */
#include "app/Application.h"
#include "app/BuildCommit.h"
#include "app/LocalFiles.h"

#include "app/Station.h"

#include "common/Assign.h"
#include "controllers/ShowController.h"
#include "engines/Engine.h"
#include "engines/lumivex/LumivexEngine.h"
#include "engines/recording/PlayerApi.h"
#include "engines/recording/PlayerEngine.h"
#include "engines/vorn/KeypointCamerasModel.h"
#include "engines/vorn/VornEngine.h"
#include "model/logs/LogEntryModel.h"
#include "model/logs/LogEntryModelList.h"
#include "model/logs/LogEntryModelListList.h"
#include "model/Logger.h"
#include "model/show/Show.h"
#include "model/layout/UserReference.h"
#include "model/Version.h"
#include "engines/sensors/TimecodeEngine.h"
#include "ui/Detection2DModel.h"
#include "ui/Detection3DModel.h"
#include "ui/ServerWayfellController.h"
#include "ui/Track2DModel.h"
#include "ui/WayfellModel.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QMetaMethod>
#include <QSettings>
#include <QTimer>

#include <utility>

namespace tesmir {

// Members are initialised in the order the header declares them, not the order written here. The
// Wayfell controller takes _show as an argument, so _show has to stay declared before it.
Application::Application(const EngineSlots& places, QObject* parent)
    : QObject(parent)
    , _show(new Show(this))
    , _station(new Station(this))
    , _showController(new ShowController(this))
    , _places(places)
    , _applicationLogEntry(new LogEntryModel(this))
    , _debugActionsLogEntries(new LogEntryModelList(this))
    , _modulesLogEntries(new LogEntryModelList(this))
    , _actionsLogEntries(new LogEntryModelListList(this))
    , _detection2DModel(new Detection2DModel(this))
    , _poseDetection2DModel(new Detection2DModel(this))
    , _track2DModel(new Track2DModel(this))
    , _poseTrack2DModel(new Track2DModel(this))
    , _detection3DModel(new Detection3DModel(this))
    , _poseKeypointModel(new KeypointCamerasModel(this))
    , _playerApi(new PlayerApi(this))
    , _wayfellController(new ServerWayfellController(_show, this))
{
    setObjectName(QStringLiteral("application"));
    _applicationLogEntry->setLogsAppendPeriod(200);
    _debugActionsLogEntries->setLogsAppendPeriod(100);
    _modulesLogEntries->setLogsAppendPeriod(100);
    _actionsLogEntries->setLogsAppendPeriod(100);
    _applicationLogEntry->setObjectName(QStringLiteral("applicationLogEntry"));
    _debugActionsLogEntries->setObjectName(QStringLiteral("debugActionsLogEntries"));
    _modulesLogEntries->setObjectName(QStringLiteral("modulesLogEntries"));
    _actionsLogEntries->setObjectName(QStringLiteral("actionsLogEntries"));
    _show->sanitize();
    _show->setObjectName(QStringLiteral("show"));
    injectStation();
    injectShowController();
    // With no engine running, the choice is still stored, and connectToEngine() reads it back for
    // the next engine.
    connect(this, &Application::timecodeInputDeviceChanged, this, [this](const QString& device) {
        if (TimecodeEngine* timecode = timecodeEngine())
            timecode->setTimecodeInputDevice(device);
        QSettings settings;
        settings.setValue(TIMECODE_INPUT_KEY, device);
        localfiles::syncSettings(settings);
    });
}

Application::~Application()
{
    // After a quit through onQuit() these three steps have already run; the second pass then finds
    // a null engine and null helpers. The engine stops first because it still works with the show
    // that the next steps detach.
    stop();
    deinjectStation();
    deinjectShowController();
}

QString Application::version()
{
    return Version::instance()->readable();
}

QString Application::sha()
{
    return QString::fromLatin1(buildCommit());
}

QString Application::qtVersion()
{
    return QStringLiteral(QT_VERSION_STR);
}

QVariantMap Application::addresses()
{
    // QStringLiteral works at compile time, so these macros have to expand to string literals.
    return {{QStringLiteral("manual"), QStringLiteral(TESMIR_MANUAL_ADDRESS)},
        {QStringLiteral("discord"), QStringLiteral(TESMIR_DISCORD_ADDRESS)},
        {QStringLiteral("facebook"), QStringLiteral(TESMIR_FACEBOOK_ADDRESS)},
        {QStringLiteral("lgpl"), QStringLiteral(TESMIR_LGPL_ADDRESS)},
        {QStringLiteral("qt"), QStringLiteral(TESMIR_QT_ADDRESS)},
        {QStringLiteral("support"), QStringLiteral(TESMIR_SUPPORT_ADDRESS)}};
}

QObject* Application::show() const
{
    return _show;
}

QObject* Application::station() const
{
    return _station;
}

QObject* Application::showController() const
{
    return _showController;
}

QObject* Application::engine() const
{
    return _engine;
}

QObject* Application::applicationLogEntry() const
{
    return _applicationLogEntry;
}

QObject* Application::debugActionsLogEntries() const
{
    return _debugActionsLogEntries;
}

QObject* Application::modulesLogEntries() const
{
    return _modulesLogEntries;
}

QObject* Application::actionsLogEntries() const
{
    return _actionsLogEntries;
}

QObject* Application::detection2DModel() const { return _detection2DModel; }
QObject* Application::poseDetection2DModel() const { return _poseDetection2DModel; }
QObject* Application::track2DModel() const { return _track2DModel; }
QObject* Application::poseTrack2DModel() const { return _poseTrack2DModel; }
QObject* Application::detection3DModel() const { return _detection3DModel; }
QObject* Application::poseKeypointModel() const { return _poseKeypointModel; }
QObject* Application::playerApi() const { return _playerApi; }

QObject* Application::discoveredDevices() const
{
    // qobject_cast passes null through, so a null child and a child of another type both end as
    // null. The property notifies through engineChanged, since its value comes and goes with the
    // engine.
    auto* lumivex = _engine ? qobject_cast<LumivexEngine*>(_engine->child(EngineSlotId::Lumivex)) : nullptr;
    return lumivex ? lumivex->notifyDevices() : nullptr;
}

QObject* Application::wayfellController() const { return _wayfellController; }

QObject* Application::wayfellModel() const { return _wayfellController->model(); }

// Changes the pointer and tells listeners, nothing more: the show, the station and the undo limits
// are given to a controller in injectShowController() and loadUndoLimits(), not here. Null is
// accepted, and loggedInUserStack() then answers null.
bool Application::setShowController(ShowController* value)
{
    if (value == _showController)
        return false;
    _showController = value;
    emit showControllerChanged();
    return true;
}

bool Application::setTimecodeInputDevice(const QString& value)
{
    return common::assignAndNotify(this, _timecodeInputDevice, value, &Application::timecodeInputDeviceChanged);
}

bool Application::setAvailableTimecodeInputDevices(const QStringList& value)
{
    return common::assignAndNotify(
        this, _availableTimecodeInputDevices, value, &Application::availableTimecodeInputDevicesChanged);
}

bool Application::setRender3DWithCustomShader(const bool& value)
{
    return common::assignAndNotify(
        this, _render3DWithCustomShader, value, &Application::render3DWithCustomShaderChanged);
}

void Application::injectStation()
{
    // The show is handed over before the connections are made, so a signal this raises cannot
    // start an engine during construction.
    _station->setShow(_show);
    _station->setObjectName(QStringLiteral("station"));
    connect(_station, &Station::snackBarFeedback, this, &Application::snackBarFeedback);
    connect(_station, &Station::showOpenedChanged, this, &Application::startOrStopEngine);
    connect(_show, &Show::enabledChanged, this, &Application::startOrStopEngine);
    connect(_show, &Show::sessionRecordEnabledChanged, this, &Application::followSessionRecordEnabled);
}

// Call stop() first, as both callers do: once these connections are gone, no change of the show or
// station stops a running engine. The station loses every connection to this object, the show only
// the two named here, so a further connection made from the show needs its own line.
void Application::deinjectStation()
{
    _station->setShow(nullptr);
    disconnect(_station, nullptr, this, nullptr);
    disconnect(_show, &Show::enabledChanged, this, &Application::startOrStopEngine);
    disconnect(_show, &Show::sessionRecordEnabledChanged, this, &Application::followSessionRecordEnabled);
}

void Application::injectShowController()
{
    _showController->setObjectName(QStringLiteral("showController"));
    _showController->setShow(_show);
    _showController->setStation(_station);
}

// Its stacks go with the show's users, before the show and the station they point to do.
void Application::deinjectShowController()
{
    // setShowController() may have put null here.
    if (!_showController)
        return;
    _showController->setShow(nullptr);
    _showController->setStation(nullptr);
}

netrep::command::IStack* Application::loggedInUserStack() const
{
    const UserReference* user = _station->userReference();
    if (!_showController || !user->ref())
        return nullptr;
    return _showController->getUserStack(user->refId());
}

void Application::loadSettings()
{
    _station->loadSettings();
    loadUndoLimits();
}

// A missing key takes the fallback silently, while a value that is present but unusable also logs
// a warning. A stored "250" gives 250; "0", "-5", "many" and a number too large for an int give
// the fallback.
int Application::positiveSetting(const char* key, int fallback) const
{
    const QVariant value = QSettings().value(QString::fromLatin1(key));
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const int number = value.toInt(&ok);
    if (ok && number > 0)
        return number;
    Logger::TESMIR->warn("[{}] The setting {} ({}) is not a positive whole number: {} is used", address(), key,
        value.toString().toStdString(), fallback);
    return fallback;
}

void Application::loadUndoLimits()
{
    constexpr int megabyte = 1 << 20;
    const int steps = positiveSetting(UNDO_STEPS_KEY, netrep::command::Stack::DEFAULT_STEP_LIMIT);
    // The default is divided down to whole megabytes of 1048576 bytes and multiplied up again
    // below, so a remainder in it would be dropped.
    const int megabytes =
        positiveSetting(UNDO_MEGABYTES_KEY, int(netrep::command::Stack::DEFAULT_MEMORY_LIMIT / megabyte));
    // The cast comes before the product: 2048 megabytes are 2147483648 bytes, one more than a
    // 32-bit int can hold.
    _showController->setUndoLimits(steps, std::size_t(megabytes) * megabyte);
}

void Application::saveSettings()
{
    _station->saveSettings();
}

void Application::start(QCoreApplication* app, const QString& showPath)
{
    // The settings are loaded before the station is asked whether a show should be opened, because
    // that depends on how the last run ended.
    _show->sanitize();
    loadSettings();
    _station->removeUnfinishedSaves(showPath);
    if (!_station->showShouldBeOpened() && !showPath.isEmpty()) {
        Logger::TESMIR->warn("Show {} not opened: the last run ended without an open show", showPath.toStdString());
        tellAtStart(WARNING_LEVEL, tr("Show %1 not opened: the last run ended without an open show").arg(showPath));
    }
    // True only when the cached show itself was opened, so its unsaved edits live on in the open
    // show. In the other cases (the named show opened, nothing was to be opened, or both attempts
    // failed) the edits are put aside now, before onQuit() saves to the cache again.
    const bool fromCache = _station->showShouldBeOpened() && openAtStart(showPath);
    if (!fromCache)
        keepUnsavedCache();
    // Without an app nothing calls onQuit(), and the destructor only stops and detaches: settings
    // and cache are then not saved.
    if (app)
        connect(app, &QCoreApplication::aboutToQuit, this, &Application::onQuit);
    start();
}

// Without a show named, the cache holds the show of the last run: opening it is the plain start.
bool Application::openAtStart(const QString& showPath)
{
    // False despite success: the result tells start() whether the cache was taken over, not
    // whether a show is open.
    if (!showPath.isEmpty() && _station->openShow(showPath))
        return false;
    if (!showPath.isEmpty())
        Logger::TESMIR->error(
            "[{}] Fail to open show from {}. Try to load show from cache", address(), showPath.toStdString());
    const bool cached = _station->openShowFromCache();
    if (!cached)
        Logger::TESMIR->error("[{}] Fail to load show from cache", address());
    if (!showPath.isEmpty()) {
        const QString reason = _station->openRefusal();
        // Passing the texts to arg() together fills the markers in one pass, so a "%2" inside a
        // path is not mistaken for a marker. By now _show already carries the name of the cached
        // show.
        tellAtStart(ERROR_LEVEL, cached ? tr("Fail to open show %1 (%2), opened \"%3\" of the last run")
                                              .arg(showPath, reason, _show->name())
                                        : tr("Fail to open show %1 (%2), no show is open").arg(showPath, reason));
    }
    return cached;
}

void Application::keepUnsavedCache()
{
    const Station::KeptCache kept = _station->keepUnsavedCache();
    // With both fields empty the operator is told nothing; a backup, when there is one, takes
    // precedence over a failure text.
    if (!kept.backup.isEmpty()) {
        tellAtStart(WARNING_LEVEL, tr("The unsaved edits of the last run are kept in %1").arg(kept.backup));
    } else if (!kept.failure.isEmpty()) {
        tellAtStart(ERROR_LEVEL, tr("The unsaved edits of the last run are not kept in %1: %2")
                                     .arg(Station::backupShowsLocation(), kept.failure));
    }
}

void Application::tellAtStart(int level, const QString& text)
{
    // A level other than ERROR_LEVEL is logged as a warning, but the notice keeps the level it was
    // given.
    if (level == ERROR_LEVEL)
        _applicationLogEntry->addError(text, QStringLiteral("tesmir"));
    else
        _applicationLogEntry->addWarning(text, QStringLiteral("tesmir"));
    _startNotices.append({level, text});
}

// The window connects to the snack bar after start-up: what start-up had to say waits for it.
void Application::connectNotify(const QMetaMethod& signal)
{
    // Qt calls this while connect() is still at work, so the notices are queued and go out from
    // the event loop. The forwarding set up in injectStation() does not trigger it, because there
    // this signal is the receiving end.
    if (!_startNotices.isEmpty() && signal == QMetaMethod::fromSignal(&Application::snackBarFeedback))
        QMetaObject::invokeMethod(this, &Application::tellStartNotices, Qt::QueuedConnection);
}

void Application::tellStartNotices()
{
    // The list is emptied before the first signal goes out. A second queued call, left by another
    // listener connecting meanwhile, then repeats nothing, and a notice added by a slot does not
    // disturb the loop.
    for (const auto& [level, text] : std::exchange(_startNotices, {}))
        emit snackBarFeedback(level, text);
}

// Run stop() before calling this again: the watcher and timer pointers are overwritten here, and
// stop() releases just the pair they hold.
void Application::start()
{
    _show->start();
    // The folder is made before it is watched, since QFileSystemWatcher cannot add a path that
    // does not exist.
    _station->makeInternalShowsLocation();
    _station->fetchInternalShows();
    _watcher = new QFileSystemWatcher(this);
    _watcher->setObjectName(QStringLiteral("fileSystemWatcher"));
    _watcher->addPath(Station::internalShowsLocation());
    _rescanTimer = new QTimer(this);
    _rescanTimer->setObjectName(QStringLiteral("delayFetchInternalShows"));
    _rescanTimer->setSingleShot(true);
    _rescanTimer->setInterval(INTERNAL_SHOWS_RESCAN_DELAY_MS);
    connect(_rescanTimer, &QTimer::timeout, _station, &Station::fetchInternalShows);
    connect(_watcher, &QFileSystemWatcher::directoryChanged, this, &Application::onInternalShowsFolderChanged);
    _station->start();
}

void Application::onInternalShowsFolderChanged(const QString& path)
{
    // A running timer is left alone, because restarting it would put the rescan off for as long as
    // changes keep coming. Changes at 0, 300 and 900 ms give one rescan at 1000 ms; a change at
    // 1200 ms starts the next wait, ending at 2200 ms. The timer is null once stop() has run.
    if (_rescanTimer && path == Station::internalShowsLocation() && !_rescanTimer->isActive())
        _rescanTimer->start(INTERNAL_SHOWS_RESCAN_DELAY_MS);
}

void Application::stop()
{
    stopEngine();
    _show->stop();
    _station->stop();
    for (QObject* helper : {static_cast<QObject*>(_watcher), static_cast<QObject*>(_rescanTimer)}) {
        if (!helper)
            continue;
        helper->disconnect(this);
        disconnect(helper, nullptr, this, nullptr);
        // Deletion waits for the event loop, so a helper whose signal is still being handled stays
        // valid. If the loop no longer runs, the helper goes with this object, its parent.
        helper->deleteLater();
    }
    // Cleared at once, not when the objects die: a second stop() then skips them, and a late
    // folder change finds no timer.
    _watcher = nullptr;
    _rescanTimer = nullptr;
}

// Without an open show the cache keeps the last show that was open.
void Application::onQuit()
{
    // Both saves come before stop() and the detaching, as deinjectStation() takes the show away
    // from the station.
    saveSettings();
    if (_station->showOpened())
        _station->saveShowToCache();
    stop();
    deinjectStation();
    deinjectShowController();
}

void Application::startOrStopEngine()
{
    // Acts only when the wanted and the actual state differ, so several signals for the same state
    // do nothing more. Disabling an open show stops the engine, and enabling it again builds a new
    // one. An engine that exists but is not running counts as not running.
    const bool wanted = _station->showOpened() && _show->enabled();
    const bool running = _engine && _engine->running();
    if (wanted && !running) {
        _applicationLogEntry->addInfo(QStringLiteral("Start Engine"), QStringLiteral("tesmir"));
        startEngine();
    } else if (!wanted && running) {
        _applicationLogEntry->addInfo(QStringLiteral("Stop Engine"), QStringLiteral("tesmir"));
        stopEngine();
    }
}

void Application::startEngine()
{
    // Clears away an engine that is still held, running or not, before the pointer is overwritten.
    stopEngine();
    _engine = new Engine(_places, this);
    _engine->setObjectName(QStringLiteral("engine"));
    // Consoles, result models and the recorder switch are set before the engine gets its show and
    // starts, so its first lines and results have somewhere to go. engineChanged comes last, when
    // listeners can find a started engine.
    connectToEngine();
    followSessionRecordEnabled();
    _engine->setShow(_show);
    _engine->start();
    emit engineChanged();
}

void Application::stopEngine()
{
    if (!_engine)
        return;
    // The order matters: connections and models are taken away while the engine and its children
    // still exist, then it stops, and only then does it lose its show. Deletion is deferred so
    // that engine code still on the call stack can finish.
    disconnectFromEngine();
    _engine->stop();
    _engine->setShow(nullptr);
    _engine->deleteLater();
    // Null before the signal, so that listeners reading the engine or the discovered devices no
    // longer reach the old one.
    _engine = nullptr;
    emit engineChanged();
}

void Application::connectToEngine()
{
    if (!_engine)
        return;
    connectConsoles();
    wireResultModels(true);
    if (auto* lumivex = qobject_cast<LumivexEngine*>(_engine->child(EngineSlotId::Lumivex)))
        connectToLumivexEngine(lumivex);
    TimecodeEngine* timecode = timecodeEngine();
    if (timecode)
        setAvailableTimecodeInputDevices(timecode->availableTimecodeInputDevices());
    // A missing key gives an empty name. When the value does change, the handler from the
    // constructor passes it to the engine and writes it back to the settings.
    setTimecodeInputDevice(QSettings().value(TIMECODE_INPUT_KEY, QString()).toString());
    // The setting may equal the device already held, which notifies nobody.
    if (timecode)
        timecode->setTimecodeInputDevice(_timecodeInputDevice);
}

// Needs an engine, which both callers check for. The plain detection and track models and the 3D
// model go to the Vorn engine and to the player alike; the pose models go to the Vorn engine
// alone. Detaching hands out null, so that an engine awaiting deletion holds none of these models.
void Application::wireResultModels(bool attach)
{
    if (auto* vorn = qobject_cast<VornEngine*>(_engine->child(EngineSlotId::Vorn))) {
        vorn->setDetection2DModel(attach ? _detection2DModel : nullptr);
        vorn->setPoseDetection2DModel(attach ? _poseDetection2DModel : nullptr);
        vorn->setTrack2DModel(attach ? _track2DModel : nullptr);
        vorn->setPoseTrack2DModel(attach ? _poseTrack2DModel : nullptr);
        vorn->setDetection3DModel(attach ? _detection3DModel : nullptr);
        vorn->setPoseKeypointModel(attach ? _poseKeypointModel : nullptr);
    }
    auto* player = qobject_cast<PlayerEngine*>(_engine->child(EngineSlotId::Player));
    // Called even without a player engine, so that the interface does not keep the player of an
    // earlier engine.
    _playerApi->setPlayer(attach && player ? player->player() : nullptr);
    if (player) {
        player->setDetection2DModel(attach ? _detection2DModel : nullptr);
        player->setTrack2DModel(attach ? _track2DModel : nullptr);
        player->setDetection3DModel(attach ? _detection3DModel : nullptr);
    }
}

void Application::followSessionRecordEnabled()
{
    // Switched off, the recorder records nothing, and the show says so: the dock shows no
    // recording, and switching it on again starts none by itself. Ended before the engine stops,
    // so that the file closes as a recording's does.
    if (!_show->sessionRecordEnabled())
        _show->sessionRecorderObject()->setRecording(false);
    // Without an engine only the show's recording flag is dealt with; startEngine() calls this
    // again to pass the switch to a new engine.
    if (_engine)
        _engine->setEnableSessionRecorder(_show->sessionRecordEnabled());
}

TimecodeEngine* Application::timecodeEngine() const
{
    return _engine ? qobject_cast<TimecodeEngine*>(_engine->child(EngineSlotId::Timecode)) : nullptr;
}

// A device announcement names the show's device by serial; the first in uid order answers.
void Application::connectToLumivexEngine(LumivexEngine* lumivex)
{
    // Searches the list at each announcement, so devices added to the show after the engine
    // started are found too. With the same serial in rows 3 and 7 the answer is 3; 0 stands for no
    // match.
    const auto uidOf = [this](const QString& serial) -> uint {
        for (const auto& row : _show->lumivexDeviceList()->rows()) {
            if (row.item->serial() == serial)
                return row.uid;
        }
        return 0;
    };
    // The handlers hold uidOf by copy because the local is gone once this method returns. A serial
    // the show does not list gives 0 and is dropped.
    connect(lumivex, &LumivexEngine::deviceDetected, this, [this, uidOf](const QString& serial) {
        if (const uint uid = uidOf(serial))
            emit lumivexDeviceDetected(uid);
    });
    connect(lumivex, &LumivexEngine::deviceLost, this, [this, uidOf](const QString& serial) {
        // The signal carries the uid, as the one for detection does, not the serial text.
        if (const uint uid = uidOf(serial))
            emit lumivexDeviceLost(uid);
    });
}

void Application::disconnectFromEngine()
{
    if (!_engine)
        return;
    disconnectConsoles();
    wireResultModels(false);
    // Disconnecting the root engine covers only signals it sends itself, so its Lumivex child,
    // connected directly in connectToLumivexEngine(), is released separately.
    if (QObject* lumivex = _engine->child(EngineSlotId::Lumivex))
        disconnect(lumivex, nullptr, this, nullptr);
    disconnect(_engine, nullptr, this, nullptr);
}

} // namespace tesmir
