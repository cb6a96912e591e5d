/*
 * Keeps the list of internal shows in step with their folder and builds the paths of shows,
 * backups and the cache. `fetch` scans on a worker thread and hands the entries to `update` back
 * on the library's own thread; `fetchBlocking` does both in one call. Names go through a character
 * check before they reach a delete, and backup names are made to fit it by replacement.
 */
#include "app/ShowLibrary.h"

#include "app/LocalFiles.h"
#include "app/ShowFileInfoList.h"
#include "app/StationFileSuffix.h"

#include "model/Logger.h"
#include "model/Timestamp.h"

#include "common/SignalStack.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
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

// Each part has a fixed width and leading zeros, so that text order is time order; hyphens replace
// the colons, which isSafeCharacter refuses.
QString currentDateAndTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh-mm-ss"));
}

// ASCII only: a slash, a colon or an accented letter is refused.
bool isSafeCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char(' ') || c == QLatin1Char('-')
           || c == QLatin1Char('_') || c == QLatin1Char('.');
}

} // namespace

ShowLibrary::ShowLibrary(QObject* parent)
    : QObject(parent)
    , _list(new ShowFileInfoList(this))
{
    _list->setObjectName(QStringLiteral("internalShows"));
    // The flag falls after the list is updated, so whoever waits for the end of a fetch finds the
    // new rows.
    connect(&_scanWatcher, &QFutureWatcher<QList<QFileInfo>>::finished, this, [this] {
        update(_scanWatcher.result());
        setFetching(false);
    });
}

ShowLibrary::~ShowLibrary()
{
    // Lets a running scan end first, so that none outlives the library.
    _scanWatcher.waitForFinished();
}

QString ShowLibrary::internalShowsLocation()
{
    return QStringLiteral("%1/shows").arg(appDataLocation());
}

QString ShowLibrary::backupShowsLocation()
{
    return QStringLiteral("%1/backup").arg(appDataLocation());
}

QString ShowLibrary::internalShowPath(const QString& name)
{
    return internalShowsLocation() + QLatin1Char('/') + name + QLatin1Char('.') + StationFileSuffix::SHOW;
}

QString ShowLibrary::backupShowPath(const QString& name)
{
    return backupShowsLocation() + QLatin1Char('/') + backupShowName(name) + QLatin1Char('-') + currentDateAndTime()
           + QLatin1Char('.') + StationFileSuffix::SHOW;
}

QString ShowLibrary::defaultShowName()
{
    return currentDateAndTime();
}

