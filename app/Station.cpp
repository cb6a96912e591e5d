#include "app/Station.h"

#include "app/LocalFiles.h"
#include "app/ShowFileInfoList.h"

#include "common/Assign.h"
#include "model/ActionParamList.h"
#include "model/Logger.h"
#include "model/ModuleList.h"
#include "model/Show.h"
#include "model/UserReference.h"
#include "model/Version.h"
#include "net/session/Session.h"

#include <QSettings>
#include <QTimer>

namespace tesmir {

Station::Station(QObject* parent)
    : IStation(parent)
    , _userRef(new UserReference(this))
    , _session(new netsession::Session(this))
    , _showsList(new ShowFileInfoList(this))
    , _autoSaveTimer(new QTimer(this))
{
    _showsList->setObjectName(QStringLiteral("internalShows"));
    initSession();
    connect(&_scanWatcher, &QFutureWatcher<QList<QFileInfo>>::finished, this, [this] {
        updateInternalShowsList(_scanWatcher.result());
        setFetchingShows(false);
    });
    _autoSaveTimer->setTimerType(Qt::VeryCoarseTimer);
    _autoSaveTimer->setInterval(_autoSavePeriod);
    connect(this, &Station::autoSavePeriodChanged, _autoSaveTimer, [this] { _autoSaveTimer->setInterval(_autoSavePeriod); });
    connect(_autoSaveTimer, &QTimer::timeout, this, [this] {
        if (_autoSaveEnabled)
            saveBackup();
    });
}

Station::~Station()
{
    _scanWatcher.waitForFinished();
    setShow(nullptr);
}

QObject* Station::userRef() const
{
    return _userRef;
}

QObject* Station::session() const
{
    return _session;
}

QObject* Station::showsList() const
{
    return _showsList;
}

bool Station::setStandby(const bool& value)
{
    return common::assignAndNotify(this, _standby, value, &Station::standbyChanged);
}

bool Station::setPriority(const uchar& value)
{
    return common::assignAndNotify(this, _priority, value, &Station::priorityChanged);
}

bool Station::setSessionName(const QString& value)
{
    return common::assignAndNotify(this, _sessionName, value, &Station::sessionNameChanged);
}

bool Station::setIsMaster(const bool& value)
{
    return common::assignAndNotify(this, _isMaster, value, &Station::isMasterChanged);
}

bool Station::setMasterAddress(const QString& value)
{
    return common::assignAndNotify(this, _masterAddress, value, &Station::masterAddressChanged);
}

bool Station::setMasterPort(const ushort& value)
{
    return common::assignAndNotify(this, _masterPort, value, &Station::masterPortChanged);
}

bool Station::setFetchingShows(const bool& value)
{
    return common::assignAndNotify(this, _fetchingShows, value, &Station::fetchingShowsChanged);
}

bool Station::setShowOpened(const bool& value)
{
    return common::assignAndNotify(this, _showOpened, value, &Station::showOpenedChanged);
}

bool Station::setShowShouldBeOpened(const bool& value)
{
    return common::assignAndNotify(this, _showShouldBeOpened, value, &Station::showShouldBeOpenedChanged);
}

bool Station::setShowPath(const QString& value)
{
    return common::assignAndNotify(this, _showPath, value, &Station::showPathChanged);
}

bool Station::setCachedShowPath(const QString& value)
{
    return common::assignAndNotify(this, _cachedShowPath, value, &Station::cachedShowPathChanged);
}

bool Station::setAutoSaveEnabled(const bool& value)
{
    return common::assignAndNotify(this, _autoSaveEnabled, value, &Station::autoSaveEnabledChanged);
}

bool Station::setAutoSavePeriod(const int& value)
{
    return common::assignAndNotify(this, _autoSavePeriod, value, &Station::autoSavePeriodChanged);
}

void Station::initSession()
{
    _session->setAppName(QString::fromLatin1(APP_IDENTIFIER));
    _session->setNotifyAddress(QString::fromLatin1(NOTIFY_ADDRESS));
    _session->setNotifyPort(NOTIFY_PORT);
    _session->setVersion(Version::instance()->readable());
    _session->setPriority(_priority);
    connect(this, &Station::priorityChanged, _session, [this](uchar priority) { _session->setPriority(priority); });
    _session->setSessionName(_sessionName);
    connect(this, &Station::sessionNameChanged, _session, [this](const QString& name) { _session->setSessionName(name); });
}

// The session only announces this station: nothing joins an election, so isMaster stays what
// the program set.
void Station::start()
{
    _session->start();
    _autoSaveTimer->start(_autoSavePeriod);
}

void Station::stop()
{
    _session->stop();
    _autoSaveTimer->stop();
}

void Station::setShow(Show* show)
{
    if (show == _show)
        return;
    disconnectFrom(_show);
    _show = show;
    connectTo(_show);
}

void Station::disconnectFrom(Show* show)
{
    if (!show)
        return;
    _manager.clearRoot();
    _userRef->setList(nullptr);
    disconnect(show, nullptr, this, nullptr);
}

void Station::connectTo(Show* show)
{
    if (!show)
        return;
    _userRef->setList(show->userList());
    connect(show, &Show::showUuidChanged, this, &Station::load, Qt::QueuedConnection);
    _manager.setRoot(show);
    sanitize();
}

void Station::sanitize()
{
    Logger::STATION->info("[{}] Sanitize System", address());
    if (!_show) {
        Logger::STATION->error("[{}] Can't sanitize if there is no tesmir instance set", address());
        return;
    }
    _userRef->setRefId(1);
}

bool Station::load()
{
    loadShowSettings();
    sanitize();
    return true;
}

bool Station::login(const QString& user, const QString& password)
{
    if (!_show)
        return false;
    for (const auto& row : _show->userList()->rows()) {
        if (row.item->name() != user)
            continue;
        if (row.item->checkPassword(password)) {
            Logger::STATION->info("[{}] User {} logged in", address(), user.toStdString());
            _userRef->setRefId(row.uid);
            return true;
        }
        break;
    }
    Logger::STATION->warn("[{}] Login refused for user {}", address(), user.toStdString());
    return false;
}

void Station::loadSettings()
{
    keepSettingsPrivate();
    const QSettings settings;
    setShowShouldBeOpened(settings.value(SHOW_OPENED_KEY, false).toBool());
    setShowPath(_showShouldBeOpened ? settings.value(SHOW_PATH_KEY).toString() : QString());
}

void Station::saveSettings()
{
    keepSettingsPrivate();
    QSettings settings;
    settings.setValue(SHOW_OPENED_KEY, _showOpened);
    settings.setValue(SHOW_PATH_KEY, _showPath);
}

void Station::loadShowSettings()
{
    if (!_show)
        return;
    const QString uuid = _show->showUuidString();
    Logger::STATION->info("[{}] Load settings for show {}", address(), uuid.toStdString());
    const QString key = uuid + QStringLiteral("/showPath");
    const QSettings settings;
    if (_showPath.isEmpty() && settings.contains(key))
        setShowPath(settings.value(key).toString());
    Logger::STATION->info("[{}] Show Path : {}", address(), _showPath.toStdString());
}

void Station::saveShowSettings()
{
    if (!_show)
        return;
    const QString uuid = _show->showUuidString();
    Logger::STATION->info("[{}] Save settings for show {}", address(), uuid.toStdString());
    QSettings().setValue(uuid + QStringLiteral("/showPath"), _showPath);
}

void Station::keepSettingsPrivate() const
{
    const QString path = QSettings().fileName();
    if (!localfiles::makeOwnerOnlyFile(path))
        Logger::STATION->warn("[{}] Fail to make the settings file {} private", address(), path.toStdString());
}

QString Station::secretsGroup() const
{
    return _show->showUuidString() + QStringLiteral("/secrets");
}

void Station::storeSecrets()
{
    if (!_show)
        return;
    keepSettingsPrivate();
    QSettings settings;
    settings.beginGroup(secretsGroup());
    settings.remove(QString());
    for (const auto& module : _show->moduleList()->rows()) {
        for (const auto& param : module.item->properties()->rows()) {
            if (param.item->secret())
                settings.setValue(QStringLiteral("%1/%2").arg(module.uid).arg(param.item->name()), param.item->value());
        }
    }
}

// A secret this machine does not hold stays empty, whatever the show held before.
void Station::restoreSecrets()
{
    if (!_show)
        return;
    QSettings settings;
    settings.beginGroup(secretsGroup());
    for (const auto& module : _show->moduleList()->rows()) {
        for (const auto& param : module.item->properties()->rows()) {
            if (param.item->secret())
                param.item->setValue(settings.value(QStringLiteral("%1/%2").arg(module.uid).arg(param.item->name())));
        }
    }
}

void Station::feedback(bool success, const char* successText, const char* failureText, const QString& argument)
{
    QString text = tr(success ? successText : failureText);
    if (text.contains(QStringLiteral("%1")))
        text = text.arg(argument);
    emit snackBarFeedback(success ? INFO_LEVEL : ERROR_LEVEL, text);
}

} // namespace tesmir
