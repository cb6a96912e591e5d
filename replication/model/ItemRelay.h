#pragma once

#include <QObject>

#include <functional>

namespace netrep::model {

// Carries the property signals of one list item to its list. A list connects each item to its
// own relay rather than to itself, because finding which of many senders called a slot costs a
// walk over all of them. Lives as the item's child; main thread only.
class ItemRelay : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int signalIndex)>;

    ItemRelay(QObject* item, Handler handler);

    // The relay of `item`, or null.
    static ItemRelay* of(const QObject* item);

public slots:
    void relay();

private:
    Handler _handler;
};

} // namespace netrep::model
