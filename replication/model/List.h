#pragma once

#include "replication/model/BaseList.h"
#include "replication/model/Object.h"
#include "replication/model/QmlPath.h"
#include "replication/obj/ObjectList.h"

#include "common/qt/PropertyReader.h"
#include "common/qt/RoleTable.h"

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QModelIndex>
#include <QSet>
#include <QVector>

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace netrep::model {

// The replicated list of T as a Qt list model: one row per item in ascending local uid, role
// 256 "qtObject" for the item, role 257 + i for property i of T (inherited ones counted), role 0
// "display" when a display property is named. Items are the list's QObject children and leave
// through deleteLater, so that receivers of objectRemoved can still read them. A change emits,
// in order: the row bracket with countChanged inside it, the observers, then the list's signal.
// Each concrete list of the program derives from it with its own Q_OBJECT. Main thread only,
// like the tree.
template <class T>
class List : public BaseList, public obj::ObjectList<T> {
    static_assert(std::is_base_of_v<model::Object, T>, "list items are replicated QML objects");

public:
    using ObjList = obj::ObjectList<T>;
    using ObjList::append;
    using ObjList::insert;
    using model::BaseList::clear;
    // The text forms of the object side stay callable beside the QML ones.
    using obj::ObjectNode::jsonRead;
    using obj::ObjectNode::jsonWrite;

    explicit List(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {});
    ~List() override;

    static const QModelIndex& emptyModelIndex();

    // Model
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override { return _roles; }

    // BaseList
    QVariant getVariantPathFromRoot() const override;
    int count() const override { return ObjList::count(); }
    int size() const override { return ObjList::count(); }
    int length() const override { return ObjList::count(); }
    std::uint32_t freeUidFrom(std::uint32_t from) const override { return ObjList::freeUidFrom(from).value_or(0); }
    std::uint32_t largestUid() const override { return ObjList::largestUid(); }
    QObject* get(const QJSValue& localId) const override;
    QObject* getAtModelId(const QJSValue& modelId) const override;
    int getModelId(const QJSValue& object) override;
    QObject* append(const QJSValue& parameters) override;
    QObject* insert(const QJSValue& parameters) override;
    bool move(const QJSValue& parameters) override;
    bool swap(const QJSValue& parameters) override;
    bool erase(const QJSValue& parameters) override;
    bool clear(const QJSValue& parameters) override;
    bool jsonRead(const QJSValue& json) override;
    QString jsonWrite() const override;

    // Object side
    std::string replicatedObjectName() const override { return objectName().toStdString(); }
    void notifyObserverObjectsRegistered(obj::ObjectNode* child) override;
    void notifyObserverObjectsUnRegistered(obj::ObjectNode* child, std::uint32_t formerUid) override;
    void notifyObserverObjectsSwapped(obj::ObjectNode* child1, obj::ObjectNode* child2) override;
    void notifyObserverObjectMoved(obj::ObjectNode* child, std::uint32_t formerUid) override;
    T* newObject(std::uint32_t uid) override;
    void destroyObject(T* item) override;
    bool setModelCount(std::uint64_t count) override;

    // Typed listeners for the program's code; an empty function connects nothing.
    QMetaObject::Connection onInserted(const QObject* context, std::function<void(T*)> function);
    QMetaObject::Connection onRemoved(const QObject* context, std::function<void(T*, std::uint32_t)> function);
    QMetaObject::Connection onMoved(const QObject* context, std::function<void(T*, std::uint32_t)> function);
    QMetaObject::Connection onSwapped(const QObject* context, std::function<void(T*, T*)> function);

    // Uids read from QML; 0 when the value gives none.
    std::uint32_t getLocalUidFromJs(const QJSValue& value) const;
    std::uint32_t getFromFromJs(const QJSValue& parameters) const { return uidProperty(parameters, "from"); }
    std::uint32_t getToFromJs(const QJSValue& parameters) const { return uidProperty(parameters, "to"); }
    std::uint32_t getId1FromJs(const QJSValue& parameters) const { return uidProperty(parameters, "id1"); }
    std::uint32_t getId2FromJs(const QJSValue& parameters) const { return uidProperty(parameters, "id2"); }
    // The compact JSON text of the parameters' "object", or an empty text.
    std::string getJsonObjectFromParameters(const QJSValue& parameters) const;
    std::string toStdString(const QJSValue& value) const;

protected:
    void onItemSignal(model::Object* item, int signalIndex) override;
    void relayItemSignals() override;

    void connectToInsertedObject(T* item) override;
    void disconnectFromRemovedObject(T* item) override;
    void beginInsertInModel(int row, int count) override;
    void endInsertInModel() override { endInsertRows(); }
    void beginRemoveFromModel(int row, int count) override;
    void endRemoveFromModel() override { endRemoveRows(); }
    void beginSwapModel(int row1, int row2) override { _swappedRows = {row1, row2}; }
    void endSwapModel() override;
    void beginMoveModel(int from, int to) override;
    void endMoveModel() override { endMoveRows(); }
    void repaintInModel(int row) override;

private:
    // What QMetaObject::connect takes for "all signals of the sender".
    static constexpr int ANY_SIGNAL = -1;

    // A number QML gives as a uid: an integer from 1 to 2147483646, never wrapped; else 0.
    static std::uint32_t validUid(double number);

    void buildRoles(const QList<QByteArray>& exposedRoles);
    QVariant readProperty(T* item, int property, int role) const;
    std::uint32_t uidProperty(const QJSValue& parameters, const char* name) const;
    static QObject* qtObject(T* item) { return item; }
    static T* typed(QObject* object) { return static_cast<T*>(T::staticMetaObject.cast(object)); }
    static bool isSubclassItem(const T* item) { return item->metaObject() != &T::staticMetaObject; }

    QByteArray _displayRoleName;
    // The property index of the display role in T, or -1.
    int _displayProperty = -1;
    QMetaObject _itemMetaObject;
    QHash<int, QByteArray> _roles;
    common::qt::PropertyReader<T> _reader;
    // Whether property i of T has its role in the role table.
    QVector<bool> _exposed;
    QHash<int, int> _notifySignalRoles;
    // What `dataChanged` names for each notify signal, built once: no vector per signal.
    QHash<int, QVector<int>> _changedRolesBySignal;
    std::pair<int, int> _swappedRows{-1, -1};
    // Items of a class derived from T among the rows.
    int _subclassItems = 0;
    // Set while the list goes: its items then go with its QObject children.
    bool _tearingDown = false;
};

template <class T>
List<T>::List(QObject* parent, const QList<QByteArray>& exposedRoles, const QByteArray& displayRoleName)
    : model::BaseList(parent)
    , _displayRoleName(displayRoleName)
    , _itemMetaObject(T::staticMetaObject)
{
    buildRoles(exposedRoles);
}

// Everyone but the list itself still sees each item leave, lowest uid first, while the list is
// whole; the items then go with the list's QObject children. Posting a deferred deletion for each
// would only make Qt search its event queue once per child.
template <class T>
List<T>::~List()
{
    QObject::disconnect(this, &model::BaseList::objectInserted, this, nullptr);
    QObject::disconnect(this, &model::BaseList::objectRemoved, this, nullptr);
    QObject::disconnect(this, &model::BaseList::objectSwapped, this, nullptr);
    QObject::disconnect(this, &model::BaseList::objectMoved, this, nullptr);
    _tearingDown = true;
    this->forceDisconnectFromObserverDestructor();
    this->dropRowIndex();
    this->unRegisterAllReplicatedChildren();
}

template <class T>
const QModelIndex& List<T>::emptyModelIndex()
{
    static const QModelIndex root;
    return root;
}

template <class T>
int List<T>::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

template <class T>
QVariant List<T>::data(const QModelIndex& index, int role) const
{
    T* item = this->itemAt(index.row());
    // An invalid value for a miss, as Qt views expect of roles a model does not serve.
    if (!item)
        return {};
    if (role == common::qt::RoleTable::OBJECT_ROLE)
        return QVariant::fromValue(item);
    if (role == common::qt::RoleTable::DISPLAY_ROLE)
        return _displayRoleName.isEmpty() ? QVariant() : readProperty(item, _displayProperty, role);
    // Property roles are numbered after the property indexes of T: a row is read without a search.
    const int property = role - common::qt::RoleTable::OBJECT_ROLE - 1;
    if (property < 0 || property >= _exposed.size() || !_exposed[property])
        return {};
    if (_subclassItems == 0)
        return _reader.read(item, property);
    return readProperty(item, property, role);
}

// An item of a subclass may shadow a property of T: it is read by name. Asking an item for its
// class reads its private block, a second wait per row, so that is done only while the list
// holds such items.
template <class T>
QVariant List<T>::readProperty(T* item, int property, int role) const
{
    if (property < 0 || (_subclassItems != 0 && isSubclassItem(item)))
        return item->property(role == 0 ? _displayRoleName.constData() : _roles.value(role).constData());
    return _reader.read(item, property);
}

template <class T>
bool List<T>::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::UserRole)
        return false;
    T* item = this->itemAt(index.row());
    const QByteArray& name = role == 0 ? _displayRoleName : _roles[role];
    if (!item || name.isEmpty())
        return false;
    return item->setProperty(name.constData(), value);
}

