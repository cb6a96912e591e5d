// The station's folders: internal shows (named by the operator), backups, the cache and the
// calibration JSON files. Names from outside never lead a path out of its folder.
#include "app/Station.h"
#include "app/LocalFiles.h"
#include "app/ShowFileInfoList.h"
#include "app/StationFileSuffix.h"

#include "lumivex/Device.h"
#include "model/Logger.h"
#include "model/Show.h"
#include "model/Timestamp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tesmir {
namespace {

QString appDataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool isSafeCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char(' ') || c == QLatin1Char('-')
           || c == QLatin1Char('_') || c == QLatin1Char('.');
}

// True when `path`, once links are resolved, names an entry of `folder` itself.
bool staysInside(const QString& path, const QString& folder)
{
    const QString canonicalFolder = QDir(folder).canonicalPath();
    if (canonicalFolder.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString resolved = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    return QFileInfo(resolved).absolutePath() == canonicalFolder;
}

} // namespace

QString Station::internalShowsLocation()
{
    return QStringLiteral("%1/shows").arg(appDataLocation());
}

QString Station::backupShowsLocation()
{
    return QStringLiteral("%1/backup").arg(appDataLocation());
}

QString Station::getInternalShowPath(const QString& name)
{
    return internalShowsLocation() + QLatin1Char('/') + name + QLatin1Char('.') + StationFileSuffix::SHOW;
}

QString Station::getBackupShowPath(const QString& name)
{
    return backupShowsLocation() + QLatin1Char('/') + backupShowName(name) + QLatin1Char('-')
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh-mm-ss")) + QLatin1Char('.')
           + StationFileSuffix::SHOW;
}

QString Station::defaultShowName() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh-mm-ss"));
}

