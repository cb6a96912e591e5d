#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QJSValue>
#include <QQmlListProperty>

namespace ivra {

// The QML face of every object list model: what QML reads, searches and edits, declared once
// here because moc cannot see into the class template `Ivra<T>` that implements it. Objects
// declared inside a list model in a QML document land in `defaultChildren`.
class IvraBase : public QAbstractListModel {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "defaultChildren")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int length READ length NOTIFY countChanged)
    Q_PROPERTY(int size READ size NOTIFY countChanged)
    Q_PROPERTY(QQmlListProperty<QObject> defaultChildren READ defaultChildren)

public:
    explicit IvraBase(QObject* parent = nullptr);

    QQmlListProperty<QObject> defaultChildren();

    virtual void appendDefaultChild(QObject* object) = 0;
    virtual int defaultChildrenCount() const = 0;
    virtual QObject* defaultChild(int index) const = 0;
    virtual void clearDefaultChildren() = 0;
    virtual void replaceDefaultChild(int index, QObject* object) = 0;
    virtual void removeLastChild() = 0;

public slots:
    virtual int count() const = 0;
    int size() const { return count(); }
    int length() const { return size(); }
    bool empty() const { return count() == 0; }

    virtual QObject* get(QJSValue index) const = 0;
    virtual int indexOf(QJSValue object) const = 0;
    virtual bool contains(QJSValue object) const = 0;
    virtual int roleForName(const QByteArray& name) const = 0;

    virtual void append(QJSValue object) = 0;
    virtual void prepend(QJSValue item) = 0;
    virtual void insert(int index, QJSValue item) = 0;
    virtual void remove(QJSValue value) = 0;
    virtual void clear() = 0;

    virtual void move(int index, int to) = 0;
    virtual void moveDown(int index) = 0;
    virtual void moveUp(int index) = 0;
    void moveNext(int index) { moveDown(index); }
    void movePrevious(int index) { moveUp(index); }

signals:
    void countChanged(int count);
    void objectInserted(QObject* object, int index);
    void objectRemoved(QObject* object, int index);
    void objectMoved(QObject* object, int from, int to);

protected:
    // A listed item at `row` emitted its notify signal of method index `notifySignal`.
    virtual void onItemPropertyChanged(int row, int notifySignal) = 0;

    // The items' notify signals are connected only once something listens to dataChanged,
    // which is all they lead to: until then filling a list costs no connection per item.
    bool relaysItemSignals() const { return m_relaying; }
    // Connects every item the list holds; called once, when the first listener comes.
    virtual void relayItemSignals() = 0;
    void connectNotify(const QMetaMethod& signal) override;

private:
    friend class ItemRelay;

    static void appendDefaultChild(QQmlListProperty<QObject>* list, QObject* object);
    static int defaultChildrenCount(QQmlListProperty<QObject>* list);
    static QObject* defaultChild(QQmlListProperty<QObject>* list, int index);
    static void clearDefaultChildren(QQmlListProperty<QObject>* list);
    static void replaceDefaultChild(QQmlListProperty<QObject>* list, int index, QObject* object);
    static void removeLastChild(QQmlListProperty<QObject>* list);

    bool m_relaying = false;
};

} // namespace ivra
