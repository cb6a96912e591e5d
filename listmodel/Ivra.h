/*
 * Keeps QObjects of one class in order and shows them to views and scripts as rows with roles.
 * Additions from C++, scripts and declared children meet in insertItems, removals in removeRun;
 * both update the items, the per-item records, the row numbers and the count between the model's
 * begin and end calls, then run the hooks and signals. Property changes come back from an item
 * through its ItemRelay to onItemPropertyChanged, which turns them into dataChanged. The item list
 * and the record map must change together, since each row is read from the record and not searched
 * for.
 */
#pragma once

#include "listmodel/ItemRelay.h"
#include "listmodel/IvraBase.h"
#include "listmodel/Logger.h"
#include "listmodel/ScriptValueReader.h"

#include "common/qt/DebugText.h"
#include "common/qt/PropertyReader.h"
#include "common/qt/RoleTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QPointer>
#include <QSet>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace ivra {

namespace detail {

// The words one insertion path uses in its warnings.
struct InsertTexts {
    const char* nullItem;
    const char* emptyList;
    // Put before the item's text and "because it's already in this ivra::Ivra list", so it has to
    // read as the start of that sentence.
    const char* verb;
    // Used when the script value as a whole is refused; the next field goes with the reading of an
    // array's elements.
    const char* wholeValue;
    const char* element;
};

inline constexpr InsertTexts APPEND_TEXTS{ "Can't append a null Object", "Can't append an empty list", "Can't append",
    ": Fail to append", ": Fail to append " };
inline constexpr InsertTexts PREPEND_TEXTS{ "Can't prepend a null Object", "Can't prepend an empty list",
    "Can't prepend", ": Fail to prepend", ": Fail to prepend " };
inline constexpr InsertTexts INSERT_TEXTS{ "Can't insert a null Object", "Can't insert an empty list", "Can't insert",
    ": Fail to insert", ": Fail to insert " };

} // namespace detail

// An ordered list of QObjects of class T shown as a list model: role 256 "qtObject" is the item,
// role 257 + i is property i of T (counted over T's whole meta-object), and role 0 "display"
// serves the display property when one is named. An item without parent is adopted on entry and
// deleted later when it leaves while still owned; an item stands at most once in the list.
// Everything runs on the thread that owns the model.
template <class T>
class Ivra : public IvraBase {
public:
    explicit Ivra(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRole = {});

    static constexpr int baseRole() { return Qt::UserRole; }
    static QString templateClassName();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override { return m_roleTable.names(); }

    // Gives the cached count, which still holds the old number in the "about to" hooks and until
    // updateCount runs inside a change.
    int count() const override { return m_count; }
    T* get(int index) const;
    QObject* get(QJSValue index) const override;
    // The last item; null, with a warning, when the list is empty.
    T* last() const;
    int indexOf(const T* item) const;
    int indexOf(QJSValue object) const override;
    bool contains(QJSValue object) const override;
    int roleForName(const QByteArray& name) const override { return m_roleTable.roleForName(name); }

    // The single-item overloads need no empty check: single() holds one entry, and a null one is
    // refused by acceptable.
    void append(T* item) { insertItems(m_items.size(), single(item), detail::APPEND_TEXTS); }
    void prepend(T* item) { insertItems(0, single(item), detail::PREPEND_TEXTS); }
    void insert(int index, T* item) { insertItems(clampIndex(index), single(item), detail::INSERT_TEXTS); }
    void append(const QList<T*>& items);
    void prepend(const QList<T*>& items);
    void insert(int index, const QList<T*>& items);
    void append(QJSValue object) override;
    void prepend(QJSValue item) override;
    void insert(int index, QJSValue item) override;

    void remove(const T* item);
    void remove(int index, int count);
    void remove(const QList<T*>& items);
    void remove(QJSValue value) override;
    void clear() override;

    void move(int index, int to) override;
    void moveDown(int index) override;
    void moveUp(int index) override;

    void appendDefaultChild(QObject* object) override;
    int defaultChildrenCount() const override { return m_defaultChildren.size(); }
    QObject* defaultChild(int index) const override;
    void clearDefaultChildren() override;
    void replaceDefaultChild(int index, QObject* object) override;
    void removeLastChild() override;

    void referenceItem(T* item);

