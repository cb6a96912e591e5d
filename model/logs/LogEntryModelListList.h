#pragma once

#include "model/logs/LogEntryModelList.h"

#include <QHash>

namespace tesmir {

// One LogEntryModelList per list uid (the consoles of the actions of one action group). A list
// goes once its last log is removed; removals and insertions are forwarded with both uids.
// Main thread only.
class LogEntryModelListList : public AbstractLogEntryCollection {
    Q_OBJECT

public:
    explicit LogEntryModelListList(QObject* parent = nullptr);

    Q_INVOKABLE tesmir::LogEntryModelList* getLogEntryModelList(uint listUid) const;
    Q_INVOKABLE tesmir::LogEntryModel* getLogEntryModel(uint listUid, uint entryUid) const;
    // A new list is made silently; its first log announces itself.
    LogEntryModelList* getOrCreateLogEntryModelList(uint listUid);
    // Drops the list of `listUid` when it holds no log any more.
    void onLogEntryListRemoved(uint listUid);

public slots:
    void consoleDebug(uint listUid, uint entryUid, const QString& msg, const QString& category = QString());
    void consoleLog(uint listUid, uint entryUid, const QString& msg, const QString& category = QString());
    void consoleWarn(uint listUid, uint entryUid, const QString& msg, const QString& category = QString());
    void consoleError(uint listUid, uint entryUid, const QString& msg, const QString& category = QString());
    void consoleClear(uint listUid, uint entryUid);
    void clear();

signals:
    void logEntryInserted(uint listUid, uint entryUid);
    void logEntryRemoved(uint listUid, uint entryUid);

private:
    QHash<uint, LogEntryModelList*> _lists;
};

} // namespace tesmir
