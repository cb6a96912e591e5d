#pragma once

#include "app/Application.h"
#include "app/tests/TemporaryHome.h"
#include "model/Logger.h"

#include "common/testing/LogCapture.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>

class QQmlEngine;

namespace tesmir::test {

// The program's application object over a show made for the front end's QML cases ("fixture"):
// two users (the administrator "admin" and "operator"), each with screen 1 showing page 1, whose
// area 1 shows the show explorer; three targets (1 manual without prediction, 2 automatic
// predicting 0 ms, 3 manual predicting 50 ms); device 1 "Left rig" at 10.0.0.7 with cameras 1 and
// 2 (camera 2 the leftmost), device 2 "Right rig" at 10.0.0.8; one action area "Stage"; one OSC
// module "Console"; scripts 1 "Follow" (category "OSC") and 3 "Blink" ("Tesmir"); action groups 2
// "Stage" (action 1 "Spot" on script 1, action 4 "Fade" on script 3) and 5 "Spare" (no action);
// debug action 1 (the live test of script 1, no error) with parameter 1; IMU beacon 1 (identifier
// 11259375) with readings. The station is the master and logged in as the administrator; the show
// is in admin mode, its output on and its simulators off.
class FrontEndFixture : public QObject {
    Q_OBJECT

public:
    static constexpr const char* ADMIN_PASSWORD = "gala-2024";

    // Without places, the root engine runs no engine.
    explicit FrontEndFixture(const EngineSlots& places = {});
    ~FrontEndFixture() override;

    Application& application() { return *_application; }
    // Once per test file's engine: the camera-mask providers, as the program adds them.
    void prepare(QQmlEngine* engine);

    // The show as described, every history empty, the logs and opened links forgotten.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void logIn(uint userUid);
    Q_INVOKABLE void setMaster(bool master);
    // A further screen `screenUid` for user `userUid`, made as a loaded show makes it.
    Q_INVOKABLE void addScreen(uint userUid, uint screenUid);
    Q_INVOKABLE void setShowPath(const QString& path);
    // A file path in this run's temporary folder.
    Q_INVOKABLE QString temporaryPath(const QString& name) const { return _home.path(name); }
    Q_INVOKABLE int undoCount(uint userUid = 1) const;
    Q_INVOKABLE QString undoText(uint userUid = 1) const;
    Q_INVOKABLE void announceDevice(uint deviceUid);
    // Devices `first` to `first + count - 1`, each at 10.0.1.<uid>.
    Q_INVOKABLE void addDevices(uint first, uint count);
    // The QML path of "Show", "ImuBeaconList", "ActionAreaList", "LumivexDevice" (1), "LumivexDevice2",
    // "LumivexCamera" (1 of device 1), "Target" (1), "ActionArea" (1), "ActionParam" (of debug
    // action 1), "UserScreen" (user 1's screen 1), "UserPage" (its page 1) or "ShowExplorerView"
    // (the view state of that page's area 1).
    Q_INVOKABLE QVariant path(const QString& name) const;
    // Every line logged since the reset: the application's loggers and Qt's messages.
    Q_INVOKABLE QStringList logLines() const;
    Q_INVOKABLE QStringList openedUrls() const { return _openedUrls; }
    Q_INVOKABLE QVariant setting(const QString& key) const;
    // The engine's report of a script error on an action (line -1 with empty texts: none).
    Q_INVOKABLE void setScriptError(QObject* action, const QString& name, const QString& message, int line);
    // A parameter `uid` of kind `type` named `name` on the action or module, as a script or
    // module declares it (a module marks a password secret).
    Q_INVOKABLE QObject* addParam(QObject* owner, uint uid, int type, const QString& name, bool secret = false);
    // Backdates the file's modification time by that many seconds.
    Q_INVOKABLE bool setFileAge(const QString& path, int seconds) const;

public slots:
    void openUrl(const QUrl& url) { _openedUrls << url.toString(); }

private:
    static void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    testing::TemporaryHome _home;
    std::unique_ptr<Application> _application;
    common::testing::LogCapture<Logger> _log;
    QStringList _openedUrls;
};

} // namespace tesmir::test