template <class T>
QVariant List<T>::getVariantPathFromRoot() const
{
    return getPathFromRoot(static_cast<const obj::ObjectNode*>(this));
}

template <class T>
QObject* List<T>::get(const QJSValue& localId) const
{
    if (!localId.isNumber()) {
        model::BaseList::logErr("localId isn't a number. Can't get object.");
        return nullptr;
    }
    return qtObject(this->item(validUid(localId.toNumber())));
}

template <class T>
QObject* List<T>::getAtModelId(const QJSValue& modelId) const
{
    if (!modelId.isNumber()) {
        model::BaseList::logErr("localId isn't a number. Can't get object.");
        return nullptr;
    }
    const double row = modelId.toNumber();
    if (!(row >= 0 && row < count()) || std::trunc(row) != row)
        return nullptr;
    return qtObject(this->itemAt(static_cast<int>(row)));
}

template <class T>
int List<T>::getModelId(const QJSValue& object)
{
    if (!object.isQObject() || !object.toQObject())
        return -1;
    QObject* item = T::staticMetaObject.cast(object.toQObject());
    if (!item) {
        model::BaseList::logWarn("getAtModelId called with a QtObject that isn't '_Object' derived class. Or maybe a class not "
                          "moc or without Q_OBJECT macro");
        return -1;
    }
    return this->modelId(static_cast<const obj::ObjectNode*>(static_cast<T*>(item))->uid());
}

