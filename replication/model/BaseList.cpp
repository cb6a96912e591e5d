/*
 * Starts the relaying of item signals at the first dataChanged listener and writes the list's log
 * lines.
 */
#include "replication/model/BaseList.h"

#include "replication/Logger.h"

#include "common/qt/FirstListener.h"

namespace netrep::model {

BaseList::BaseList(QObject* parent)
    : QAbstractListModel(parent)
{
}

void BaseList::connectNotify(const QMetaMethod& signal)
{
    // _relaying has to be true before relayItemSignals runs, as List connects no item while it is
    // false.
    if (common::qt::firstDataChangedListener(signal, _relaying))
        relayItemSignals();
}

void BaseList::logWarn(const char* text) const
{
    Logger::MODEL_LIST->warn("[{}] {}", static_cast<const void*>(this), text);
}

void BaseList::logErr(const char* text) const
{
    Logger::MODEL_LIST->error("[{}] {}", static_cast<const void*>(this), text);
}

} // namespace netrep::model