    QMetaObject::Connection onInserted(QObject* receiver, std::function<void(T*, int)> callback);
    QMetaObject::Connection onInserted(QObject* receiver, std::function<void(T*)> callback);
    QMetaObject::Connection onRemoved(QObject* receiver, std::function<void(T*, int)> callback);
    QMetaObject::Connection onRemoved(QObject* receiver, std::function<void(T*)> callback);

protected:
    // Hooks for subclasses. The "about to" ones run before the model's begin call, so the list
    // still has its old rows; the others run after the end call, each just before the matching
    // signal. A removed item that the list owned is still alive in onObjectRemoved, because its
    // deletion is deferred.
    virtual void onObjectAboutToBeInserted(T*, int) {}
    virtual void onObjectInserted(T*, int) {}
    virtual void onObjectAboutToBeMoved(T*, int, int) {}
    virtual void onObjectMoved(T*, int, int) {}
    virtual void onObjectAboutToBeRemoved(T*, int) {}
    virtual void onObjectRemoved(T*, int) {}

    void onItemPropertyChanged(int row, int notifySignal) override;
    void relayItemSignals() override;

private:
    static void warnReservedName(const QByteArray& name);
    static void warnNotDerived(const QObject* object);
    static ScriptValueReader scriptReader() { return { T::staticMetaObject, templateClassName() }; }
    static QList<T*> asItems(const QList<QObject*>& objects);

    const QByteArray& roleName(int role) const;
    int rowOf(const QObject* item) const;
    int clampIndex(int index) const;
    bool acceptable(const T* item, const QSet<const T*>& accepted, const detail::InsertTexts& texts) const;
    QList<T*> scriptItems(const QJSValue& value, const detail::InsertTexts& texts) const;
    // One item as insertItems takes it, without a list of its own.
    static std::array<T*, 1> single(T* item) { return {{item}}; }
    // `items`: a QList of items or single().
    template <class Items>
    bool insertItems(int row, const Items& items, const detail::InsertTexts& texts);
    void removeRun(int index, int count);
    void removeNumber(double number);
    void release(T* item);
    // Declared ahead because watch takes a reference to it before the struct's own definition.
    struct Listed;
    void watch(T* item, Listed& listed);
    void renumber(int first, int end);
    void updateCount();
    static std::function<void(T*, int)> dropRow(std::function<void(T*)> callback);
    QMetaObject::Connection connectCallback(void (IvraBase::*signal)(QObject*, int), QObject* receiver,
        std::function<void(T*, int)> callback, const char* emptyWarning, const char* nullWarning);

    // Copy of the item list's size as last announced. updateCount compares the two to decide
    // whether countChanged is due, so nothing else should write it after construction.
    int m_count = 0;
    QByteArray m_displayRole;
    common::qt::RoleTable m_roleTable;
    common::qt::PropertyReader<T> m_reader;
    // Whether property i of T has its role in the table.
    QVector<bool> m_exposed;
    // The index in T of the display role's property, or -1.
    int m_displayProperty = -1;
    // Notify signal (method index in T) to every role it announces, role 0 after the display property.
    QHash<int, QVector<int>> m_notify;
    // Holds neither nulls nor duplicates: insertItems is the one place that adds, and acceptable
    // refuses both.
    QList<T*> m_items;
    // What the list keeps of every referenced item: its row, -1 while the item is not listed, so
    // neither a change nor a lookup scans the list; the relay of its notify signals, made once
    // something listens; whether its class derives from T, whose properties it may shadow.
    struct Listed {
        int row = -1;
        // Owned by the record: erasing the record destroys the relay, and with it the connection
        // to the item's signals.
        std::unique_ptr<ItemRelay> relay;
        bool derived = false;
    };
    // Each item in m_items must have a record here, as renumber and relayItemSignals use at(),
    // which throws on a missing key. A record may also exist for an item that was referenced but
    // not inserted.
    std::unordered_map<const QObject*, Listed> m_listed;
    // Listed items of a class derived from T: while there are none, a row's role is read without
    // asking the item for its class.
    int m_derivedItems = 0;
    // Guarded: a declared child deleted by other means reads as null instead of dangling.
    QList<QPointer<T>> m_defaultChildren;
};