template <class T>
QObject* List<T>::append(const QJSValue& parameters)
{
    return qtObject(ObjList::append(getJsonObjectFromParameters(parameters), {}));
}

template <class T>
QObject* List<T>::insert(const QJSValue& parameters)
{
    const std::uint32_t uid = getLocalUidFromJs(parameters);
    return qtObject(this->insertImpl(uid, getJsonObjectFromParameters(parameters), {}));
}

template <class T>
bool List<T>::move(const QJSValue& parameters)
{
    const std::uint32_t from = getFromFromJs(parameters);
    const std::uint32_t to = getToFromJs(parameters);
    return this->moveImpl(from, to);
}

template <class T>
bool List<T>::swap(const QJSValue& parameters)
{
    const std::uint32_t id1 = getId1FromJs(parameters);
    const std::uint32_t id2 = getId2FromJs(parameters);
    return this->swapImpl(id1, id2);
}

template <class T>
bool List<T>::erase(const QJSValue& parameters)
{
    return this->eraseImpl(getLocalUidFromJs(parameters));
}

template <class T>
bool List<T>::clear(const QJSValue&)
{
    this->setLastStatus(obj::fbs::Status::Ok);
    this->unRegisterAllReplicatedChildren();
    ObjList::logDebug("Success clear all objects");
    return true;
}

