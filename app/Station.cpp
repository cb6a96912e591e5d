#include "app/Station.h"

#include "app/LocalFiles.h"
#include "app/ShowFileInfoList.h"

#include "common/Assign.h"
#include "model/Logger.h"
#include "model/show/Show.h"
#include "model/layout/UserReference.h"
#include "model/Version.h"
#include "net/session/Session.h"

#include <QSettings>
#include <QTimer>

namespace tesmir {

Station::Station(QObject* parent)
    : IShowFileStation(parent)
    , _userRef(new UserReference(this))
    , _session(new netsession::Session(this))
    , _library(new ShowLibrary(this))
    , _autoSaveTimer(new QTimer(this))
{
    initSession();
    connect(_library, &ShowLibrary::fetchingChanged, this, &Station::fetchingShowsChanged);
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
    return _library->list();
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
    return _library->setFetching(value);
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

bool Station::setOpenedWithUnsavedEdits(const bool& value)
{
    if (!common::assignAndNotify(this, _openedWithUnsavedEdits, value, &Station::openedWithUnsavedEditsChanged))
        return false;
    if (!value) {
        QSettings settings;
        settings.setValue(CACHE_UNSAVED_KEY, false);
        localfiles::syncSettings(settings);
    }
    return true;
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
    if (show == this->show())
        return;
    disconnectFrom(this->show());
    connectTo(show);
}

void Station::disconnectFrom(Show* show)
{
    if (!show)
        return;
    _file.setShow(nullptr);
    _userRef->setList(nullptr);
    disconnect(show, nullptr, this, nullptr);
}

void Station::connectTo(Show* show)
{
    if (!show)
        return;
    _userRef->setList(show->userList());
    connect(show, &Show::showUuidChanged, this, &Station::load, Qt::QueuedConnection);
    _file.setShow(show);
    sanitize();
}

void Station::sanitize()
{
    Logger::STATION->info("[{}] Sanitize System", address());
    if (!show()) {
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
    if (!show())
        return false;
    for (const auto& row : show()->userList()->rows()) {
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
    localfiles::keepSettingsPrivate();
    const QSettings settings;
    setShowShouldBeOpened(settings.value(SHOW_OPENED_KEY, false).toBool());
    setShowPath(_showShouldBeOpened ? settings.value(SHOW_PATH_KEY).toString() : QString());
}

void Station::saveSettings()
{
    localfiles::keepSettingsPrivate();
    QSettings settings;
    settings.setValue(SHOW_OPENED_KEY, _showOpened);
    settings.setValue(SHOW_PATH_KEY, _showPath);
    localfiles::syncSettings(settings);
}

void Station::loadShowSettings()
{
    if (!show())
        return;
    const QString uuid = show()->showUuidString();
    Logger::STATION->info("[{}] Load settings for show {}", address(), uuid.toStdString());
    const QString key = uuid + QStringLiteral("/showPath");
    const QSettings settings;
    if (_showPath.isEmpty() && settings.contains(key))
        setShowPath(settings.value(key).toString());
    Logger::STATION->info("[{}] Show Path : {}", address(), _showPath.toStdString());
}

void Station::saveShowSettings()
{
    writeShowSettings();
}

QString Station::writeShowSettings()
{
    if (!show())
        return {};
    const QString uuid = show()->showUuidString();
    Logger::STATION->info("[{}] Save settings for show {}", address(), uuid.toStdString());
    QSettings settings;
    settings.setValue(uuid + QStringLiteral("/showPath"), _showPath);
    return localfiles::syncSettings(settings);
}

bool Station::reported(bool done, const Report& report, const QString& argument, const QString& reason)
{
    QString text = tr(done ? report.success : report.failure);
    if (text.contains(QStringLiteral("%1")))
        text = text.arg(argument);
    if (!done && !reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    emit snackBarFeedback(done ? INFO_LEVEL : ERROR_LEVEL, text);
    return done;
}

bool Station::reportedSave(bool done, const Report& report, const QString& argument)
{
    return reported(done, report, argument, _saveRefusal);
}

bool Station::refuseSave(const QString& reason)
{
    _saveRefusal = reason;
    return false;
}

bool Station::reportedOpen(bool done, const QString& argument)
{
    return reported(done, OPENED, argument, _openRefusal);
}

bool Station::refuseOpen(const QString& reason)
{
    _openRefusal = reason;
    return false;
}

} // namespace tesmir