template <class T>
Ivra<T>::Ivra(QObject* parent, const QList<QByteArray>& exposedRoles, const QByteArray& displayRole)
    : IvraBase(parent)
    , m_displayRole(displayRole)
    , m_roleTable(T::staticMetaObject, exposedRoles, displayRole, &Ivra::warnReservedName)
    , m_displayProperty(displayRole.isEmpty() ? -1 : T::staticMetaObject.indexOfProperty(displayRole.constData()))
{
    // Here rather than in the class, which a list of its own kind derives from before it is complete.
    static_assert(std::is_base_of<QObject, T>::value, "the items of an Ivra list are QObjects");

    // One flag per property of T, filled from the role table so that data() can test a role by
    // index instead of a hash lookup.
    m_exposed.fill(false, m_reader.count());
    for (auto it = m_roleTable.names().cbegin(); it != m_roleTable.names().cend(); ++it) {
        // Undoes the role numbering: role 259 gives 259 - 256 - 1 = 2, the third property. Role
        // 256, the item itself, gives -1 and role 0 gives -257, so the range test below drops
        // both.
        const int property = it.key() - baseRole() - 1;
        if (property >= 0 && property < m_exposed.size())
            m_exposed[property] = true;
    }

    // A signal shared by several properties announces every role bound to it.
    for (const auto& entry : m_roleTable.notifying()) {
        // If properties with roles 258 and 260 share a signal and 258 is the display property, the
        // entry becomes 258, 0, 260, and one dataChanged covers them all.
        QVector<int>& announced = m_notify[entry.signalIndex];
        announced.append(entry.role);
        if (m_roleTable.names().value(entry.role) == m_displayRole)
            announced.append(Qt::DisplayRole);
    }
}

// Static because the constructor hands it to m_roleTable while the list's later members are not
// yet built; it must not come to depend on an instance.
template <class T>
void Ivra<T>::warnReservedName(const QByteArray& name)
{
    Logger::LIST->warn("Can't have {} as a role name in {} , because it's a blacklisted keywork in QML!. Please don't "
                       "use any of the following words when declaring your Q_PROPERTY:(id, index, class, model, modelData)",
        common::qt::debugText(name), templateClassName().toStdString());
}

template <class T>
void Ivra<T>::warnNotDerived(const QObject* object)
{
    Logger::LIST->warn("{} : Fail to append default child  {} , that isn't a {} derived class",
        common::qt::debugText(templateClassName()), common::qt::debugText(object->objectName()),
        T::staticMetaObject.className());
}

template <class T>
QString Ivra<T>::templateClassName()
{
    static const QString text = QStringLiteral("Ivra<%1>").arg(QLatin1String(T::staticMetaObject.className()));
    return text;
}

// The downcast is unchecked, so the objects passed must already be known to be of class T, as
// those read by a ScriptValueReader made for T.
template <class T>
QList<T*> Ivra<T>::asItems(const QList<QObject*>& objects)
{
    QList<T*> items;
    items.reserve(objects.size());
    for (QObject* object : objects)
        items.append(static_cast<T*>(object));
    return items;
}

template <class T>
int Ivra<T>::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a view asks for the children of a row; the list is flat, so there are
    // none.
    return parent.isValid() ? 0 : m_items.size();
}

template <class T>
const QByteArray& Ivra<T>::roleName(int role) const
{
    // Static because the function returns a reference, which must outlive the call when a role has
    // no name.
    static const QByteArray emptyBA;
    if (role == Qt::DisplayRole)
        return m_displayRole;
    const auto it = m_roleTable.names().constFind(role);
    return it == m_roleTable.names().cend() ? emptyBA : it.value();
}

template <class T>
QVariant Ivra<T>::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, so get() logs a warning and the caller receives an empty
    // QVariant.
    T* item = get(index.row());
    if (!item)
        return {};
    // Wrapped as a plain QObject pointer, a type QML handles without T being registered.
    if (role == baseRole())
        return QVariant::fromValue<QObject*>(item);
    // A property role is numbered after its property's index in T: read without a search, unless
    // the item's class derives from T and may shadow the property.
    const int property = role == Qt::DisplayRole ? m_displayProperty : role - baseRole() - 1;
    // The display property skips the exposed test because it may be named without having a
    // property role of its own. A display name that is no declared property of T has index -1 and
    // is looked up by name further down.
    const bool inTable = property >= 0 && property < m_exposed.size() && (role == Qt::DisplayRole || m_exposed[property]);
    // With no derived item listed, the first test settles it and the item isn't asked for its
    // class. Otherwise only items exactly of class T take the indexed read.
    if (inTable && (m_derivedItems == 0 || item->metaObject() == &T::staticMetaObject))
        return m_reader.read(item, property);
    const QByteArray& name = roleName(role);
    if (name.isEmpty())
        return {};
    // Lookup by name starts from the item's real class, so a derived class that declares the
    // property again gives its own value. It also finds dynamic properties.
    return item->property(name.constData());
}