bool ShowLibrary::isSafeShowName(const QString& name)
{
    if (name.isEmpty() || name.size() > MAX_SHOW_NAME_LENGTH || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return false;
    return std::all_of(name.begin(), name.end(), isSafeCharacter);
}

QString ShowLibrary::backupShowName(const QString& name)
{
    // Cut to length, then replaced character by character: "a/b:c" becomes "a_b_c". An empty name
    // becomes "_" and ".." becomes "_..".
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

bool ShowLibrary::liesInInternalShows(const QString& path)
{
    const QString canonicalFolder = QDir(internalShowsLocation()).canonicalPath();
    if (canonicalFolder.isEmpty())
        return false;
    const QFileInfo info(path);
    // An existing path has its links resolved, so a link in the folder that leads elsewhere counts
    // as outside; canonicalFilePath would be empty for a missing one.
    const QString resolved = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    return QFileInfo(resolved).absolutePath() == canonicalFolder;
}

// The station's folders are its owner's alone: they hold shows, backups and the cache.
bool ShowLibrary::makeLocation(const QString& path)
{
    return localfiles::makeOwnerOnlyFolder(path);
}

bool ShowLibrary::acceptsName(const QString& name, const char* operation) const
{
    if (isSafeShowName(name))
        return true;
    Logger::STATION->error("[{}] Refuse to {} internal show with unsafe name {}", address(), operation, name.toStdString());
    return false;
}

bool ShowLibrary::setFetching(bool fetching)
{
    if (fetching == _fetching)
        return false;
    _fetching = fetching;
    emit fetchingChanged(fetching);
    return true;
}

// Runs on a worker thread under `fetch`, so it uses only its argument and touches no member.
QList<QFileInfo> ShowLibrary::scan(const QString& folder)
{
    const auto t0 = Timestamp::now();
    const QDir dir(folder, QStringLiteral("*.") + StationFileSuffix::SHOW, QDir::NoSort, QDir::Files | QDir::NoDotAndDotDot);
    const QList<QFileInfo> entries = dir.exists() ? dir.entryInfoList() : QList<QFileInfo>();
    Logger::STATION->info("Scan for show file took {} ms", Timestamp::now() - t0);
    return entries;
}

void ShowLibrary::fetch()
{
    // One scan at a time; a call during a scan is dropped, not queued.
    if (_fetching)
        return;
    setFetching(true);
    _scanWatcher.setFuture(QtConcurrent::run(common::withSignalStack(&ShowLibrary::scan), internalShowsLocation()));
}

void ShowLibrary::fetchBlocking()
{
    update(scan(internalShowsLocation()));
}

// Entries that stay keep their rows, so that views keep their place.
void ShowLibrary::update(const QList<QFileInfo>& entries)
{
    // Rows by name. Each scanned file takes its row out, so what is left at the end has no
    // readable file any more.
    QHash<QString, ShowFileInfo*> current;
    for (int row = 0; row < _list->count(); ++row)
        current.insert(_list->get(row)->name(), _list->get(row));
    QList<ShowFileInfo*> added;
    for (const QFileInfo& entry : entries) {
        if (!entry.isFile() || !entry.isReadable())
            continue;
        // "a.b.tesmir" gives "a.b": only the last suffix goes, so names with dots stay whole.
        ShowFileInfo* info = current.take(entry.completeBaseName());
        if (!info) {
            info = new ShowFileInfo(_list);
            added.append(info);
        }
        info->setName(entry.completeBaseName());
        info->setSize(static_cast<int>(entry.size()));
        info->setDate(entry.lastModified());
        info->setPath(entry.absoluteFilePath());
    }
    for (ShowFileInfo* gone : current) {
        _list->remove(gone);
        // Deleted from the event loop, as a view or a queued call may still hold the entry.
        gone->deleteLater();
    }
    if (!added.isEmpty())
        _list->append(added);
}

void ShowLibrary::remove(const QString& name)
{
    const QString path = internalShowPath(name);
    // The name is checked first, then the place, and only then is the file removed. The list keeps
    // its row until the next scan.
    if (acceptsName(name, "delete") && liesInInternalShows(path) && QFile::remove(path))
        Logger::STATION->info("[{}] Delete Internal show {}", address(), name.toStdString());
    else
        Logger::STATION->warn("[{}] Fail to delete internal show {}", address(), name.toStdString());
}

// Backup names sort by their time stamp.
void ShowLibrary::pruneBackups(const QString& name) const
{
    // At least one backup stays, even when the setting is 0, negative or no number.
    const int kept = std::max(1, QSettings().value(BACKUPS_KEPT_KEY, DEFAULT_BACKUPS_KEPT).toInt());
    // The stamp must follow the name directly, so pruning "a" leaves the backups of "a-b" alone;
    // escaping keeps a dot in the name literal.
    const QRegularExpression pattern(QStringLiteral("^%1-\\d{4}-\\d{2}-\\d{2}T\\d{2}-\\d{2}-\\d{2}\\.%2$")
                                         .arg(QRegularExpression::escape(backupShowName(name)), StationFileSuffix::SHOW));
    QDir dir(backupShowsLocation());
    const QStringList backups = dir.entryList(QDir::Files, QDir::Name).filter(pattern);
    // Oldest first: with 7 backups and 5 kept, entries 0 and 1 go; with 3 the bound is -2 and
    // nothing does.
    for (int i = 0; i < backups.size() - kept; ++i) {
        if (!dir.remove(backups.at(i)))
            Logger::STATION->warn("[{}] Fail to remove old backup {}", address(), backups.at(i).toStdString());
    }
}

// An empty result tells the caller that there is no place for the cache.
QString ShowLibrary::cacheFile() const
{
    const QString data = appDataLocation();
    if (data.isEmpty()) {
        Logger::STATION->warn("[{}] There is no app data location on your system. Show won't be saved in cache", address());
        return {};
    }
    const QString folder = data + QStringLiteral("/.show");
    if (!makeLocation(folder)) {
        Logger::STATION->warn("[{}] Fail to create cache directory {}", address(), folder.toStdString());
        return {};
    }
    return folder + QStringLiteral("/cache.") + StationFileSuffix::SHOW;
}

} // namespace tesmir
