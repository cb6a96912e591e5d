#pragma once

#include "model/LogEntryModelList.h"

#include <QHash>
#include <QObject>

namespace tesmir {

// One LogEntryModelList per list uid (the consoles of the actions of one action group). A list
// goes once its last log is removed; removals and insertions are forwarded with both uids.
// Main thread only.
class LogEntryModelListList : public QObject {
    Q_OBJECT
    Q_PROPERTY(int logsAppendPeriod READ logsAppendPeriod WRITE setLogsAppendPeriod RESET resetLogsAppendPeriod NOTIFY
            logsAppendPeriodChanged)
    Q_PROPERTY(uint maxLogCount READ maxLogCount WRITE setMaxLogCount RESET resetMaxLogCount NOTIFY maxLogCountChanged)

public:
    explicit LogEntryModelListList(QObject* parent = nullptr);

    int logsAppendPeriod() const { return _logsAppendPeriod; }
    uint maxLogCount() const { return _maxLogCount; }
    virtual bool setLogsAppendPeriod(const int& value);
    virtual bool setMaxLogCount(const uint& value);
    void resetLogsAppendPeriod() { setLogsAppendPeriod(LogEntryModel::DEFAULT_LOGS_APPEND_PERIOD); }
    void resetMaxLogCount() { setMaxLogCount(LogEntryModel::DEFAULT_MAX_LOG_COUNT); }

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
    void logsAppendPeriodChanged(int logsAppendPeriod);
    void maxLogCountChanged(uint maxLogCount);

private:
    int _logsAppendPeriod = LogEntryModel::DEFAULT_LOGS_APPEND_PERIOD;
    uint _maxLogCount = LogEntryModel::DEFAULT_MAX_LOG_COUNT;
    QHash<uint, LogEntryModelList*> _lists;
};

} // namespace tesmir