// Writes by name through the item and emits nothing itself: views learn of the change when the
// property's notify signal comes back through the relay. The item's own role can't be written.
template <class T>
bool Ivra<T>::setData(const QModelIndex& index, const QVariant& value, int role)
{
    T* item = get(index.row());
    const QByteArray& name = roleName(role);
    if (!item || role == baseRole() || name.isEmpty())
        return false;
    return item->setProperty(name.constData(), value);
}

template <class T>
T* Ivra<T>::get(int index) const
{
    if (index < 0 || index >= m_items.size()) {
        Logger::LIST->warn("The index {} is out of bound.", index);
        return nullptr;
    }
    return m_items.at(index);
}

template <class T>
T* Ivra<T>::last() const
{
    if (m_items.isEmpty()) {
        Logger::LIST->warn("The last element of an empty list doesn't exist !");
        return nullptr;
    }
    return m_items.last();
}

template <class T>
QObject* Ivra<T>::get(QJSValue index) const
{
    // Script conversion to a 32-bit integer: 2.7 gives row 2, and undefined gives row 0.
    return get(index.toInt());
}

// The row comes from the item's record, so the cost doesn't grow with the list. The -1 for an
// unlisted item goes with a warning; contains() uses rowOf directly to stay quiet when the item is
// merely absent.
template <class T>
int Ivra<T>::indexOf(const T* item) const
{
    if (!item) {
        Logger::LIST->warn("Can't find the index of a nullptr QObject");
        return -1;
    }
    const int row = rowOf(item);
    if (row < 0)
        Logger::LIST->warn(
            "The QObject {} isn't in this ivra::Ivra list.", common::qt::debugText(static_cast<const QObject*>(item)));
    return row;
}

template <class T>
int Ivra<T>::indexOf(QJSValue object) const
{
    const ScriptValueReader reader = scriptReader();
    if (!object.isQObject()) {
        reader.warnRefused(": Fail to get indexOf", object, ", item isn't a QObject");
        return -1;
    }
    const T* item = static_cast<T*>(reader.item(object));
    if (!item) {
        reader.warnNotItem(": Fail to get indexOf", object);
        return -1;
    }
    return indexOf(item);
}

template <class T>
bool Ivra<T>::contains(QJSValue object) const
{
    const ScriptValueReader reader = scriptReader();
    if (!object.isQObject()) {
        reader.warnRefused(": Fail to get indexOf", object, ", item isn't a QObject");
        return false;
    }
    const QObject* item = reader.item(object);
    if (!item) {
        reader.warnNotItem(": Fail to get indexOf", object);
        return false;
    }
    return rowOf(item) >= 0;
}

// Gives -1 both for an unknown item and for one referenced but not listed. The pointer serves just
// as a key and isn't dereferenced.
template <class T>
int Ivra<T>::rowOf(const QObject* item) const
{
    const auto listed = m_listed.find(item);
    return listed == m_listed.end() ? -1 : listed->second.row;
}

// An index equal to the count is valid and means "at the end". With three items, 3 stays 3, 7
// becomes 3 and -2 becomes 0, the last two with a warning.
template <class T>
int Ivra<T>::clampIndex(int index) const
{
    if (index > m_count) {
        Logger::LIST->warn(
            "index  {}  is greater than count  {} .  The item will be inserted at the end of the list", index, m_count);
        return m_count;
    }
    if (index < 0) {
        Logger::LIST->warn("index  {}  is lower than 0.  The item will be inserted at the beginning of the list", index);
        return 0;
    }
    return index;
}

template <class T>
bool Ivra<T>::acceptable(const T* item, const QSet<const T*>& accepted, const detail::InsertTexts& texts) const
{
    if (!item) {
        Logger::LIST->warn(texts.nullItem);
        return false;
    }
    // The record shows items already listed; the set shows those taken earlier in the same batch,
    // which have no row yet. In a batch of a, b, a the second a is refused here.
    if (rowOf(item) >= 0 || accepted.contains(item)) {
        Logger::LIST->warn("{} {} because it's already in this ivra::Ivra list.", texts.verb,
            common::qt::debugText(static_cast<const QObject*>(item)));
        return false;
    }
    return true;
}

template <class T>
void Ivra<T>::append(const QList<T*>& items)
{
    if (items.isEmpty())
        Logger::LIST->warn(detail::APPEND_TEXTS.emptyList);
    else
        insertItems(m_items.size(), items, detail::APPEND_TEXTS);
}

