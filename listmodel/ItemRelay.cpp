#include "listmodel/ItemRelay.h"

#include "listmodel/IvraBase.h"

#include <QMetaMethod>

namespace ivra {

ItemRelay::ItemRelay(IvraBase* model)
    : m_model(model)
{
}

void ItemRelay::watch(QObject* item, const QMetaMethod& signal)
{
    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("onNotify()"));
    QObject::connect(item, signal, this, slot, Qt::UniqueConnection);
}

void ItemRelay::onNotify()
{
    m_model->onItemPropertyChanged(m_row, senderSignalIndex());
}

} // namespace ivra
