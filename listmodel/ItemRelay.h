#pragma once

#include <QObject>

class QMetaMethod;

namespace ivra {

class IvraBase;

// Hears the notify signals of one item of a list model and tells the model the item's row and
// the signal. Each item has its own relay because Qt finds the signal behind a slot call by
// walking the receiver's senders: a receiver shared by every item would make each change cost
// time in proportion to the list.
class ItemRelay : public QObject {
    Q_OBJECT

public:
    explicit ItemRelay(IvraBase* model);

    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }

    // Connects a notify signal of the item to this relay, once however often it is asked.
    void watch(QObject* item, const QMetaMethod& signal);

private slots:
    void onNotify();

private:
    IvraBase* m_model;
    int m_row = -1;
};

} // namespace ivra
