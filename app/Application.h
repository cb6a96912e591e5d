#pragma once

#include "engines/EngineSlots.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

class QCoreApplication;
class QFileSystemWatcher;
class QTimer;

namespace netrep::command {
class IStack;
}

namespace tesmir {

class ActionGroupsLogEntryModelConnector;
class Detection2DModel;
class Detection3DModel;
class Track2DModel;
class DebugActionsLogEntryModelConnector;
class Engine;
class EngineLogEntryModelConnector;
class KeypointCamerasModel;
class LogEntryModel;
class LumivexEngine;
class LogEntryModelList;
class LogEntryModelListList;
class ModulesLogEntryModelConnector;
class PlayerApi;
class ServerWayfellController;
class Show;
class ShowController;
class Station;
class TimecodeEngine;

// The one object that builds and wires the running program: it owns the show, the station, the
// show controller (one command stack per show user) and the operator logs, runs the root engine exactly while a show is open and enabled, opens the
// show at start-up and saves the settings and the show cache at quit. QML singleton
// "Application". Main thread.
//
// The sources follow the concerns: Application.cpp life cycle and engine, ApplicationConsoles.cpp
// the engines' console lines, ApplicationOperations.cpp the operations the user interface
// invokes, ApplicationQml.cpp the QML registration.
class Application : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* show READ show NOTIFY showChanged)
    Q_PROPERTY(QObject* station READ station NOTIFY stationChanged)
    Q_PROPERTY(QObject* showController READ showController NOTIFY showControllerChanged)
    Q_PROPERTY(QObject* engine READ engine NOTIFY engineChanged)
    Q_PROPERTY(QObject* applicationLogEntry READ applicationLogEntry NOTIFY applicationLogEntryChanged)
    Q_PROPERTY(QObject* debugActionsLogEntries READ debugActionsLogEntries NOTIFY debugActionsLogEntriesChanged)
    Q_PROPERTY(QObject* modulesLogEntries READ modulesLogEntries NOTIFY modulesLogEntriesChanged)
    Q_PROPERTY(QObject* actionsLogEntries READ actionsLogEntries NOTIFY actionsLogEntriesChanged)
    Q_PROPERTY(QString timecodeInputDevice READ timecodeInputDevice WRITE setTimecodeInputDevice RESET
            resetTimecodeInputDevice NOTIFY timecodeInputDeviceChanged)
    Q_PROPERTY(QStringList availableTimecodeInputDevices READ availableTimecodeInputDevices NOTIFY
            availableTimecodeInputDevicesChanged)
    Q_PROPERTY(bool render3DWithCustomShader READ render3DWithCustomShader WRITE setRender3DWithCustomShader RESET
            resetRender3DWithCustomShader NOTIFY render3DWithCustomShaderChanged)
    Q_PROPERTY(QObject* detection2DModel READ detection2DModel CONSTANT)
    Q_PROPERTY(QObject* poseDetection2DModel READ poseDetection2DModel CONSTANT)
    Q_PROPERTY(QObject* track2DModel READ track2DModel CONSTANT)
    Q_PROPERTY(QObject* poseTrack2DModel READ poseTrack2DModel CONSTANT)
    Q_PROPERTY(QObject* detection3DModel READ detection3DModel CONSTANT)
    Q_PROPERTY(QObject* poseKeypointModel READ poseKeypointModel CONSTANT)
    Q_PROPERTY(QObject* playerApi READ playerApi CONSTANT)
    Q_PROPERTY(QObject* discoveredDevices READ discoveredDevices NOTIFY engineChanged)
    Q_PROPERTY(QObject* wayfellController READ wayfellController CONSTANT)
    Q_PROPERTY(QObject* wayfellModel READ wayfellModel CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString sha READ sha CONSTANT)
    Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)
    Q_PROPERTY(QVariantMap addresses READ addresses CONSTANT)

