#pragma once

#include <QFileInfo>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>

namespace tesmir {

class ShowFileInfoList;

// The station's shows on this machine, in folders of the application data location that are
// their owner's alone: the internal shows ("shows", named by the operator, listed in `list`),
// the backups ("backup", the newest of each show kept) and the cache (".show"). Names from
// outside never lead a path out of its folder. Main thread, except the scan of the shows
// folder, which runs on the global thread pool.
class ShowLibrary : public QObject {
    Q_OBJECT

public:
    static constexpr int DEFAULT_BACKUPS_KEPT = 50;
    static constexpr int MAX_SHOW_NAME_LENGTH = 200;
    static constexpr const char* BACKUPS_KEPT_KEY = "station/backupsKept";

    explicit ShowLibrary(QObject* parent = nullptr);
    // Waits for a running scan.
    ~ShowLibrary() override;

    static QString internalShowsLocation();
    static QString backupShowsLocation();
    static QString internalShowPath(const QString& name);
    // A new backup of the show of that name, stamped with the current date and time.
    static QString backupShowPath(const QString& name);
    // The current date and time as "yyyy-MM-ddThh-mm-ss".
    static QString defaultShowName();
    // A name the show dialogs accept: 1 to 200 of [0-9a-zA-Z -_.], neither "." nor "..".
    static bool isSafeShowName(const QString& name);
    // The name with every character outside the dialog rule replaced by "_" (never empty).
    static QString backupShowName(const QString& name);
    // True when `path`, once links are resolved, names an entry of the internal shows folder.
    static bool liesInInternalShows(const QString& path);
    // The folder and its missing parents, for the owner alone.
    static bool makeLocation(const QString& path);

    // False, with the refusal logged, for a name the dialogs do not accept.
    bool acceptsName(const QString& name, const char* operation) const;

    ShowFileInfoList* list() const { return _list; }
    bool fetching() const { return _fetching; }
    bool setFetching(bool fetching);
    // Scans the internal shows folder on the global thread pool; nothing while a scan runs.
    void fetch();
    void fetchBlocking();
    void remove(const QString& name);
    // The oldest backups of that show beyond the kept count (setting "station/backupsKept") go.
    void pruneBackups(const QString& name) const;
    // The cache file, its folder made; empty when there is no place for it.
    QString cacheFile() const;

signals:
    void fetchingChanged(bool fetching);

private:
    const void* address() const { return this; }
    static QList<QFileInfo> scan(const QString& folder);
    void update(const QList<QFileInfo>& entries);

    ShowFileInfoList* _list;
    bool _fetching = false;
    QFutureWatcher<QList<QFileInfo>> _scanWatcher;
};

} // namespace tesmir
