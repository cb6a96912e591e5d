// The station's use of its show library: internal shows (named by the operator), backups and
// the cache; and the calibration JSON files.
#include "app/LocalFiles.h"

#include "common/qt/FileSave.h"
#include "common/qt/RegularFile.h"
#include "app/ShowFileInfoList.h"
#include "app/Station.h"
#include "app/StationFileSuffix.h"

#include "common/qt/QtJsonGuard.h"
#include "lumivex/Device.h"
#include "model/Logger.h"
#include "model/show/Show.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>

namespace tesmir {

QString Station::defaultShowName() const
{
    return ShowLibrary::defaultShowName();
}

// Compares folder paths as text: a show in a subfolder is not internal, and symbolic links are not
// resolved.
bool Station::isShowInternal() const
{
    return QFileInfo(_showPath).absolutePath() == internalShowsLocation();
}

bool Station::isInternalShowPresent(const QString& name) const
{
    return _library->list()->showExists(name);
}

void Station::fetchInternalShows()
{
    _library->fetch();
}

void Station::fetchInternalShowsBlocking()
{
    _library->fetchBlocking();
}

bool Station::saveInternal(const QString& name)
{
    if (!show()) {
        Logger::STATION->error("[{}] No show, fail to save internal show", address());
        return refuseSave(QStringLiteral("no show"));
    }
    if (!_library->acceptsName(name, "save"))
        return refuseSave(QStringLiteral("the name is not one a show file takes"));
    makeInternalShowsLocation();
    const QString path = getInternalShowPath(name);
    // The file holds the name it is saved under; a failed save keeps the show's own.
    const QString previous = show()->name();
    show()->setName(name);
    // The path is checked even though the name was accepted, so a name that leads out of the shows
    // folder writes nothing. The refusal takes the same branch as a failed save, which restores
    // the previous name.
    const bool saved = ShowLibrary::liesInInternalShows(path) ? saveFileAs(path)
                                                               : refuseSave(QStringLiteral("it would lie outside the shows folder"));
    if (!saved) {
        show()->setName(previous);
        Logger::STATION->error("[{}] Fail to create save internal show", address());
        return false;
    }
    // newShow() does not raise the flag, so a newly created show becomes an open one here.
    setShowOpened(true);
    return true;
}

bool Station::saveInternalShow(const QString& name)
{
    return reportedSave(saveInternal(name), SAVED_AS, name);
}

// Asked before the current show is cleared or replaced, so that a name the library refuses leaves
// that show untouched.
bool Station::mayCreateInternalShow(const QString& name) const
{
    if (!show()) {
        Logger::STATION->error("[{}] No show, fail to create new show", address());
        return false;
    }
    Logger::STATION->info("[{}] Create new internal show {}", address(), name.toStdString());
    return _library->acceptsName(name, "create");
}

bool Station::newInternalShow(const QString& name)
{
    if (!mayCreateInternalShow(name))
        return false;
    // From here the current show is gone, and a failed save does not bring it back. Whatever is to
    // be kept must be saved before the call.
    newShow();
    return reported(saveInternalShow(name), CREATED, name);
}

bool Station::newInternalDemoShow(const QString& name)
{
    if (!mayCreateInternalShow(name))
        return false;
    if (!newDemoShow()) {
        Logger::STATION->error("[{}] Fail to create new demo show", address());
        return false;
    }
    // Saving under the chosen name also moves the show path from the demo file to the internal
    // one, so later saves go there.
    return reported(saveInternalShow(name), CREATED, name);
}

void Station::deleteInternalShow(const QString& name)
{
    _library->remove(name);
}

bool Station::openInternal(const QString& name)
{
    if (!show()) {
        Logger::STATION->error("[{}] Fail to open internal show {}", address(), name.toStdString());
        return refuseOpen(QStringLiteral("no show"));
    }
    if (!_library->acceptsName(name, "open"))
        return refuseOpen(QStringLiteral("the name is not one a show file takes"));
    const QString path = getInternalShowPath(name);
    if (!ShowLibrary::liesInInternalShows(path))
        return refuseOpen(QStringLiteral("it would lie outside the shows folder"));
    if (!openFile(path))
        return false;
    // Set after the open, which brings in the name stored in the file. The show then goes by the
    // name it was opened under, even if the file holds another one.
    show()->setName(name);
    return true;
}

bool Station::openInternalShow(const QString& name)
{
    return reportedOpen(openInternal(name), name);
}

// A backup is a copy on the side: the show path and the unsaved edits flag stay as they are, so
// the operator still has to save the show itself.
bool Station::saveBackup()
{
    if (!_showOpened) {
        Logger::STATION->error("[{}] Show is not opened, fail to save backup", address());
        return false;
    }
    if (!show()) {
        Logger::STATION->error("[{}] No Show is set, fail to save backup", address());
        return false;
    }
    makeBackupShowsLocation();
    const QString path = getBackupShowPath(show()->name());
    if (!saveShowToFile(path))
        return false;
    Logger::STATION->info("[{}] Save backup to file {}", address(), path.toStdString());
    saveShowSettings();
    // Older backups are pruned only after the new one is written; a failed save returns earlier
    // and removes none.
    _library->pruneBackups(show()->name());
    return true;
}

void Station::removeUnfinishedSaves(const QString& showPath) const
{
    QStringList folders = {internalShowsLocation(), backupShowsLocation(), QFileInfo(_library->cacheFile()).path()};
    // The cache may share a folder with the shows or backups; each folder is handled once.
    folders.removeDuplicates();
    for (const QString& folder : folders)
        ShowFile::removeUnfinishedSaves(folder);
    // The shows of the last run and of this one, beside the files their saves write.
    QStringList shows = {QSettings().value(QString::fromLatin1(SHOW_PATH_KEY)).toString(), showPath};
    // The setting is absent before a show path was first stored, and the argument may be empty
    // too. Neither names a show.
    shows.removeAll(QString());
    shows.removeDuplicates();
    for (const QString& show : shows)
        ShowFile::removeUnfinishedSavesOf(show);
}

// Moves unsaved edits of an earlier run from the cache to a backup, for a start that opens a file
// instead of the cache. It must run before the cache is written over. Both returned values are
// empty when there is nothing to keep; otherwise the first is the backup's path, or the second
// says why the edits were not kept.
Station::KeptCache Station::keepUnsavedCache()
{
    QSettings settings;
    if (!settings.value(CACHE_UNSAVED_KEY, false).toBool() || !generateCacheLocation())
        return {};
    // The cache is read into a show of its own, so the station's show is not disturbed. The show
    // file points to it, hence the order: the file is declared second and destroyed first.
    Show cached;
    ShowFile file;
    file.setShow(&cached);
    if (!file.open(_cachedShowPath)) {
        Logger::STATION->warn("[{}] The cache {} cannot be read: its edits of an earlier run are not kept", address(),
            _cachedShowPath.toStdString());
        // Cleared so that the next start does not try the same unreadable cache again.
        // _cacheUnkept stays unset, so saveShowToCache() may write over it.
        settings.setValue(CACHE_UNSAVED_KEY, false);
        localfiles::syncSettings(settings);
        return {{}, tr("the cache %1 cannot be read").arg(_cachedShowPath)};
    }
    makeBackupShowsLocation();
    const QString backup = getBackupShowPath(cached.name());
    if (!file.save(backup)) {
        Logger::STATION->error("[{}] Fail to keep the edits of an earlier run that the cache {} holds: the cache stays as it is",
            address(), _cachedShowPath.toStdString());
        // Makes saveShowToCache() refuse for the rest of this run. The unsaved setting stays true,
        // so the next start can try the backup again.
        _cacheUnkept = true;
        return {{}, tr("%1; they stay in the cache %2").arg(file.saveError(), _cachedShowPath)};
    }
    // Cleared only after the backup is written. If the program ends between the two, the next
    // start keeps the edits once more instead of dropping them.
    settings.setValue(CACHE_UNSAVED_KEY, false);
    localfiles::syncSettings(settings);
    Logger::STATION->info("[{}] The edits of an earlier run that the cache held are kept in {}", address(), backup.toStdString());
    _library->pruneBackups(cached.name());
    return {backup, {}};
}

bool Station::generateCacheLocation()
{
    const QString path = _library->cacheFile();
    // Without a cache file, _cachedShowPath keeps its earlier value.
    if (path.isEmpty())
        return false;
    setCachedShowPath(path);
    Logger::STATION->info("[{}] Cached show is located at {}", address(), _cachedShowPath.toStdString());
    return true;
}

bool Station::exportJsonFile(const QString& requestedPath, const QJsonObject& object)
{
    QString path = requestedPath;
    // Only a path without a suffix gets one: "stage" becomes "stage.json", while "stage.txt" stays
    // as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + StationFileSuffix::JSON;
    // A new file takes the umask's mode, as it did when written in place.
    common::qt::FileSave file(path, 0666);
    if (!file.isOpen()) {
        Logger::STATION->warn("[{}] Couldn't open save file.", address());
        return false;
    }
    // commit() is reached only when the whole text was written; a failure of either step ends in
    // the warning below.
    if (file.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) && file.commit())
        return true;
    Logger::STATION->warn("[{}] Fail to save {}: {}", address(), path.toStdString(), file.error().toStdString());
    return false;
}