template <class T>
void Ivra<T>::prepend(const QList<T*>& items)
{
    if (items.isEmpty())
        Logger::LIST->warn(detail::PREPEND_TEXTS.emptyList);
    else
        insertItems(0, items, detail::PREPEND_TEXTS);
}

template <class T>
void Ivra<T>::insert(int index, const QList<T*>& items)
{
    if (items.isEmpty())
        Logger::LIST->warn(detail::INSERT_TEXTS.emptyList);
    else
        insertItems(clampIndex(index), items, detail::INSERT_TEXTS);
}

// Turns a script value into items: an object gives one, an array those the reader accepts. A value
// of another kind is warned about here, so the callers stay silent on an empty result.
template <class T>
QList<T*> Ivra<T>::scriptItems(const QJSValue& value, const detail::InsertTexts& texts) const
{
    const ScriptValueReader reader = scriptReader();
    if (value.isQObject()) {
        if (T* item = static_cast<T*>(reader.item(value)))
            return { item };
        reader.warnNotItem(texts.wholeValue, value);
        return {};
    }
    if (value.isArray())
        return asItems(reader.arrayItems(value, texts.element));
    reader.warnRefused(texts.wholeValue, value, ", item isn't a QObject, an array of QObject");
    return {};
}

template <class T>
void Ivra<T>::append(QJSValue object)
{
    const QList<T*> items = scriptItems(object, detail::APPEND_TEXTS);
    if (!items.isEmpty())
        insertItems(m_items.size(), items, detail::APPEND_TEXTS);
}

template <class T>
void Ivra<T>::prepend(QJSValue item)
{
    const QList<T*> items = scriptItems(item, detail::PREPEND_TEXTS);
    if (!items.isEmpty())
        insertItems(0, items, detail::PREPEND_TEXTS);
}

template <class T>
void Ivra<T>::insert(int index, QJSValue item)
{
    // Converted before the index is clamped, so a refused value doesn't bring a second warning
    // about its index.
    const QList<T*> items = scriptItems(item, detail::INSERT_TEXTS);
    if (!items.isEmpty())
        insertItems(clampIndex(index), items, detail::INSERT_TEXTS);
}

// The one insertion path: refused entries are skipped with a warning each, the rest enter as one
// block of rows from `row` on, in order. False when every entry was refused.
template <class T>
template <class Items>
bool Ivra<T>::insertItems(int row, const Items& items, const detail::InsertTexts& texts)
{
    // A few entries are kept inline and a set of them only for a batch, which may name an item
    // twice: one item enters without a container of its own.
    QVarLengthArray<T*, 4> entering;
    // Filled for batches alone; for a single item it stays empty and the check against it finds
    // nothing.
    QSet<const T*> accepted;
    const bool batch = items.size() > 1;
    for (T* item : items) {
        if (!acceptable(item, accepted, texts))
            continue;
        entering.append(item);
        if (batch)
            accepted.insert(item);
    }
    if (entering.isEmpty())
        return false;

    // The model wants the last row inclusive: three items entering at row 2 take rows 2 to 4.
    const int last = row + entering.size() - 1;
    for (int i = 0; i < entering.size(); ++i)
        onObjectAboutToBeInserted(entering.at(i), row + i);
    beginInsertRows(QModelIndex(), row, last);
    // One item is left to the list's own growth: room asked for one more at a time would
    // reallocate the whole list on every append.
    if (entering.size() > 1)
        m_items.reserve(m_items.size() + entering.size());
    for (int i = 0; i < entering.size(); ++i) {
        m_items.insert(row + i, entering.at(i));
        // Must come before renumber, which needs the record made here. A relay made at this point
        // still has row -1, so a signal arriving meanwhile is ignored.
        referenceItem(entering.at(i));
    }
    // Runs to the end of the list and not just over the new block, since the rows behind it have
    // moved down.
    renumber(row, m_items.size());
    updateCount();
    endInsertRows();
    // Done after endInsertRows, so that hooks and listeners see a model that is consistent again
    // and can query or change it.
    for (int i = 0; i < entering.size(); ++i) {
        onObjectInserted(entering.at(i), row + i);
        emit objectInserted(entering.at(i), row + i);
    }
    return true;
}

