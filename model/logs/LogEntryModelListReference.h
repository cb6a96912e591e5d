/*
 * Declares a reference that is set by two uids and a collection and read through the resulting
 * list and log. The uids and the collection are inputs with a public reset, while the list and the
 * log are results that QML or other property users can only read. Each result has its own change
 * signal, and null means that nothing is there at present.
 */
#pragma once

#include "model/logs/LogEntryModelListList.h"
#include "model/logs/LogEntryModelReference.h"

#include <QObject>

namespace tesmir {

// The log of `entryUid` inside the list that a LogEntryModelListList holds for `listUid`, both
// followed as they are made and removed. Main thread only.
class LogEntryModelListReference : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint listUid READ listUid WRITE setListUid RESET resetListUid NOTIFY listUidChanged)
    Q_PROPERTY(uint entryUid READ entryUid WRITE setEntryUid RESET resetEntryUid NOTIFY entryUidChanged)
    Q_PROPERTY(tesmir::LogEntryModelListList* entriesList READ entriesList WRITE setEntriesList RESET resetEntriesList
            NOTIFY entriesListChanged)
    Q_PROPERTY(QObject* entries READ entriesObject NOTIFY entriesChanged)
    Q_PROPERTY(QObject* entry READ entryObject NOTIFY entryChanged)

public:
    explicit LogEntryModelListReference(QObject* parent = nullptr);

    uint listUid() const { return _listUid; }
    uint entryUid() const { return _entryUid; }
    LogEntryModelListList* entriesList() const { return _entriesList; }
    LogEntryModelList* entries() const { return _entries; }
    LogEntryModel* entry() const { return _entry; }
    QObject* entriesObject() const { return _entries; }
    QObject* entryObject() const { return _entry; }
    void resetListUid() { setListUid(0); }
    void resetEntryUid() { setEntryUid(0); }
    void resetEntriesList() { setEntriesList(nullptr); }

    // The setters return whether the value changed. Setting the same collection, list or log again
    // returns false and emits nothing.
    virtual bool setListUid(const uint& value);
    virtual bool setEntryUid(const uint& value);
    // Not owned; a collection deleted elsewhere is let go.
    virtual bool setEntriesList(tesmir::LogEntryModelListList* value);
    // This and setEntry are called by the reference itself to store what it found. A value put in
    // from outside lasts only until the next update replaces it.
    virtual bool setEntries(tesmir::LogEntryModelList* value);
    virtual bool setEntry(tesmir::LogEntryModel* value);

public slots:
    // Looks the list up anew from the current collection and list uid. Repeating it is harmless,
    // as an unchanged result emits nothing.
    void updateEntriesFromEntriesList();

signals:
    void listUidChanged(uint listUid);
    void entryUidChanged(uint entryUid);
    void entriesListChanged();
    void entriesChanged();
    void entryChanged();

private:
    void connectToEntriesList();
    // Expects the old collection still in _entriesList, so it is called before the assignment, and
    // connectToEntriesList after it.
    void disconnectFromEntriesList();

    // The uid 0 is also what the resets restore. It is looked up like any other uid.
    uint _listUid = 0;
    uint _entryUid = 0;
    LogEntryModelListList* _entriesList = nullptr;
    LogEntryModelList* _entries = nullptr;
    LogEntryModel* _entry = nullptr;
    // Child of this object. It watches _entries for _entryUid, and its result is copied into
    // _entry.
    LogEntryModelReference* _entryReference = nullptr;
};

} // namespace tesmir
