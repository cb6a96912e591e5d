/*
 * Routes console lines to one LogEntryModelList per list uid. The console methods reach their list
 * through getOrCreateLogEntryModelList, which makes it on first use and wires its two signals so
 * that they go out again with the list uid in front. The plain lookups create nothing and answer
 * null for an unknown uid.
 */
#include "model/logs/LogEntryModelListList.h"

namespace tesmir {

LogEntryModelListList::LogEntryModelListList(QObject* parent)
    : AbstractLogEntryCollection(parent)
{
    handDownTo(_lists);
}

LogEntryModelList* LogEntryModelListList::getLogEntryModelList(uint listUid) const
{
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
    auto* list = configured(new LogEntryModelList(this));
    // The list is in the hash before it can emit, so a slot of the forwarded logEntryInserted
    // already finds it by its uid.
    _lists.insert(listUid, list);
    connect(list, &LogEntryModelList::logEntryInserted, this,
        [this, listUid](uint entryUid) { emit logEntryInserted(listUid, entryUid); });
    connect(list, &LogEntryModelList::logEntryRemoved, this, [this, listUid](uint entryUid) {
        // An emptied list leaves the hash before the signal goes on. LogEntryModelListReference
        // looks the list up again in its slot and must get null there, not a list about to be
        // deleted.
        onLogEntryListRemoved(listUid);
        emit logEntryRemoved(listUid, entryUid);
    });
    return list;
}

void LogEntryModelListList::onLogEntryListRemoved(uint listUid)
{
    auto* list = getLogEntryModelList(listUid);
    if (!list || !list->empty())
        return;
    _lists.remove(listUid);
    // This runs inside a signal of the list itself, so deleting it at once would destroy the
    // sender while its own code is still on the stack.
    list->deleteLater();
}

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
    // Clearing under an unknown list uid leaves an empty list behind: no log is removed, so
    // nothing triggers the drop.
    getOrCreateLogEntryModelList(listUid)->consoleClear(entryUid);
}

void LogEntryModelListList::clear()
{
    // Clearing a list removes it from _lists through onLogEntryListRemoved, which would invalidate
    // an iteration over the member. The pointers in the copy stay valid because the lists are
    // deleted later.
    const auto lists = _lists;
    for (auto* list : lists)
        list->clear();
}

} // namespace tesmir
