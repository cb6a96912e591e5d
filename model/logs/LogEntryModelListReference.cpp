/*
 * Resolves a pair of uids to a log in two stages. This class finds the list for the list uid in
 * the collection, and an inner LogEntryModelReference finds the log for the entry uid in that
 * list. Changes travel by signals: a new list goes down to the inner reference through
 * entriesChanged, and the log it finds comes back through entryChanged.
 */
#include "model/logs/LogEntryModelListReference.h"

#include "common/Assign.h"

namespace tesmir {

LogEntryModelListReference::LogEntryModelListReference(QObject* parent)
    : QObject(parent)
    , _entryReference(new LogEntryModelReference(this))
{
    connect(this, &LogEntryModelListReference::listUidChanged, this,
        &LogEntryModelListReference::updateEntriesFromEntriesList);
    connect(this, &LogEntryModelListReference::entryUidChanged, _entryReference, &LogEntryModelReference::setEntryUid);
    // The signal carries no argument, so the lambda reads _entries, which setEntries assigns
    // before it emits.
    connect(this, &LogEntryModelListReference::entriesChanged, _entryReference,
        [this] { _entryReference->setEntries(_entries); });
    connect(_entryReference, &LogEntryModelReference::entryChanged, this,
        [this] { setEntry(_entryReference->entry()); });
}

bool LogEntryModelListReference::setListUid(const uint& value)
{
    return common::assignAndNotify(this, _listUid, value, &LogEntryModelListReference::listUidChanged);
}

bool LogEntryModelListReference::setEntryUid(const uint& value)
{
    return common::assignAndNotify(this, _entryUid, value, &LogEntryModelListReference::entryUidChanged);
}

bool LogEntryModelListReference::setEntriesList(LogEntryModelListList* value)
{
    if (_entriesList == value)
        return false;
    // Must run while _entriesList still names the old collection. It also sets the list and the
    // log to null, so a switch between collections that both hold the uid passes through null.
    disconnectFromEntriesList();
    _entriesList = value;
    connectToEntriesList();
    emit entriesListChanged();
    return true;
}

bool LogEntryModelListReference::setEntries(LogEntryModelList* value)
{
    if (_entries == value)
        return false;
    _entries = value;
    emit entriesChanged();
    return true;
}

bool LogEntryModelListReference::setEntry(LogEntryModel* value)
{
    if (_entry == value)
        return false;
    _entry = value;
    emit entryChanged();
    return true;
}

void LogEntryModelListReference::updateEntriesFromEntriesList()
{
    setEntries(_entriesList ? _entriesList->getLogEntryModelList(_listUid) : nullptr);
}

// A removal looks the list up again: the collection drops an emptied list before it forwards the
// removal, so the list is let go exactly when it is gone.
void LogEntryModelListReference::connectToEntriesList()
{
    if (!_entriesList)
        return;
    const auto follow = [this](uint listUid) {
        if (listUid == _listUid)
            updateEntriesFromEntriesList();
    };
    // A new list is made without a signal, so the insertion of its first log is what makes the
    // reference find it.
    connect(_entriesList, &LogEntryModelListList::logEntryInserted, this, follow);
    connect(_entriesList, &LogEntryModelListList::logEntryRemoved, this, follow);
    // The QObject part of the collection still exists while destroyed is emitted, so the
    // disconnect reached from here can still use the pointer.
    connect(_entriesList, &QObject::destroyed, this, [this] { setEntriesList(nullptr); });
    updateEntriesFromEntriesList();
}

void LogEntryModelListReference::disconnectFromEntriesList()
{
    if (!_entriesList)
        return;
    // Cuts the connections from the collection to this object and leaves those of other receivers
    // alone.
    disconnect(_entriesList, nullptr, this, nullptr);
    setEntries(nullptr);
}

} // namespace tesmir
