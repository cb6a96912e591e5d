#pragma once

#include <QObject>
#include <QString>

namespace tesmir {

class LogEntryModelList;

// Feeds an engine's per-item console lines into the collection of per-item log models.
class BasePluginEngineListLogEntryModelConnector : public QObject {
    Q_OBJECT

public:
    explicit BasePluginEngineListLogEntryModelConnector(QObject* parent = nullptr);

    LogEntryModelList* entries() const { return _entries; }

public slots:
    void consoleDebug(uint entryUid, const QString& msg);
    void consoleLog(uint entryUid, const QString& msg);
    void consoleWarn(uint entryUid, const QString& msg);
    void consoleError(uint entryUid, const QString& msg);
    void consoleClear(uint entryUid);

protected:
    LogEntryModelList* _entries = nullptr;
};

} // namespace tesmir
