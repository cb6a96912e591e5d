#include "replication/model/BaseList.h"

#include "replication/Logger.h"

namespace netrep::model {

BaseList::BaseList(QObject* parent)
    : QAbstractListModel(parent)
{
}

void BaseList::connectNotify(const QMetaMethod& signal)
{
    static const QMetaMethod dataChanged = QMetaMethod::fromSignal(&QAbstractItemModel::dataChanged);
    if (_relaying || signal != dataChanged)
        return;
    _relaying = true;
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