template <class T>
bool List<T>::jsonRead(const QJSValue& json)
{
    const std::string text = toStdString(json);
    if (text.empty())
        return false;
    return static_cast<obj::ObjectNode*>(this)->jsonRead(text, Flags{0});
}

template <class T>
QString List<T>::jsonWrite() const
{
    std::string text;
    if (!static_cast<const obj::ObjectNode*>(this)->jsonWrite(text, ALL_ATTRIBUTES, Flags{0}))
        return {};
    return QString::fromUtf8(text.c_str());
}

template <class T>
void List<T>::notifyObserverObjectsRegistered(obj::ObjectNode* child)
{
    ObjList::notifyObserverObjectsRegistered(child);
    if (T* item = this->itemAtUid(child, child->uid())) {
        _subclassItems += isSubclassItem(item) ? 1 : 0;
        emit objectInserted(item);
    }
}

template <class T>
void List<T>::notifyObserverObjectsUnRegistered(obj::ObjectNode* child, std::uint32_t formerUid)
{
    T* item = this->itemAtUid(child, formerUid);
    if (item && _subclassItems > 0 && isSubclassItem(item))
        --_subclassItems;
    ObjList::notifyObserverObjectsUnRegistered(child, formerUid);
    if (item)
        emit objectRemoved(item, formerUid);
}

template <class T>
void List<T>::notifyObserverObjectsSwapped(obj::ObjectNode* child1, obj::ObjectNode* child2)
{
    ObjList::notifyObserverObjectsSwapped(child1, child2);
    emit objectSwapped(qtObject(this->itemAtUid(child1, child1->uid())), qtObject(this->itemAtUid(child2, child2->uid())));
}

template <class T>
void List<T>::notifyObserverObjectMoved(obj::ObjectNode* child, std::uint32_t formerUid)
{
    ObjList::notifyObserverObjectMoved(child, formerUid);
    emit objectMoved(qtObject(this->itemAtUid(child, child->uid())), formerUid);
}

template <class T>
T* List<T>::newObject(std::uint32_t)
{
    return new T(this);
}

template <class T>
void List<T>::destroyObject(T* item)
{
    if (item && !_tearingDown)
        item->deleteLater();
}

template <class T>
bool List<T>::setModelCount(std::uint64_t count)
{
    if (!ObjList::setModelCount(count))
        return false;
    emit countChanged();
    return true;
}

template <class T>
QMetaObject::Connection List<T>::onInserted(const QObject* context, std::function<void(T*)> function)
{
    if (!function)
        return {};
    return QObject::connect(this, &model::BaseList::objectInserted, context,
        [function](QObject* item) { function(typed(item)); });
}

template <class T>
QMetaObject::Connection List<T>::onRemoved(const QObject* context, std::function<void(T*, std::uint32_t)> function)
{
    if (!function)
        return {};
    return QObject::connect(this, &model::BaseList::objectRemoved, context,
        [function](QObject* item, uint uid) { function(typed(item), uid); });
}

template <class T>
QMetaObject::Connection List<T>::onMoved(const QObject* context, std::function<void(T*, std::uint32_t)> function)
{
    if (!function)
        return {};
    return QObject::connect(this, &model::BaseList::objectMoved, context,
        [function](QObject* item, uint from) { function(typed(item), from); });
}

template <class T>
QMetaObject::Connection List<T>::onSwapped(const QObject* context, std::function<void(T*, T*)> function)
{
    if (!function)
        return {};
    return QObject::connect(this, &model::BaseList::objectSwapped, context,
        [function](QObject* first, QObject* second) { function(typed(first), typed(second)); });
}

