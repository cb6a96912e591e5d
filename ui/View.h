#pragma once

#include <QObject>
#include <QVector>
#include <QtQml/qqml.h>

#include <bitset>

class QQuickItem;

namespace tesmir {

// `Tesmir.View`: the uids of the screen, page and area an item stands on. A value set on an item
// holds for its visual descendants that set none (pushed down at once, whether it changed or not);
// an item that sets nothing looks it up once among its QObject ancestors' attached objects, and
// reads 1 when none has one; that first lookup signals nothing. Resetting a set value inherits again. The three change signals of
// one event-loop turn make one queued `uidChanged`. GUI thread.
class View : public QObject {
    Q_OBJECT
    Q_PROPERTY(int screenUid READ screenUid WRITE setScreenUid RESET resetScreenUid NOTIFY screenUidChanged)
    Q_PROPERTY(int pageUid READ pageUid WRITE setPageUid RESET resetPageUid NOTIFY pageUidChanged)
    Q_PROPERTY(int areaUid READ areaUid WRITE setAreaUid RESET resetAreaUid NOTIFY areaUidChanged)
    Q_PROPERTY(QVector<int> uid READ uid NOTIFY uidChanged)
    QML_ATTACHED(tesmir::View)

public:
    explicit View(QObject* attachee = nullptr);

    static View* qmlAttachedProperties(QObject* attachee) { return new View(attachee); }

    int screenUid() { return read(Screen); }
    int pageUid() { return read(Page); }
    int areaUid() { return read(Area); }
    QVector<int> uid();

    void setScreenUid(int value) { write(Screen, value); }
    void setPageUid(int value) { write(Page, value); }
    void setAreaUid(int value) { write(Area, value); }
    void resetScreenUid() { reset(Screen); }
    void resetPageUid() { reset(Page); }
    void resetAreaUid() { reset(Area); }

    void propagateScreenUid(QQuickItem* item) const { propagate(Screen, item); }
    void propagatePageUid(QQuickItem* item) const { propagate(Page, item); }
    void propagateAreaUid(QQuickItem* item) const { propagate(Area, item); }

signals:
    void screenUidChanged();
    void pageUidChanged();
    void areaUidChanged();
    void uidChanged();

private:
    enum Key { Screen = 0, Page = 1, Area = 2, KEYS = 3 };

    // The attached object an object already has, none made.
    static View* existing(const QObject* object);
    int read(Key key);
    void write(Key key, int value);
    void reset(Key key);
    // The value of the nearest QObject ancestor whose attached object knows it, else 1.
    int inherited(Key key) const;
    void store(Key key, int value);
    void propagate(Key key, QQuickItem* item) const;

    std::bitset<KEYS> _explicit;
    std::bitset<KEYS> _resolved;
    int _values[KEYS] = {1, 1, 1};
};

} // namespace tesmir
