/*
 * Keeps logs at two levels: a list uid leads to a LogEntryModelList, and an entry uid to a log
 * inside it. Console calls find or create the list and pass the line on. The append period and
 * line limit are held here and pushed down to the lists. Signals travel the other way: a list's
 * insertions and removals are emitted again with the list uid added, and a list that has become
 * empty is dropped.
 */
#include "model/LogEntryModelListList.h"

#include "common/Assign.h"

#include <algorithm>

namespace tesmir {

LogEntryModelListList::LogEntryModelListList(QObject* parent)
    : QObject(parent)
{
    // Connected in the constructor, ahead of outside listeners. Qt calls slots in connection
    // order, so those listeners find the existing lists already updated.
    connect(this, &LogEntryModelListList::logsAppendPeriodChanged, this, [this](int period) {
        for (auto* list : qAsConst(_lists))
            list->setLogsAppendPeriod(period);
    });
    connect(this, &LogEntryModelListList::maxLogCountChanged, this, [this](uint limit) {
        for (auto* list : qAsConst(_lists))
            list->setMaxLogCount(limit);
    });
}

bool LogEntryModelListList::setLogsAppendPeriod(const int& value)
{
    // The clamp comes before the assignment, so a request for -5 is stored and passed on as 0.
    return common::assignAndNotify(
        this, _logsAppendPeriod, std::max(value, 0), &LogEntryModelListList::logsAppendPeriodChanged);
}

bool LogEntryModelListList::setMaxLogCount(const uint& value)
{
    return common::assignAndNotify(this, _maxLogCount, value, &LogEntryModelListList::maxLogCountChanged);
}

LogEntryModelList* LogEntryModelListList::getLogEntryModelList(uint listUid) const
{
    // value() does not insert, so looking up an unknown uid leaves the hash unchanged.
    return _lists.value(listUid, nullptr);
}

LogEntryModel* LogEntryModelListList::getLogEntryModel(uint listUid, uint entryUid) const
{
    const auto* list = getLogEntryModelList(listUid);
    return list ? list->getLogEntryModel(entryUid) : nullptr;
}

LogEntryModelList* LogEntryModelListList::getOrCreateLogEntryModelList(uint listUid)
{
    if (auto* list = getLogEntryModelList(listUid))
        return list;
    auto* list = new LogEntryModelList(this);
    // The change signals reach only lists already in the hash, so a new list must copy the current
    // settings itself, before its first line arrives.
    list->setMaxLogCount(_maxLogCount);
    list->setLogsAppendPeriod(_logsAppendPeriod);
    _lists.insert(listUid, list);
    // The list does not know its own uid, so the lambda captures it. The connection must exist
    // before the list is returned, or the signal for its first entry would be lost.
    connect(list, &LogEntryModelList::logEntryInserted, this,
        [this, listUid](uint entryUid) { emit logEntryInserted(listUid, entryUid); });
    connect(list, &LogEntryModelList::logEntryRemoved, this, [this, listUid](uint entryUid) {
        // Dropping the list comes first, so a listener told of the last entry's removal no longer
        // finds the list here.
        onLogEntryListRemoved(listUid);
        emit logEntryRemoved(listUid, entryUid);
    });
    return list;
}

void LogEntryModelListList::onLogEntryListRemoved(uint listUid)
{
    auto* list = getLogEntryModelList(listUid);
    // When a list with three entries is cleared, this runs three times. The first call drops the
    // list; the later ones find null, or a new list that already has entries, and leave it alone.
    if (!list || !list->empty())
        return;
    _lists.remove(listUid);
    // This runs inside a signal of that very list, so an immediate delete would destroy the sender
    // while it is still emitting.
    list->deleteLater();
}

// In this and the next three methods, the first line for an unknown list uid creates the list.
void LogEntryModelListList::consoleDebug(uint listUid, uint entryUid, const QString& msg, const QString& category)
{
    getOrCreateLogEntryModelList(listUid)->consoleDebug(entryUid, msg, category);
}

void LogEntryModelListList::consoleLog(uint listUid, uint entryUid, const QString& msg, const QString& category)
{
    getOrCreateLogEntryModelList(listUid)->consoleLog(entryUid, msg, category);
}

void LogEntryModelListList::consoleWarn(uint listUid, uint entryUid, const QString& msg, const QString& category)
{
    getOrCreateLogEntryModelList(listUid)->consoleWarn(entryUid, msg, category);
}

void LogEntryModelListList::consoleError(uint listUid, uint entryUid, const QString& msg, const QString& category)
{
    getOrCreateLogEntryModelList(listUid)->consoleError(entryUid, msg, category);
}

void LogEntryModelListList::consoleClear(uint listUid, uint entryUid)
{
    getOrCreateLogEntryModelList(listUid)->consoleClear(entryUid);
}

void LogEntryModelListList::clear()
{
    // Clearing a list leads back to onLogEntryListRemoved(), which removes it from _lists, so the
    // loop needs its own copy. The copied pointers stay valid because deletion waits for the event
    // loop.
    const auto lists = _lists;
    for (auto* list : lists)
        list->clear();
}

} // namespace tesmir