template <class T>
std::uint32_t List<T>::getLocalUidFromJs(const QJSValue& value) const
{
    static const QString LOCAL_ID = QStringLiteral("localId");
    if (value.hasProperty(LOCAL_ID)) {
        const QJSValue localId = value.property(LOCAL_ID);
        if (!localId.isNumber()) {
            model::BaseList::logWarn("Fail to use 'localId' in append because it's not a number");
            return obj::ObjectNode::NULL_UID;
        }
        const std::uint32_t uid = validUid(localId.toNumber());
        if (uid == obj::ObjectNode::NULL_UID)
            model::BaseList::logWarn("'localId' isn't a valid id");
        return uid;
    }
    if (value.isNumber()) {
        // Out-of-range integers reach the list, which names them in its refusal.
        const double number = value.toNumber();
        const bool integral = number >= 0 && number <= 4294967295.0 && std::trunc(number) == number;
        return integral ? static_cast<std::uint32_t>(number) : obj::ObjectNode::NULL_UID;
    }
    if (!value.isQObject())
        return obj::ObjectNode::NULL_UID;
    QObject* object = T::staticMetaObject.cast(value.toQObject());
    if (!object)
        return obj::ObjectNode::NULL_UID;
    const obj::ObjectNode* item = static_cast<T*>(object);
    if (!this->itemAtUid(item, item->uid()) && !this->itemOf(item)) {
        model::BaseList::logWarn("Fail to use an object that isn't an item of this list");
        return obj::ObjectNode::NULL_UID;
    }
    return item->uid();
}

template <class T>
std::string List<T>::getJsonObjectFromParameters(const QJSValue& parameters) const
{
    static const QString OBJECT_PROPERTY = QStringLiteral("object");
    if (!parameters.hasProperty(OBJECT_PROPERTY))
        return {};
    return toStdString(parameters.property(OBJECT_PROPERTY));
}

template <class T>
std::string List<T>::toStdString(const QJSValue& value) const
{
    const QJsonDocument document = QJsonDocument::fromVariant(value.toVariant());
    if (document.isNull())
        return {};
    return document.toJson(QJsonDocument::Compact).toStdString();
}

// While the list moves or swaps items, an item's uid names a row that still holds another
// item, or none: what the item says then is absorbed, and the rows are repainted whole once
// the exchange is over.
template <class T>
void List<T>::onItemSignal(model::Object* item, int signalIndex)
{
    const auto changed = _changedRolesBySignal.constFind(signalIndex);
    if (changed == _changedRolesBySignal.constEnd())
        return;
    const int row = this->modelId(static_cast<const obj::ObjectNode*>(item)->uid());
    if (row < 0 || this->itemAt(row) != static_cast<T*>(item))
        return;
    const QModelIndex at = index(row, 0, emptyModelIndex());
    emit dataChanged(at, at, *changed);
}

template <class T>
void List<T>::relayItemSignals()
{
    for (const auto& row : this->rows())
        connectToInsertedObject(row.item);
}

template <class T>
void List<T>::connectToInsertedObject(T* item)
{
    if (!item || _notifySignalRoles.isEmpty() || !relaysItemSignals())
        return;
    // One connection of the item to itself for every signal (Qt's signal index -1) rather than
    // one per notify signal: each connection is a heap block, and loading a show inserts items
    // by the ten thousand. The slot takes no argument, so every signal fits it; signals that
    // name no role are passed over.
    static_cast<model::Object*>(item)->_signalList = this;
    QMetaObject::connect(item, ANY_SIGNAL, item, model::Object::relaySlot(), Qt::UniqueConnection);
}

// The item may be the one signalling right now: Qt keeps a connection alive while it runs.
template <class T>
void List<T>::disconnectFromRemovedObject(T* item)
{
    if (!item)
        return;
    QObject::disconnect(this, nullptr, item, nullptr);
    QObject::disconnect(item, nullptr, this, nullptr);
    model::Object* object = item;
    if (object->_signalList == this) {
        object->_signalList = nullptr;
        QMetaObject::disconnect(item, ANY_SIGNAL, item, model::Object::relaySlot());
    }
}

template <class T>
void List<T>::beginInsertInModel(int row, int count)
{
    beginInsertRows(emptyModelIndex(), row, row + count - 1);
}

template <class T>
void List<T>::beginRemoveFromModel(int row, int count)
{
    beginRemoveRows(emptyModelIndex(), row, row + count - 1);
}

