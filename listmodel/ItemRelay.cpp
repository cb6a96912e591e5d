#include "listmodel/ItemRelay.h"

#include "listmodel/IvraBase.h"

#include <QMetaObject>

namespace ivra {

ItemRelay::ItemRelay(IvraBase* model)
    : m_model(model)
{
}

void ItemRelay::watch(QObject* item)
{
    // Qt's signal index -1: all signals of the sender. The slot takes no argument, so every
    // signal fits it.
    static const int slot = staticMetaObject.indexOfSlot("onNotify()");
    QMetaObject::connect(item, -1, this, slot, Qt::UniqueConnection);
}

void ItemRelay::onNotify()
{
    m_model->onItemPropertyChanged(m_row, senderSignalIndex());
}

} // namespace ivra