QJsonObject Station::importJsonFile(const QString& path)
{
    QString error;
    const auto bytes = common::qt::readRegularFile(path, error);
    if (!bytes) {
        Logger::STATION->warn("[{}] Couldn't open save file.", address());
        return {};
    }
    const common::qt::JsonReading reading = common::qt::readOutsideJson(*bytes);
    if (!reading.ok())
        Logger::STATION->warn("[{}] Couldn't read the json of {}: {}", address(), path.toStdString(), reading.error.toStdString());
    // Gives an empty object for a document that holds an array instead of an object, just as for a
    // file that cannot be read. A file with "{}" looks the same to the caller, which takes empty
    // as failure.
    return reading.document.object();
}

lumivex::Device* Station::deviceAt(const QVariant& devicePath) const
{
    // The cast gives null when the path leads to an object that is not a device, so callers need
    // only one check.
    return show() ? qobject_cast<lumivex::Device*>(show()->getObject(devicePath)) : nullptr;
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
    // Nothing has reached the device yet. Failures on the file's side are only logged here, while
    // a refusal by the device itself is also shown to the operator with its reason.
    if (object.isEmpty()) {
        Logger::STATION->warn("[{}] Fail to load json object", address());
        return false;
    }
    if (device->importDeviceCalibrationFromJson(object))
        return true;
    emit snackBarFeedback(ERROR_LEVEL, tr("Calibration file refused: %1").arg(device->lastJsonError()));
    return false;
}

} // namespace tesmir
