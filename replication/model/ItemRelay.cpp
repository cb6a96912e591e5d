/*
 * Hands one item's signals, as indexes, to a handler.
 */
#include "replication/model/ItemRelay.h"

namespace netrep::model {

ItemRelay::ItemRelay(QObject* item, Handler handler)
    : QObject(item)
    , _handler(std::move(handler))
{
}

ItemRelay* ItemRelay::of(const QObject* item)
{
    return item->findChild<ItemRelay*>(QString(), Qt::FindDirectChildrenOnly);
}

void ItemRelay::relay()
{
    // A direct call, with no signal behind it, passes -1.
    _handler(senderSignalIndex());
}

} // namespace netrep::model
