#pragma once

#include "model/LogEntryModel.h"

#include <QHash>
#include <QObject>

namespace tesmir {

// One log per entry uid (a debug action's or a module's console), made by the first line written
// for that uid; every log takes the list's append period and line limit. Main thread only.
class LogEntryModelList : public QObject {
    Q_OBJECT
    Q_PROPERTY(int logsAppendPeriod READ logsAppendPeriod WRITE setLogsAppendPeriod RESET resetLogsAppendPeriod NOTIFY
            logsAppendPeriodChanged)
    Q_PROPERTY(uint maxLogCount READ maxLogCount WRITE setMaxLogCount RESET resetMaxLogCount NOTIFY maxLogCountChanged)

public:
    explicit LogEntryModelList(QObject* parent = nullptr);

    int logsAppendPeriod() const { return _logsAppendPeriod; }
    uint maxLogCount() const { return _maxLogCount; }
    virtual bool setLogsAppendPeriod(const int& value);
    virtual bool setMaxLogCount(const uint& value);
    void resetLogsAppendPeriod() { setLogsAppendPeriod(LogEntryModel::DEFAULT_LOGS_APPEND_PERIOD); }
    void resetMaxLogCount() { setMaxLogCount(LogEntryModel::DEFAULT_MAX_LOG_COUNT); }

    Q_INVOKABLE tesmir::LogEntryModel* getLogEntryModel(uint uid) const;
    LogEntryModel* getOrCreateLogEntryModel(uint uid);
    int count() const { return _models.size(); }
    bool empty() const { return _models.isEmpty(); }

public slots:
    void consoleDebug(uint uid, const QString& msg, const QString& category = QString());
    void consoleLog(uint uid, const QString& msg, const QString& category = QString());
    void consoleWarn(uint uid, const QString& msg, const QString& category = QString());
    void consoleError(uint uid, const QString& msg, const QString& category = QString());
    // Removes the log of `uid`, deleted once control returns to the event loop.
    void consoleClear(uint uid);
    // Removes every log; listeners of the removals already find the list empty.
    void clear();

signals:
    void logEntryInserted(uint uid);
    void logEntryRemoved(uint uid);
    void logsAppendPeriodChanged(int logsAppendPeriod);
    void maxLogCountChanged(uint maxLogCount);

private:
    int _logsAppendPeriod = LogEntryModel::DEFAULT_LOGS_APPEND_PERIOD;
    uint _maxLogCount = LogEntryModel::DEFAULT_MAX_LOG_COUNT;
    QHash<uint, LogEntryModel*> _models;
};

} // namespace tesmir