public:
    static constexpr const char* TIMECODE_INPUT_KEY = "app/timecodeInput";
    // Programs executeBashCommand may start, by absolute path; a setting of this machine only.
    static constexpr const char* ALLOWED_COMMANDS_KEY = "app/allowedCommands";
    // The bounds of every user's undo history: steps, and megabytes its commands may hold.
    static constexpr const char* UNDO_STEPS_KEY = "app/undoSteps";
    static constexpr const char* UNDO_MEGABYTES_KEY = "app/undoMegabytes";
    static constexpr int INTERNAL_SHOWS_RESCAN_DELAY_MS = 1000;
    static constexpr int COMMAND_TIMEOUT_MS = 30000;
    // The largest script file imported, in MiB: far more than any action script holds, and little
    // beside the size of a show file that can be opened.
    static constexpr int MAX_SCRIPT_FILE_MIB = 1;

    // `places` are what the root engine builds each time a show opens.
    explicit Application(const EngineSlots& places, QObject* parent = nullptr);
    ~Application() override;

    static QString version();
    // The commit of this build, or "unknown".
    static QString sha();
    static QString qtVersion();
    // The web addresses this build names: "manual" (the version's folder is added to it),
    // "discord", "facebook", "lgpl", "qt" and "support" (an e-mail address).
    static QVariantMap addresses();

    Show* showObject() const { return _show; }
    Station* stationObject() const { return _station; }
    ShowController* showControllerObject() const { return _showController; }
    Engine* rootEngine() const { return _engine; }
    LogEntryModel* applicationLog() const { return _applicationLogEntry; }
    QObject* show() const;
    QObject* station() const;
    QObject* showController() const;
    QObject* engine() const;
    QObject* applicationLogEntry() const;
    QObject* debugActionsLogEntries() const;
    QObject* modulesLogEntries() const;
    QObject* actionsLogEntries() const;
    // The tracking core's results per camera, filled by the link or the player's simulator.
    QObject* detection2DModel() const;
    QObject* poseDetection2DModel() const;
    QObject* track2DModel() const;
    QObject* poseTrack2DModel() const;
    QObject* detection3DModel() const;
    QObject* poseKeypointModel() const;
    // The replay player of the running root engine, or none.
    QObject* playerApi() const;
    PlayerApi* playerApiObject() const { return _playerApi; }
    // The capture devices announcing themselves on the network, as the running root engine's
    // camera engine hears them; none without it.
    QObject* discoveredDevices() const;
    // The assistant chat client over the show's service, and its chat.
    QObject* wayfellController() const;
    QObject* wayfellModel() const;
    QString timecodeInputDevice() const { return _timecodeInputDevice; }
    QStringList availableTimecodeInputDevices() const { return _availableTimecodeInputDevices; }
    bool render3DWithCustomShader() const { return _render3DWithCustomShader; }
    const QTimer* internalShowsRescanTimer() const { return _rescanTimer; }
    // The command stack of the user the station is logged in as, asked afresh at each call: null
    // without such a user, or once the controller is detached at quit. Where the program's edits
    // that come from outside (OSC, imports) go.
    netrep::command::IStack* loggedInUserStack() const;

    virtual bool setShowController(ShowController* value);
    virtual bool setTimecodeInputDevice(const QString& value);
    virtual bool setAvailableTimecodeInputDevices(const QStringList& value);
    virtual bool setRender3DWithCustomShader(const bool& value);
    void resetTimecodeInputDevice() { setTimecodeInputDevice({}); }
    void resetRender3DWithCustomShader() { setRender3DWithCustomShader(false); }

    void registerToQml();
    // Opens the show (the one named, else the cache) when the last run ended with one open,
    // and saves settings and cache when `app` quits.
    void start(QCoreApplication* app, const QString& showPath);
    void start();
    void stop();
    void loadSettings();
    void saveSettings();
    void startOrStopEngine();
    void startEngine();
    void stopEngine();
    // A change of the internal shows folder: one rescan a second after the first of a burst.
    void onInternalShowsFolderChanged(const QString& path);