// Adopts the item if it has no parent and makes its record; an item with another parent keeps it,
// and release won't delete it. Calling this again for the same item is harmless: the existing
// record is kept and a derived class is counted once. Used without insertion, it leaves the row at
// -1.
template <class T>
void Ivra<T>::referenceItem(T* item)
{
    if (!item)
        return;
    if (!item->parent())
        item->setParent(this);
    else if (item->parent() == this)
        // An owned item that left and comes back before the event loop ran must not be deleted.
        QCoreApplication::removePostedEvents(item, QEvent::DeferredDelete);
    const auto [entry, added] = m_listed.try_emplace(item);
    Listed& listed = entry->second;
    if (added && item->metaObject() != &T::staticMetaObject) {
        listed.derived = true;
        ++m_derivedItems;
    }
    // Skipped while the base doesn't ask for item signals; relayItemSignals connects the items
    // already listed.
    if (relaysItemSignals())
        watch(item, listed);
}

// Makes the item's relay on first use. Repeated calls add no connection, because ItemRelay
// connects with Qt::UniqueConnection. When no notify signal leads to a role there is nothing to
// announce, and no relay is made.
template <class T>
void Ivra<T>::watch(T* item, Listed& listed)
{
    if (m_notify.isEmpty())
        return;
    if (!listed.relay) {
        listed.relay = std::make_unique<ItemRelay>(this);
        listed.relay->setRow(listed.row);
    }
    listed.relay->watch(item);
}

template <class T>
void Ivra<T>::relayItemSignals()
{
    for (T* item : qAsConst(m_items)) {
        if (item)
            watch(item, m_listed.at(item));
    }
}

template <class T>
void Ivra<T>::remove(const T* item)
{
    if (!item) {
        Logger::LIST->warn("Fail to remove nullptr object from Ivra< {} >", T::staticMetaObject.className());
        return;
    }
    // For an item not in the list, indexOf warns and gives -1, which the range check in the called
    // overload then refuses.
    remove(indexOf(item), 1);
}

template <class T>
void Ivra<T>::remove(int index, int count)
{
    if (count < 1) {
        Logger::LIST->warn("Can't remove {} objects, the count must be at least 1", count);
        return;
    }
    // Added in 64 bits because index 5 with the largest int as count would overflow an int and
    // could pass the test. A run reaching past the end is refused whole, not shortened.
    if (index < 0 || qint64(index) + count > m_items.size()) {
        Logger::LIST->warn("Can't remove an object whose index is out of bound");
        return;
    }
    removeRun(index, count);
}

template <class T>
void Ivra<T>::remove(const QList<T*>& items)
{
    // Each item is looked up afresh, so rows shifted by earlier removals don't matter. Every
    // removal notifies views separately, unlike the single block of clear().
    for (const T* item : items)
        remove(item);
}

template <class T>
void Ivra<T>::remove(QJSValue value)
{
    static constexpr const char* TEXT = ": Fail to remove";
    const ScriptValueReader reader = scriptReader();
    if (value.isNumber()) {
        removeNumber(value.toNumber());
    } else if (value.isQObject()) {
        if (const T* item = static_cast<T*>(reader.item(value)))
            remove(item);
        else
            reader.warnNotItem(TEXT, value);
    } else if (value.isArray()) {
        for (const T* item : asItems(reader.arrayItems(value, TEXT)))
            remove(item);
    } else {
        reader.warnRefused(TEXT, value, ", item isn't a QObject, an array of QObject or a number");
    }
}

template <class T>
void Ivra<T>::removeNumber(double number)
{
    // The fraction is dropped toward zero: 2.9 removes row 2 and -0.5 removes row 0.
    const double row = std::trunc(number);
    // Tested before the cast, since converting NaN, an infinity or a double outside the int range
    // to int is undefined behaviour.
    if (!std::isfinite(row) || row < std::numeric_limits<int>::min() || row > std::numeric_limits<int>::max()) {
        Logger::LIST->warn("Can't remove an object whose index is out of bound");
        return;
    }
    remove(static_cast<int>(row), 1);
}

template <class T>
void Ivra<T>::clear()
{
    // An empty list returns quietly; a run of no rows would give beginRemoveRows a last row before
    // its first.
    if (!m_items.isEmpty())
        removeRun(0, m_items.size());
}

