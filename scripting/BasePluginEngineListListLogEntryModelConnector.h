#pragma once

#include <QObject>
#include <QString>

namespace tesmir {

class LogEntryModelListList;

// Feeds an engine's per-item console lines, keyed by list and entry, into the collection of
// per-list collections of log models.
class BasePluginEngineListListLogEntryModelConnector : public QObject {
    Q_OBJECT

public:
    explicit BasePluginEngineListListLogEntryModelConnector(QObject* parent = nullptr);

    LogEntryModelListList* entries() const { return _entries; }

public slots:
    void consoleDebug(uint listUid, uint entryUid, const QString& msg);
    void consoleLog(uint listUid, uint entryUid, const QString& msg);
    void consoleWarn(uint listUid, uint entryUid, const QString& msg);
    void consoleError(uint listUid, uint entryUid, const QString& msg);
    void consoleClear(uint listUid, uint entryUid);

protected:
    LogEntryModelListList* _entries = nullptr;
};

} // namespace tesmir
