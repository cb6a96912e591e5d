// The station's show files: the show file does the reading and writing; the station follows
// with the show path, the open flag and the per-show settings, and reports to the operator.
#include "app/Station.h"

#include "app/LocalFiles.h"

#include "model/Logger.h"
#include "model/show/Show.h"

#include <QSettings>

namespace tesmir {

// Raises the open flag only on success and hands the result on, so both ways of opening share one
// rule. A failed open leaves the flag as it was.
bool Station::markOpened(bool opened)
{
    if (opened)
        setShowOpened(true);
    return opened;
}

bool Station::openShowFromFile(const QString& path)
{
    return markOpened(_file.open(path));
}

bool Station::openShowFromBytes(const QByteArray& bytes, const QString& origin)
{
    return markOpened(_file.openBytes(bytes, origin));
}

// The edits flag, the show path and the per-show settings follow only once the file has been read.
// A refused open returns before this method touches them.
bool Station::openFile(const QString& path)
{
    if (!openShowFromFile(path))
        return refuseOpen(_file.openError());
    setOpenedWithUnsavedEdits(false);
    setShowPath(path);
    loadShowSettings();
    return true;
}

bool Station::openShow(const QString& path)
{
    return reportedOpen(openFile(path), path);
}

bool Station::newDemoShow()
{
    if (!openShow(QString::fromLatin1(DEMO_SHOW_PATH)))
        return false;
    // The demo file carries a uuid of its own; without a fresh one, all shows made from it would
    // share it. The show path is still the demo's here, until a save under another name moves it.
    show()->generateShowUuid();
    return true;
}

bool Station::saveFileAs(const QString& path)
{
    if (!saveShowToFile(path))
        return refuseSave(_file.saveError());
    setOpenedWithUnsavedEdits(false);
    setShowPath(path);
    // This last write takes what the ones before it could not.
    const QString unrecorded = writeShowSettings();
    // By now the show is in its file and the path and flag say so. False here means only that the
    // settings could not record it.
    if (!unrecorded.isEmpty())
        return refuseSave(QStringLiteral("the show is in its file, but the settings file %1 cannot record it: %2")
                              .arg(QSettings().fileName(), unrecorded));
    return true;
}

bool Station::saveShowAs(const QString& path)
{
    return reportedSave(saveFileAs(path), SAVED_AS, path);
}

bool Station::saveFile()
{
    if (!_showOpened) {
        Logger::STATION->error("[{}] Fail to save show, no show opened", address());
        return refuseSave(QStringLiteral("no show is open"));
    }
    // newShow() empties the path, so a show made by it needs saveFileAs() with a path before this
    // method can save it.
    if (_showPath.isEmpty()) {
        Logger::STATION->error("[{}] Fail to save show to unknown location", address());
        return refuseSave(QStringLiteral("the show has no file yet"));
    }
    return saveFileAs(_showPath);
}

bool Station::saveShow()
{
    return reportedSave(saveFile(), SAVED);
}

// Leaves the open flag alone: closeShow() lowers it before calling this, and saveInternal() raises
// it once the new show has a file.
bool Station::newShow()
{
    Show* current = show();
    if (!current)
        return false;
    Logger::STATION->info("[{}] Clear Show", address());
    current->clear();
    current->generateShowUuid();
    setOpenedWithUnsavedEdits(false);
    setShowPath({});
    Logger::STATION->info("[{}] Sanitize Show", address());
    current->sanitize();
    return true;
}

void Station::closeShow()
{
    Logger::STATION->info("[{}] Close show {}", address(), _showPath.toStdString());
    // The path is logged first because newShow() empties it.
    setShowOpened(false);
    newShow();
    emit snackBarFeedback(INFO_LEVEL, tr("Show closed"));
}

bool Station::openShowFromCache()
{
    generateCacheLocation();
    if (!openShowFromFile(_cachedShowPath))
        return false;
    // The cache can hold edits that no show file has, so the flag comes from the settings instead
    // of being cleared as in openFile(). A missing key counts as no unsaved edits.
    setOpenedWithUnsavedEdits(QSettings().value(CACHE_UNSAVED_KEY, false).toBool());
    loadShowSettings();
    return true;
}

bool Station::saveShowToCache()
{
    generateCacheLocation();
    // Set by keepUnsavedCache() when the backup failed. Writing now would replace the only copy of
    // those edits.
    if (_cacheUnkept) {
        Logger::STATION->error("[{}] Fail to save show to the cache {}: it holds edits of an earlier run that no file holds",
            address(), _cachedShowPath.toStdString());
        return false;
    }
    if (!saveShowToFile(_cachedShowPath))
        return false;
    QSettings settings;
    // Stored after the cache file is written, so a failed write leaves the setting as it was.
    settings.setValue(CACHE_UNSAVED_KEY, _editsUnsaved);
    localfiles::syncSettings(settings);
    return writeShowSettings().isEmpty();
}

} // namespace tesmir