// Expects a checked range with at least one row. Takes the rows out as one block, so views get a
// single removal however many items leave.
template <class T>
void Ivra<T>::removeRun(int index, int count)
{
    // Copied first because the items are still needed for the hooks and signals after their rows
    // are erased.
    const QList<T*> leaving = m_items.mid(index, count);
    for (int i = 0; i < count; ++i)
        onObjectAboutToBeRemoved(leaving.at(i), index + i);
    beginRemoveRows(QModelIndex(), index, index + count - 1);
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    for (T* item : leaving)
        release(item);
    // Only rows from the gap on have changed: removing 2 rows at 3 turns old row 5 into row 3, and
    // rows 0 to 2 keep their numbers.
    renumber(index, m_items.size());
    updateCount();
    endRemoveRows();
    for (int i = 0; i < count; ++i) {
        onObjectRemoved(leaving.at(i), index + i);
        emit objectRemoved(leaving.at(i), index + i);
    }
}

// Ends the list's hold on an item: drops its record and relay, cuts connections in both directions
// and schedules deletion if the list is still the parent.
template <class T>
void Ivra<T>::release(T* item)
{
    if (!item)
        return;
    const auto listed = m_listed.find(item);
    if (listed != m_listed.end()) {
        m_derivedItems -= listed->second.derived ? 1 : 0;
        m_listed.erase(listed);
    }
    QObject::disconnect(this, nullptr, item, nullptr);
    QObject::disconnect(item, nullptr, this, nullptr);
    if (item->parent() == this)
        item->deleteLater();
}

template <class T>
void Ivra<T>::move(int index, int to)
{
    const int from = index;
    if (from < 0 || from >= m_count) {
        Logger::LIST->warn("'From' {} is out of bound", from);
        return;
    }
    // The check above ensures at least one item, so the upper bound is not negative.
    const int destination = qBound(0, to, m_count - 1);
    if (destination != to)
        Logger::LIST->warn("'to' {}  in move operation have been clamped to {}", to, destination);
    // Must stop here: beginMoveRows refuses a move onto the same place, and endMoveRows may not
    // follow a refused begin.
    if (from == destination) {
        Logger::LIST->warn("Can't move object from {} to {} because from == to", from, destination);
        return;
    }
    T* item = m_items.at(from);
    onObjectAboutToBeMoved(item, from, destination);
    // Qt wants the row before which the item lands, counted before the move. Moving 1 to 3 passes
    // 4, as the item goes behind old row 3; moving 3 to 1 passes 1.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), from < destination ? destination + 1 : destination);
    m_items.move(from, destination);
    // Only the rows between the two ends shift: a move between 1 and 3, either way, renumbers 1 to
    // 3.
    renumber(qMin(from, destination), qMax(from, destination) + 1);
    endMoveRows();
    onObjectMoved(item, from, destination);
    emit objectMoved(item, from, destination);
}

template <class T>
void Ivra<T>::moveUp(int index)
{
    if (index > 0 && index < m_count)
        move(index, index - 1);
    else
        Logger::LIST->warn("The index is the first of the list or index is out of bound");
}

template <class T>
void Ivra<T>::moveDown(int index)
{
    if (m_count != 0 && index >= 0 && index < m_count - 1)
        move(index, index + 1);
    else
        Logger::LIST->warn("The index is the last of the list or index is out of bound");
}

// Rewrites the rows in [first, end) in both the record and the relay. The two must agree: lookups
// read the first, change signals the second.
template <class T>
void Ivra<T>::renumber(int first, int end)
{
    for (int row = first; row < end; ++row) {
        Listed& listed = m_listed.at(m_items.at(row));
        listed.row = row;
        if (listed.relay)
            listed.relay->setRow(row);
    }
}

// Called inside the begin and end pair, once m_items has its new size; count() already gives the
// new number when countChanged is heard.
template <class T>
void Ivra<T>::updateCount()
{
    if (m_count == m_items.size())
        return;
    m_count = m_items.size();
    emit countChanged(m_count);
}

template <class T>
void Ivra<T>::onItemPropertyChanged(int row, int notifySignal)
{
    // A relay has row -1 while its item is referenced but not listed, and there is no row to
    // announce.
    if (row < 0)
        return;
    // The relay forwards each signal of the item, also those bound to no role; these have no entry
    // and end here.
    const auto roles = m_notify.constFind(notifySignal);
    if (roles == m_notify.cend())
        return;
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, roles.value());
}

