/*
 * Keeps a pointer to the log of one uid in a list, and sets it to null while there is none. A
 * change of uid or list leads to a fresh lookup, and the signals of the list keep the result
 * current in between.
 */
#include "model/logs/LogEntryModelReference.h"

#include "common/Assign.h"

namespace tesmir {

LogEntryModelReference::LogEntryModelReference(QObject* parent)
    : QObject(parent)
{
    connect(this, &LogEntryModelReference::entryUidChanged, this, &LogEntryModelReference::updateEntryFromEntries);
}

bool LogEntryModelReference::setEntryUid(const uint& value)
{
    return common::assignAndNotify(this, _entryUid, value, &LogEntryModelReference::entryUidChanged);
}

bool LogEntryModelReference::setEntries(LogEntryModelList* value)
{
    if (_entries == value)
        return false;
    // Needs the old list in _entries, so it comes before the assignment, as connectToEntries must
    // come after it.
    disconnectFromEntries();
    _entries = value;
    connectToEntries();
    emit entriesChanged();
    return true;
}

bool LogEntryModelReference::setEntry(LogEntryModel* value)
{
    if (_entry == value)
        return false;
    _entry = value;
    emit entryChanged();
    return true;
}

void LogEntryModelReference::updateEntryFromEntries()
{
    setEntry(_entries ? _entries->getLogEntryModel(_entryUid) : nullptr);
}

void LogEntryModelReference::connectToEntries()
{
    if (!_entries)
        return;
    connect(_entries, &LogEntryModelList::logEntryInserted, this, [this](uint uid) {
        if (uid == _entryUid)
            setEntry(_entries->getLogEntryModel(uid));
    });
    connect(_entries, &LogEntryModelList::logEntryRemoved, this, [this](uint uid) {
        // No lookup is needed here. The removed log is let go at once, before its deferred
        // deletion could leave _entry dangling.
        if (uid == _entryUid)
            setEntry(nullptr);
    });
    connect(_entries, &QObject::destroyed, this, [this] { setEntries(nullptr); });
    updateEntryFromEntries();
}

void LogEntryModelReference::disconnectFromEntries()
{
    if (!_entries)
        return;
    disconnect(_entries, nullptr, this, nullptr);
    // Without this the log of the old list would stay visible when the new list is null.
    setEntry(nullptr);
}

} // namespace tesmir