bool Station::isSafeShowName(const QString& name)
{
    if (name.isEmpty() || name.size() > MAX_SHOW_NAME_LENGTH || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return false;
    return std::all_of(name.begin(), name.end(), isSafeCharacter);
}

QString Station::backupShowName(const QString& name)
{
    QString safe = name.left(MAX_SHOW_NAME_LENGTH);
    for (QChar& c : safe) {
        if (!isSafeCharacter(c))
            c = QLatin1Char('_');
    }
    // Dots alone would name the folder or its parent.
    if (safe.isEmpty() || std::all_of(safe.begin(), safe.end(), [](QChar c) { return c == QLatin1Char('.'); }))
        safe.prepend(QLatin1Char('_'));
    return safe;
}

bool Station::refuseUnsafeName(const QString& name, const char* operation) const
{
    if (isSafeShowName(name))
        return false;
    Logger::STATION->error("[{}] Refuse to {} internal show with unsafe name {}", address(), operation, name.toStdString());
    return true;
}

// The station's folders are its owner's alone: they hold shows, backups and the cache.
bool Station::makeLocation(const QString& path)
{
    return localfiles::makeOwnerOnlyFolder(path);
}

void Station::makeInternalShowsLocation()
{
    makeLocation(internalShowsLocation());
}

void Station::makeBackupShowsLocation()
{
    makeLocation(backupShowsLocation());
}

bool Station::isShowInternal() const
{
    return QFileInfo(_showPath).absolutePath() == internalShowsLocation();
}

bool Station::isInternalShowPresent(const QString& name) const
{
    return _showsList->showExists(name);
}

QList<QFileInfo> Station::scanInternalShows(const QString& folder)
{
    const auto t0 = Timestamp::now();
    const QDir dir(folder, QStringLiteral("*.") + StationFileSuffix::SHOW, QDir::NoSort, QDir::Files | QDir::NoDotAndDotDot);
    const QList<QFileInfo> entries = dir.exists() ? dir.entryInfoList() : QList<QFileInfo>();
    Logger::STATION->info("Scan for show file took {} ms", Timestamp::now() - t0);
    return entries;
}

void Station::fetchInternalShows()
{
    if (_fetchingShows)
        return;
    setFetchingShows(true);
    _scanWatcher.setFuture(QtConcurrent::run(&Station::scanInternalShows, internalShowsLocation()));
}

void Station::fetchInternalShowsBlocking()
{
    updateInternalShowsList(scanInternalShows(internalShowsLocation()));
}

void Station::updateInternalShowsList(const QList<QFileInfo>& entries)
{
    QHash<QString, ShowFileInfo*> current;
    for (int row = 0; row < _showsList->count(); ++row)
        current.insert(_showsList->get(row)->name(), _showsList->get(row));
    QList<ShowFileInfo*> added;
    for (const QFileInfo& entry : entries) {
        if (!entry.isFile() || !entry.isReadable())
            continue;
        ShowFileInfo* info = current.take(entry.completeBaseName());
        if (!info) {
            info = new ShowFileInfo(_showsList);
            added.append(info);
        }
        info->setName(entry.completeBaseName());
        info->setSize(static_cast<int>(entry.size()));
        info->setDate(entry.lastModified());
        info->setPath(entry.absoluteFilePath());
    }
    for (ShowFileInfo* gone : current) {
        _showsList->remove(gone);
        gone->deleteLater();
    }
    if (!added.isEmpty())
        _showsList->append(added);
}

bool Station::_saveInternalShow(const QString& name)
{
    if (!_show) {
        Logger::STATION->error("[{}] No show, fail to save internal show", address());
        return false;
    }
    if (refuseUnsafeName(name, "save"))
        return false;
    makeInternalShowsLocation();
    const QString path = getInternalShowPath(name);
    if (!staysInside(path, internalShowsLocation()) || !_saveShowAs(path)) {
        Logger::STATION->error("[{}] Fail to create save internal show", address());
        return false;
    }
    _show->setName(name);
    setShowOpened(true);
    return true;
}

bool Station::saveInternalShow(const QString& name)
{
    const bool saved = _saveInternalShow(name);
    feedback(saved, "Successfully saved show %1", "Fail to save show %1", name);
    return saved;
}

bool Station::mayCreateInternalShow(const QString& name) const
{
    if (!_show) {
        Logger::STATION->error("[{}] No show, fail to create new show", address());
        return false;
    }
    Logger::STATION->info("[{}] Create new internal show {}", address(), name.toStdString());
    return !refuseUnsafeName(name, "create");
}

bool Station::saveNewInternalShow(const QString& name)
{
    const bool saved = saveInternalShow(name);
    feedback(saved, "New show created %1", "Fail to save new show %1", name);
    return saved;
}

bool Station::newInternalShow(const QString& name)
{
    if (!mayCreateInternalShow(name))
        return false;
    newShow();
    return saveNewInternalShow(name);
}

bool Station::newInternalDemoShow(const QString& name)
{
    if (!mayCreateInternalShow(name))
        return false;
    if (!newDemoShow()) {
        Logger::STATION->error("[{}] Fail to create new demo show", address());
        return false;
    }
    return saveNewInternalShow(name);
}

void Station::deleteInternalShow(const QString& name)
{
    const QString path = getInternalShowPath(name);
    if (!refuseUnsafeName(name, "delete") && staysInside(path, internalShowsLocation()) && QFile::remove(path))
        Logger::STATION->info("[{}] Delete Internal show {}", address(), name.toStdString());
    else
        Logger::STATION->warn("[{}] Fail to delete internal show {}", address(), name.toStdString());
}

bool Station::_openInternalShow(const QString& name)
{
    if (!_show) {
        Logger::STATION->error("[{}] Fail to open internal show {}", address(), name.toStdString());
        return false;
    }
    const QString path = getInternalShowPath(name);
    if (refuseUnsafeName(name, "open") || !staysInside(path, internalShowsLocation()) || !_openShow(path))
        return false;
    _show->setName(name);
    return true;
}

bool Station::openInternalShow(const QString& name)
{
    const bool opened = _openInternalShow(name);
    feedback(opened, "Successfully open show %1", "Fail to open show %1", name);
    return opened;
}

bool Station::saveBackup()
{
    if (!_showOpened) {
        Logger::STATION->error("[{}] Show is not opened, fail to save backup", address());
        return false;
    }
    if (!_show) {
        Logger::STATION->error("[{}] No Show is set, fail to save backup", address());
        return false;
    }
    makeBackupShowsLocation();
    const QString path = getBackupShowPath(_show->name());
    if (!saveShowToFile(path))
        return false;
    Logger::STATION->info("[{}] Save backup to file {}", address(), path.toStdString());
    saveShowSettings();
    pruneBackups(_show->name());
    return true;
}

// Backup names sort by their time stamp; the oldest beyond the kept count go.
void Station::pruneBackups(const QString& name)
{
    const int kept = std::max(1, QSettings().value(BACKUPS_KEPT_KEY, DEFAULT_BACKUPS_KEPT).toInt());
    const QRegularExpression pattern(QStringLiteral("^%1-\\d{4}-\\d{2}-\\d{2}T\\d{2}-\\d{2}-\\d{2}\\.%2$")
                                         .arg(QRegularExpression::escape(backupShowName(name)), StationFileSuffix::SHOW));
    QDir dir(backupShowsLocation());
    const QStringList backups = dir.entryList(QDir::Files, QDir::Name).filter(pattern);
    for (int i = 0; i < backups.size() - kept; ++i) {
        if (!dir.remove(backups.at(i)))
            Logger::STATION->warn("[{}] Fail to remove old backup {}", address(), backups.at(i).toStdString());
    }
}

bool Station::generateCacheLocation()
{
    const QString data = appDataLocation();
    if (data.isEmpty()) {
        Logger::STATION->warn("[{}] There is no app data location on your system. Show won't be saved in cache", address());
        return false;
    }
    const QString folder = data + QStringLiteral("/.show");
    if (!makeLocation(folder)) {
        Logger::STATION->warn("[{}] Fail to create cache directory {}", address(), folder.toStdString());
        return false;
    }
    setCachedShowPath(folder + QStringLiteral("/cache.") + StationFileSuffix::SHOW);
    Logger::STATION->info("[{}] Cached show is located at {}", address(), _cachedShowPath.toStdString());
    return true;
}

bool Station::exportJsonFile(const QString& requestedPath, const QJsonObject& object)
{
    QString path = requestedPath;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + StationFileSuffix::JSON;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Logger::STATION->warn("[{}] Couldn't open save file.", address());
        return false;
    }
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    return file.write(bytes) == bytes.size();
}

QJsonObject Station::importJsonFile(const QString& path)
{
    QString error;
    const auto bytes = localfiles::readRegularFile(path, error);
    if (!bytes) {
        Logger::STATION->warn("[{}] Couldn't open save file.", address());
        return {};
    }
    return QJsonDocument::fromJson(*bytes).object();
}

lumivex::Device* Station::deviceAt(const QVariant& devicePath) const
{
    return _show ? qobject_cast<lumivex::Device*>(_show->getObject(devicePath)) : nullptr;
}

bool Station::exportDeviceCalibrationToJson(const QVariant& devicePath, const QString& filePath)
{
    auto* device = deviceAt(devicePath);
    return device && exportJsonFile(filePath, device->exportDeviceCalibrationToJson());
}

bool Station::importDeviceCalibrationFromJson(const QVariant& devicePath, const QString& filePath)
{
    auto* device = deviceAt(devicePath);
    if (!device)
        return false;
    const QJsonObject object = importJsonFile(filePath);
    if (object.isEmpty()) {
        Logger::STATION->warn("[{}] Fail to load json object", address());
        return false;
    }
    return device->importDeviceCalibrationFromJson(object);
}

} // namespace tesmir
