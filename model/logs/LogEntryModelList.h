#pragma once

#include "model/logs/AbstractLogEntryCollection.h"

#include <QHash>

namespace tesmir {

// One log per entry uid (a debug action's or a module's console), made by the first line written
// for that uid; every log takes the list's append period and line limit. Main thread only.
class LogEntryModelList : public AbstractLogEntryCollection {
    Q_OBJECT

public:
    explicit LogEntryModelList(QObject* parent = nullptr);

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

private:
    QHash<uint, LogEntryModel*> _models;
};

} // namespace tesmir
