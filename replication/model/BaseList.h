#pragma once

#include <QAbstractListModel>
#include <QJSValue>
#include <QMetaMethod>
#include <QObject>
#include <QVariant>

#include <cstdint>

namespace netrep::model {

class Object;

// What QML sees of every replicated list: a list model with one row per item, its counts, its
// editing slots taking one JavaScript object, and a signal for each insertion, removal, move and
// swap. The template list implements it; lines go to "net.rep.model.list" with the list's address.
class BaseList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QVariant path READ getVariantPathFromRoot)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int length READ count NOTIFY countChanged)
    Q_PROPERTY(int size READ count NOTIFY countChanged)

public:
    explicit BaseList(QObject* parent = nullptr);

    virtual QVariant getVariantPathFromRoot() const = 0;
    virtual int count() const = 0;
    virtual int size() const = 0;
    virtual int length() const = 0;
    // What a new item's uid is chosen from: the lowest uid from `from` up that no item holds and
    // the list takes (0 when there is none), and the largest uid an item holds (0 for an empty
    // list).
    virtual std::uint32_t freeUidFrom(std::uint32_t from) const = 0;
    virtual std::uint32_t largestUid() const = 0;

    void logWarn(const char* text) const;
    void logErr(const char* text) const;

public slots:
    virtual QObject* get(const QJSValue& localId) const = 0;
    virtual QObject* getAtModelId(const QJSValue& modelId) const = 0;
    virtual int getModelId(const QJSValue& object) = 0;
    virtual QObject* append(const QJSValue& parameters) = 0;
    QObject* append() { return append(QJSValue()); }
    virtual QObject* insert(const QJSValue& parameters) = 0;
    virtual bool move(const QJSValue& parameters) = 0;
    virtual bool swap(const QJSValue& parameters) = 0;
    virtual bool erase(const QJSValue& parameters) = 0;
    virtual bool clear(const QJSValue& parameters) = 0;
    bool clear() { return clear(QJSValue()); }
    virtual bool jsonRead(const QJSValue& json) = 0;
    virtual QString jsonWrite() const = 0;

signals:
    void countChanged();
    void objectInserted(QObject* object);
    void objectMoved(QObject* object, uint from);
    void objectSwapped(QObject* object1, QObject* object2);
    void objectRemoved(QObject* object, uint uid);

protected:
    friend class Object;

    // Every signal of a shown item, by its index in the item's meta-object.
    virtual void onItemSignal(Object* item, int signalIndex) = 0;

    // The items' signals reach the list only once something listens to its dataChanged: until
    // then no item needs a connection, and filling a list nobody shows costs none.
    bool relaysItemSignals() const { return _relaying; }
    // Connects every item the list holds; called once, when the first listener comes.
    virtual void relayItemSignals() = 0;
    void connectNotify(const QMetaMethod& signal) override;

private:
    bool _relaying = false;
};

} // namespace netrep::model