public slots:
    void executeBashCommand(const QString& command, const QStringList& arguments);
    void executeBashCommand(const QString& command);
    void exportActionAreasJson(const QVariant& path, const QString& fileName);
    // Moves the pointer to a global position; false where the platform cannot move it
    // (Wayland) or it did not go there.
    bool setCursorPosition(double x, double y);
    void importCameraMask(int deviceUid, int cameraUid, const QUrl& file);
    void importScriptFromFile(const QString& path);
    void importScriptsFromFiles(const QStringList& paths);
    void selectActionGroup(uint groupUid);
    void selectAction(uint groupUid, uint actionUid);
    // Imports the UWB tag assignments of a YAML file as one edit on the logged-in user's stack;
    // without one nothing is imported.
    void importElikoConfig(const QString& filepath);
    QColor getColorFromIdx(int index) const;

signals:
    void showChanged();
    void stationChanged();
    void showControllerChanged();
    void engineChanged();
    void applicationLogEntryChanged();
    void debugActionsLogEntriesChanged();
    void modulesLogEntriesChanged();
    void actionsLogEntriesChanged();
    void timecodeInputDeviceChanged(QString timecodeInputDevice);
    void availableTimecodeInputDevicesChanged(QStringList availableTimecodeInputDevices);
    void render3DWithCustomShaderChanged(bool render3DWithCustomShader);
    void lumivexDeviceDetected(uint uid);
    void lumivexDeviceLost(uint serial);
    void snackBarFeedback(int level, QString message);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    // The application's own objects and the version and logger, once the types are known.
    void registerSingletonsToQml();
    static constexpr int WARNING_LEVEL = 2;
    static constexpr int ERROR_LEVEL = 3;

    const void* address() const { return this; }
    void injectStation();
    void deinjectStation();
    void injectShowController();
    void deinjectShowController();
    void onQuit();
    // Opens the show named on the command line, or else the cached one; a named show that fails
    // is reported to the operator. Whether the cached show opened.
    bool openAtStart(const QString& showPath);
    // The cache's unsaved edits, when this run does not take them over, go into the backups.
    void keepUnsavedCache();
    // For the operator, in the log view now and in the window once it listens.
    void tellAtStart(int level, const QString& text);
    void tellStartNotices();
    void connectToEngine();
    void disconnectFromEngine();
    void connectToLumivexEngine(LumivexEngine* lumivex);
    // The result models into the engines that fill them and the replay player into the player
    // interface (and out again with null ones).
    void wireResultModels(bool attach);
    // ApplicationConsoles.cpp: the engines' console lines into the operator logs.
    void connectConsoles();
    void disconnectConsoles();
    // The root engine's timecode engine, when there is one.
    TimecodeEngine* timecodeEngine() const;
    // The session recorder engine runs while the show's recorder is enabled.
    void followSessionRecordEnabled();
    bool commandAllowed(const QString& command) const;
    // A positive whole number from the setting `key`, else `fallback` with a log line.
    int positiveSetting(const char* key, int fallback) const;
    void loadUndoLimits();

    Show* _show;
    Station* _station;
    // For the snack bar, held until something listens to it: level and text.
    QList<QPair<int, QString>> _startNotices;
    ShowController* _showController;
    Engine* _engine = nullptr;
    EngineSlots _places;
    LogEntryModel* _applicationLogEntry;
    LogEntryModelList* _debugActionsLogEntries;
    LogEntryModelList* _modulesLogEntries;
    LogEntryModelListList* _actionsLogEntries;
    Detection2DModel* _detection2DModel;
    Detection2DModel* _poseDetection2DModel;
    Track2DModel* _track2DModel;
    Track2DModel* _poseTrack2DModel;
    Detection3DModel* _detection3DModel;
    KeypointCamerasModel* _poseKeypointModel;
    PlayerApi* _playerApi;
    ServerWayfellController* _wayfellController;
    EngineLogEntryModelConnector* _engineLogConnector = nullptr;
    DebugActionsLogEntryModelConnector* _debugActionsConnector = nullptr;
    ModulesLogEntryModelConnector* _modulesConnector = nullptr;
    ActionGroupsLogEntryModelConnector* _actionsConnector = nullptr;
    QString _timecodeInputDevice;
    QStringList _availableTimecodeInputDevices;
    bool _render3DWithCustomShader = false;
    QFileSystemWatcher* _watcher = nullptr;
    QTimer* _rescanTimer = nullptr;
};

} // namespace tesmir