template <class T>
void Ivra<T>::appendDefaultChild(QObject* object)
{
    if (!object) {
        Logger::LIST->warn("{} : Fail to append a null default child", common::qt::debugText(templateClassName()));
        return;
    }
    // The meta-object cast gives null for an object of another class, which makes the static_cast
    // after it valid.
    T* item = static_cast<T*>(T::staticMetaObject.cast(object));
    if (!item) {
        warnNotDerived(object);
        return;
    }
    // The record holds the child while it is inserted, and forgets it when the list refuses it.
    m_defaultChildren.append(item);
    if (!insertItems(m_items.size(), single(item), detail::APPEND_TEXTS))
        m_defaultChildren.removeLast();
}

template <class T>
QObject* Ivra<T>::defaultChild(int index) const
{
    // Out of range gives null without a warning, unlike get(); so does a child deleted elsewhere,
    // through its guarded pointer.
    return index >= 0 && index < m_defaultChildren.size() ? m_defaultChildren.at(index).data() : nullptr;
}

template <class T>
void Ivra<T>::clearDefaultChildren()
{
    // Loops over a copy because each removal runs hooks and signals, whose handlers could change
    // the record meanwhile.
    const QList<QPointer<T>> children = m_defaultChildren;
    for (const QPointer<T>& child : children)
        remove(child.data());
    m_defaultChildren.clear();
}

template <class T>
void Ivra<T>::replaceDefaultChild(int index, QObject* object)
{
    T* item = static_cast<T*>(T::staticMetaObject.cast(object));
    if (!object)
        Logger::LIST->warn(
            "{} : Fail to replace a default child with a null object", common::qt::debugText(templateClassName()));
    else if (!item)
        warnNotDerived(object);
    if (index < 0 || index >= m_defaultChildren.size())
        return;

    T* old = m_defaultChildren.at(index).data();
    // Replacing a child by itself must stop here, as going on would take it out of the list and
    // put it back.
    if (old && old == item)
        return;
    // Read before the removal, which erases the record holding the row. An old child at row 2 of
    // three leaves two items, and the new one goes in at 2, the same place.
    const int row = indexOf(old);
    if (old)
        remove(old);
    m_defaultChildren[index] = item;
    if (object)
        insert(row, item);
}

template <class T>
void Ivra<T>::removeLastChild()
{
    if (m_defaultChildren.isEmpty())
        return;
    remove(m_defaultChildren.last().data());
    m_defaultChildren.removeLast();
}

template <class T>
QMetaObject::Connection Ivra<T>::onInserted(QObject* receiver, std::function<void(T*, int)> callback)
{
    return connectCallback(&IvraBase::objectInserted, receiver, std::move(callback),
        "Ivra::onInserted: Fail to connect empty lambda", "Ivra::onInserted: Fail to connect to nullptr receiver");
}

template <class T>
QMetaObject::Connection Ivra<T>::onInserted(QObject* receiver, std::function<void(T*)> callback)
{
    return onInserted(receiver, dropRow(std::move(callback)));
}

template <class T>
QMetaObject::Connection Ivra<T>::onRemoved(QObject* receiver, std::function<void(T*, int)> callback)
{
    return connectCallback(&IvraBase::objectRemoved, receiver, std::move(callback),
        "Ivra::onRemoved: Fail to connect empty lambda", "Ivra::onRemoved: Fail to connect to nullptr receiver");
}

template <class T>
QMetaObject::Connection Ivra<T>::onRemoved(QObject* receiver, std::function<void(T*)> callback)
{
    return onRemoved(receiver, dropRow(std::move(callback)));
}

template <class T>
std::function<void(T*, int)> Ivra<T>::dropRow(std::function<void(T*)> callback)
{
    // An empty callback stays empty so that connectCallback can refuse it; wrapped in the lambda
    // it would pass that test and throw when called.
    if (!callback)
        return {};
    return [callback = std::move(callback)](T* item, int) { callback(item); };
}

template <class T>
QMetaObject::Connection Ivra<T>::connectCallback(void (IvraBase::*signal)(QObject*, int), QObject* receiver,
    std::function<void(T*, int)> callback, const char* emptyWarning, const char* nullWarning)
{
    // A refused connection is returned as a default Connection, which tests false.
    if (!callback) {
        Logger::LIST->warn(emptyWarning);
        return {};
    }
    if (!receiver) {
        Logger::LIST->warn(nullWarning);
        return {};
    }
    // The receiver is the connection's context: destroying it ends the connection, so the callback
    // may use it. The signal carries a QObject, cast back to T for the callback.
    return QObject::connect(this, signal, receiver, [callback = std::move(callback)](QObject* object, int index) {
        callback(static_cast<T*>(T::staticMetaObject.cast(object)), index);
    });
}

} // namespace ivra
