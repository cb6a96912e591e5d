#pragma once

#include <QObject>

namespace ivra {

class IvraBase;

// Hears the signals of one item of a list model and tells the model the item's row and the
// signal, which the model looks up among the notify signals it shows. Each item has its own relay
// because Qt finds the signal behind a slot call by walking the receiver's senders: a receiver
// shared by every item would make each change cost time in proportion to the list.
class ItemRelay : public QObject {
    Q_OBJECT

public:
    explicit ItemRelay(IvraBase* model);

    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }

    // Connects every signal of the item to this relay through one connection (each is a heap
    // block, and a shown list connects every item it takes), once however often it is asked.
    void watch(QObject* item);

private slots:
    void onNotify();

private:
    IvraBase* m_model;
    int m_row = -1;
};

} // namespace ivra