// The list calls this once the two items are exchanged, so views read the new items.
template <class T>
void List<T>::endSwapModel()
{
    repaintInModel(_swappedRows.first);
    repaintInModel(_swappedRows.second);
    _swappedRows = {-1, -1};
}

template <class T>
void List<T>::repaintInModel(int row)
{
    QVector<int> every;
    every.reserve(_roles.size());
    for (auto it = _roles.constBegin(); it != _roles.constEnd(); ++it)
        every.append(it.key());
    const QModelIndex at = index(row, 0, emptyModelIndex());
    emit dataChanged(at, at, every);
}

template <class T>
void List<T>::beginMoveModel(int from, int to)
{
    beginMoveRows(emptyModelIndex(), from, from, emptyModelIndex(), to);
}

template <class T>
std::uint32_t List<T>::validUid(double number)
{
    if (!(number >= 1 && number <= obj::ObjectNode::MAX_UID) || std::trunc(number) != number)
        return obj::ObjectNode::NULL_UID;
    return static_cast<std::uint32_t>(number);
}

template <class T>
void List<T>::buildRoles(const QList<QByteArray>& exposedRoles)
{
    if (!_displayRoleName.isEmpty())
        _displayProperty = _itemMetaObject.indexOfProperty(_displayRoleName.constData());
    _exposed.fill(false, _reader.count());
    const common::qt::RoleTable table(_itemMetaObject, exposedRoles, _displayRoleName, [this](const QByteArray& name) {
        model::BaseList::logWarn(fmt::format("Can't have {} as a role name in List<{}>, because it's a blacklisted keyword in "
                                             "QML!. Please don't use any of the following words when declaring your "
                                             "Q_PROPERTY:(id, index, class, model, modelData)",
            name.constData(), _itemMetaObject.className())
                                     .c_str());
    });
    _roles = table.names();
    for (auto it = _roles.constBegin(); it != _roles.constEnd(); ++it) {
        const int property = it.key() - common::qt::RoleTable::OBJECT_ROLE - 1;
        if (property >= 0 && property < _exposed.size())
            _exposed[property] = true;
    }
    // A later property with the same notify signal takes the entry over.
    for (const auto& entry : table.notifying())
        _notifySignalRoles.insert(entry.signalIndex, entry.role);
    for (auto it = _notifySignalRoles.constBegin(); it != _notifySignalRoles.constEnd(); ++it) {
        const auto name = _roles.constFind(it.value());
        if (name == _roles.constEnd())
            continue;
        QVector<int> changed{it.value()};
        if (!_displayRoleName.isEmpty() && *name == _displayRoleName)
            changed.append(0);
        _changedRolesBySignal.insert(it.key(), changed);
    }
}

template <class T>
std::uint32_t List<T>::uidProperty(const QJSValue& parameters, const char* name) const
{
    const QString key = QString::fromLatin1(name);
    if (!parameters.hasProperty(key))
        return obj::ObjectNode::NULL_UID;
    const QJSValue value = parameters.property(key);
    if (!value.isNumber()) {
        model::BaseList::logWarn(fmt::format("Fail to use '{}' in append because it's not a number", name).c_str());
        return obj::ObjectNode::NULL_UID;
    }
    const std::uint32_t uid = validUid(value.toNumber());
    if (uid == obj::ObjectNode::NULL_UID)
        model::BaseList::logWarn(fmt::format("'{}' isn't a valid id", name).c_str());
    return uid;
}

} // namespace netrep::model

// A concrete list's header declares its item's list code extern and one source of its library
// defines it, so the two list layers compile once per item type rather than in every source
// that includes the list. Both at global scope.
#define NETREP_EXTERN_LIST(Item)                                                                                       \
    extern template class netrep::obj::ObjectList<Item>;                                                               \
    extern template class netrep::model::List<Item>

#define NETREP_DEFINE_LIST(Item)                                                                                       \
    template class netrep::obj::ObjectList<Item>;                                                                      \
    template class netrep::model::List<Item>
