#pragma once

#include "model/logs/LogEntryModelList.h"

#include <QObject>

namespace tesmir {

// The log that a LogEntryModelList holds for `entryUid`, followed as it is made and removed.
// Main thread only.
class LogEntryModelReference : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint entryUid READ entryUid WRITE setEntryUid RESET resetEntryUid NOTIFY entryUidChanged)
    Q_PROPERTY(tesmir::LogEntryModelList* entries READ entries WRITE setEntries RESET resetEntries NOTIFY entriesChanged)
    Q_PROPERTY(QObject* entry READ entryObject NOTIFY entryChanged)

public:
    explicit LogEntryModelReference(QObject* parent = nullptr);

    uint entryUid() const { return _entryUid; }
    LogEntryModelList* entries() const { return _entries; }
    LogEntryModel* entry() const { return _entry; }
    QObject* entryObject() const { return _entry; }
    void resetEntryUid() { setEntryUid(0); }
    void resetEntries() { setEntries(nullptr); }

    virtual bool setEntryUid(const uint& value);
    // Not owned; a list deleted elsewhere is let go.
    virtual bool setEntries(tesmir::LogEntryModelList* value);
    virtual bool setEntry(tesmir::LogEntryModel* value);

public slots:
    void updateEntryFromEntries();

signals:
    void entryUidChanged(uint entryUid);
    void entriesChanged();
    void entryChanged();

private:
    void connectToEntries();
    void disconnectFromEntries();

    uint _entryUid = 0;
    LogEntryModelList* _entries = nullptr;
    LogEntryModel* _entry = nullptr;
};

} // namespace tesmir
