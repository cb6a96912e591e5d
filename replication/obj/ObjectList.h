#pragma once

#include "replication/Flags.h"
#include "replication/Logger.h"
#include "replication/obj/ObjectNode.h"
#include "replication/obj/UidTable.h"
#include "replication/unique/IdProvider.h"

#include "netrep/obj/fbs/Status_generated.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace netrep::obj {

// Items of one type T that the list creates and destroys itself, registered as its replicated
// children and shown in ascending local uid; an item's place in that order is its model id (its
// row). The tables follow the child-registration hooks, whoever registers, unregisters, moves or
// swaps a child, and every change runs in one order: begin hook, tables, count, end hook, then
// the list's observers. The hooks are empty here; the QML list model fills them.
//
// The rows are one array sorted by uid, so a uid's row is found in one step (through the table's
// index in a large list, from the uids' spread in a small one), a row by index, and removing the
// first row (clearing, teardown) or adding past the last (appending, loading) touches no other row. The
// list's lines go to "net.rep.obj.list", each prefixed with the address of its replicated part.
// Used on the thread that owns the tree.
template <class T>
class ObjectList : public ObjectNode {
public:
    using Item = T;
    using InitFunction = std::function<void(T*)>;
    using UidProvider = unique::IdProvider<unsigned int, 1u, 2147483647u>;

    // The item registered at `uid`.
    struct Row {
        std::uint32_t uid;
        T* item;
    };
    using Rows = UidTable<Row, &Row::uid>;

    ObjectList() = default;
    ~ObjectList() override;

    // Editing. Each operation sets lastStatus(); a refusal changes nothing else.
    T* insertImpl(std::uint32_t uid, const std::string& json, InitFunction init);
    T* insert(std::uint32_t uid, InitFunction init = {}) { return insertImpl(uid, std::string(), std::move(init)); }
    T* append(InitFunction init = {}) { return append(std::string(), std::move(init)); }
    // Inserts at the lowest free uid, which fills the gap an erase left before using a new uid.
    T* append(std::string json, InitFunction init = {});
    // The uid append gives the next item; none once every uid the list takes is taken.
    std::optional<std::uint32_t> appendUid() const
    {
        const auto uid = _uidProvider.lowestFreeId();
        return uid && *uid <= _maxUid ? uid : std::nullopt;
    }
    // The lowest uid from `from` up that no item holds and the list takes; none when there is none.
    std::optional<std::uint32_t> freeUidFrom(std::uint32_t from) const;
    // The largest uid an item holds; 0 for an empty list.
    std::uint32_t largestUid() const { return _rows.empty() ? 0 : _rows.back().uid; }
    // The item at `uid` (passed to `function` when set), inserted when there is none.
    T* getOrInsert(std::uint32_t uid, const InitFunction& function);
    bool eraseImpl(std::uint32_t uid);
    bool moveImpl(std::uint32_t srcId, std::uint32_t destId);
    bool swapImpl(std::uint32_t id1, std::uint32_t id2);
    fbs::Status lastStatus() const { return _lastStatus; }

    // Lookups
    T* item(std::uint32_t uid) const;
    T* itemAt(int modelId) const;
    // The row of `uid`, or -1.
    int modelId(std::uint32_t uid) const;
    // The item whose replicated part is `object`, when this list created it (registered or not).
    // Compares addresses only, so `object` may be anything a caller holds; it walks the rows; a
    // caller that knows the uid of a live child asks itemAtUid.
    T* itemOf(const ObjectNode* object) const;
    // The item registered at `uid` when it is `object`.
    T* itemAtUid(const ObjectNode* object, std::uint32_t uid) const;
    const Rows& rows() const { return _rows; }
    const UidProvider& uidProvider() const { return _uidProvider; }
    // Items created and not destroyed yet, registered or not.
    std::size_t createdCount() const { return _rows.size() + _unregisteredItems.size(); }

    // ObjectNode
    ObjectNode* createReplicatedChild(std::uint32_t uid) override;
    void destroyReplicatedChild(ObjectNode* child) override;
    void notifyObserverObjectsRegistered(ObjectNode* child) override;
    void notifyObserverObjectsUnRegistered(ObjectNode* child, std::uint32_t formerUid) override;
    void notifyObserverObjectsSwapped(ObjectNode* child1, ObjectNode* child2) override;
    void notifyObserverObjectMoved(ObjectNode* child, std::uint32_t formerUid) override;

    // Destroys an item this list created and that is not registered.
    void eraseObject(T* item);

    // Item life and count
    virtual T* newObject(std::uint32_t uid);
    virtual void destroyObject(T* item);
    virtual bool setModelCount(std::uint64_t count);
    virtual int count() const { return _modelCount; }
    virtual int size() const { return count(); }

    void logDebug(const char* text) const { log(spdlog::level::debug, text); }
    void logWarn(const char* text) const { log(spdlog::level::warn, text); }
    void logErr(const char* text) const { log(spdlog::level::err, text); }

protected:
    // Model hooks; begin and end come in pairs and never nest.
    virtual void connectToInsertedObject(T*) {}
    virtual void disconnectFromRemovedObject(T*) {}
    virtual void beginInsertInModel(int, int) {}
    virtual void endInsertInModel() {}
    virtual void beginRemoveFromModel(int, int) {}
    virtual void endRemoveFromModel() {}
    virtual void beginSwapModel(int, int) {}
    virtual void endSwapModel() {}
    // Rows as Qt counts a move: the destination is the row before which the item lands,
    // numbered before the move.
    virtual void beginMoveModel(int, int) {}
    virtual void endMoveModel() {}
    // The item at `row` took another uid: views read the whole row again. Comes after every
    // move, whether or not the row changed.
    virtual void repaintInModel(int) {}

    void setLastStatus(fbs::Status status) { _lastStatus = status; }
    // Before every row goes at teardown, so that the rows leave without stepping the index.
    void dropRowIndex() { _rows.dropIndex(); }
    // Items take only uids 1..max, for lists whose uids travel in narrow fields: insert and move
    // refuse a larger uid as invalid, append finds no id once 1..max are taken.
    void setMaxUid(std::uint32_t max) { _maxUid = max; }

private:
    static constexpr int MAX_SIZE = 2147483647;
    static constexpr const char* NEW_OBJECT_FAILED =
        "newObject call failed. It is expected that newObject never fail.I should return default type for the list";

    struct Created {
        T* item;
        std::uint32_t uid; // the uid it was created for
    };

    void log(spdlog::level::level_enum level, const char* text) const
    {
        Logger::OBJECT_LIST->log(level, "[{}] {}", static_cast<const void*>(static_cast<const ObjectNode*>(this)), text);
    }
    bool refuse(fbs::Status status, const std::string& text);
    // Success lines are built only when someone reads them: lists grow item by item.
    static bool debugLogged() { return Logger::OBJECT_LIST->should_log(spdlog::level::debug); }
    T* createFor(std::uint32_t uid);
    T* unregisteredItem(std::uint32_t uid) const;
    typename std::vector<Created>::const_iterator waitingEntry(const ObjectNode* object) const;
    // Whether `item`, registered at `uid` a moment ago, is still one of the rows.
    bool stillListed(T* item, std::uint32_t uid, std::size_t erasedBefore) const;
    void placeQuietly(T* item, ObjectNode* parent, std::uint32_t uid);
    typename Rows::iterator lowerBound(std::uint32_t uid);
    typename Rows::const_iterator lowerBound(std::uint32_t uid) const;
    void refuseForeignChild(ObjectNode* child);

    bool acceptsUid(std::uint32_t uid) const { return isValidUid(uid) && uid <= _maxUid; }

    int _modelCount = 0;
    std::uint32_t _maxUid = MAX_UID;
    // The registered items. A child of the list is one of its items when the row at its uid
    // holds it: no table by object beside the rows, which would cost every append and load an
    // entry and its share of the table's growth.
    Rows _rows;
    // Created for a uid and not registered yet: what a whole-tree read or an insert picks up.
    // A read registers or disposes of each item it creates before the next one, so this holds
    // one item or none, and a short array spares a heap block per item read.
    std::vector<Created> _unregisteredItems;
    // Items destroyed so far: an insert tells by it whether an observer may have taken the
    // item it registered.
    std::size_t _erasedCount = 0;
    UidProvider _uidProvider;
    fbs::Status _lastStatus = fbs::Status::Ok;
};

template <class T>
ObjectList<T>::~ObjectList()
{
    forceDisconnectFromObserverDestructor();
    dropRowIndex();
    unRegisterAllReplicatedChildren();
    while (!_unregisteredItems.empty())
        eraseObject(_unregisteredItems.back().item);
}

template <class T>
T* ObjectList<T>::insertImpl(std::uint32_t uid, const std::string& json, InitFunction init)
{
    _lastStatus = fbs::Status::Ok;
    if (item(uid)) {
        refuse(fbs::Status::AlreadyExists,
            fmt::format("Fail to insert object at {} because an object already exist there. (Status::AlreadyExists)", uid));
        return nullptr;
    }
    if (!acceptsUid(uid)) {
        refuse(fbs::Status::InvalidArgument, fmt::format("Fail to insert because uid {} is invalid (Status::InvalidArgument)", uid));
        return nullptr;
    }
    T* created = unregisteredItem(uid);
    if (!created)
        created = createFor(uid);
    if (!created) {
        refuse(fbs::Status::Internal, "insertImpl call failed to create new object.");
        return nullptr;
    }
    ObjectNode* child = created;
    if (!json.empty() && !child->jsonRead(json, Flags{}))
        logWarn(("Fail to deserialize new object from json " + json).c_str());
    if (init) {
        placeQuietly(created, this, uid);
        init(created);
        placeQuietly(created, nullptr, NULL_UID);
    }
    const std::size_t erasedBefore = _erasedCount;
    if (!registerReplicatedChild(uid, child)) {
        refuse(fbs::Status::Internal, fmt::format("Fail to register object at id {}. Delete it. (Status::Internal)", uid));
        eraseObject(created);
        return nullptr;
    }
    // An observer may have erased it again while it was being registered.
    if (!stillListed(created, uid, erasedBefore)) {
        refuse(fbs::Status::Internal,
            fmt::format("Object inserted at id {} was removed while it was being registered. (Status::Internal)", uid));
        return nullptr;
    }
    if (debugLogged())
        logDebug(fmt::format("Success insert at id {}", uid).c_str());
    return created;
}

template <class T>
T* ObjectList<T>::append(std::string json, InitFunction init)
{
    _lastStatus = fbs::Status::Ok;
    const auto uid = appendUid();
    if (!uid) {
        refuse(fbs::Status::ResourceExhausted, "Fail to append object, there are no more ids available. (Status::ResourceExhausted)");
        return nullptr;
    }
    if (size() == MAX_SIZE) {
        refuse(fbs::Status::ResourceExhausted,
            "Fail to append object, because max size of list is reached. (Status::ResourceExhausted)");
        return nullptr;
    }
    return insertImpl(*uid, json, std::move(init));
}

template <class T>
std::optional<std::uint32_t> ObjectList<T>::freeUidFrom(std::uint32_t from) const
{
    const auto uid = _uidProvider.lowestFreeIdFrom(from);
    if (!uid || *uid > _maxUid)
        return std::nullopt;
    return uid;
}

template <class T>
T* ObjectList<T>::getOrInsert(std::uint32_t uid, const InitFunction& function)
{
    if (T* existing = item(uid)) {
        if (function)
            function(existing);
        return existing;
    }
    return insertImpl(uid, std::string(), function);
}

template <class T>
bool ObjectList<T>::eraseImpl(std::uint32_t uid)
{
    _lastStatus = fbs::Status::Ok;
    if (!isValidUid(uid))
        return refuse(fbs::Status::InvalidArgument, fmt::format("Fail to erase object, id {} isn't valid. (Status::InvalidArgument)", uid));
    if (!item(uid))
        return refuse(fbs::Status::NotFound, fmt::format("Fail to erase id {} because id object doesn't exist. (Status::NotFound)", uid));
    if (!unRegisterReplicatedChild(uid))
        return refuse(fbs::Status::Internal,
            fmt::format("Fail to erase object at {} because of internal error. (Status::Internal)", uid));
    if (debugLogged())
        logDebug(fmt::format("Success erase object at id {}", uid).c_str());
    return true;
}

template <class T>
bool ObjectList<T>::moveImpl(std::uint32_t srcId, std::uint32_t destId)
{
    _lastStatus = fbs::Status::Ok;
    if (!isValidUid(srcId))
        return refuse(fbs::Status::InvalidArgument, fmt::format("Fail to move object, srcId {} isn't valid. (Status::InvalidArgument)", srcId));
    if (!acceptsUid(destId))
        return refuse(fbs::Status::InvalidArgument, fmt::format("Fail to move object, destId {} isn't valid. (Status::InvalidArgument)", destId));
    if (srcId == destId)
        return refuse(fbs::Status::OutOfRange, "Fail to move object, destId or srcId are the same (Status::OutOfRange)");
    if (!item(srcId))
        return refuse(fbs::Status::NotFound, fmt::format("Fail to move object that doesn't exist at {}. (Status::NotFound)", srcId));
    if (item(destId))
        return refuse(fbs::Status::AlreadyExists,
            fmt::format("Fail to move object at {} because an object already exist there. (Status::AlreadyExists)", destId));
    if (!moveReplicatedChild(srcId, destId))
        return refuse(fbs::Status::Internal,
            fmt::format("Fail to move object from {} to {} because of internal error. (Status::Internal)", srcId, destId));
    if (debugLogged())
        logDebug(fmt::format("Success move object at id {} to {}", srcId, destId).c_str());
    return true;
}

template <class T>
bool ObjectList<T>::swapImpl(std::uint32_t id1, std::uint32_t id2)
{
    _lastStatus = fbs::Status::Ok;
    if (!isValidUid(id1))
        return refuse(fbs::Status::InvalidArgument, fmt::format("Fail to swap object, id1 {} isn't valid. (Status::InvalidArgument)", id1));
    if (!isValidUid(id2))
        return refuse(fbs::Status::InvalidArgument, fmt::format("Fail to swap object, id2 {} isn't valid. (Status::InvalidArgument)", id2));
    if (id1 == id2)
        return refuse(fbs::Status::OutOfRange, "Fail to swap object, id1 or id2 are the same (Status::OutOfRange)");
    const bool has1 = item(id1) != nullptr;
    const bool has2 = item(id2) != nullptr;
    if (!has1 || !has2) {
        const char* missing = !has1 && !has2 ? "none exist" : !has2 ? "id2 doesn't exist" : "id1 doesn't exist";
        return refuse(fbs::Status::NotFound,
            fmt::format("Fail to swap id1 {} and id2 {} because {}. (Status::NotFound)", id1, id2, missing));
    }
    if (!swapReplicatedChildren(id1, id2))
        return refuse(fbs::Status::Internal,
            fmt::format("Fail to swap object from {} and {} because of internal error. (Status::Internal)", id1, id2));
    if (debugLogged())
        logDebug(fmt::format("Success swap object at id {} and {}", id1, id2).c_str());
    return true;
}

template <class T>
T* ObjectList<T>::item(std::uint32_t uid) const
{
    const auto it = _rows.find(uid);
    return it != _rows.end() ? it->item : nullptr;
}

template <class T>
T* ObjectList<T>::itemAt(int modelId) const
{
    if (modelId < 0 || static_cast<std::size_t>(modelId) >= _rows.size())
        return nullptr;
    return _rows[static_cast<std::size_t>(modelId)].item;
}

template <class T>
int ObjectList<T>::modelId(std::uint32_t uid) const
{
    const std::size_t row = _rows.indexOf(uid);
    return row == UidIndex::NONE ? -1 : static_cast<int>(row);
}

template <class T>
T* ObjectList<T>::itemOf(const ObjectNode* object) const
{
    if (!object)
        return nullptr;
    const auto waiting = waitingEntry(object);
    if (waiting != _unregisteredItems.end())
        return waiting->item;
    const auto row = std::find_if(_rows.begin(), _rows.end(),
        [object](const Row& entry) { return static_cast<const ObjectNode*>(entry.item) == object; });
    return row == _rows.end() ? nullptr : row->item;
}

template <class T>
T* ObjectList<T>::itemAtUid(const ObjectNode* object, std::uint32_t uid) const
{
    T* registered = item(uid);
    return registered && static_cast<const ObjectNode*>(registered) == object ? registered : nullptr;
}

template <class T>
ObjectNode* ObjectList<T>::createReplicatedChild(std::uint32_t uid)
{
    if (T* waiting = unregisteredItem(uid))
        return waiting;
    return createFor(uid);
}

// Only an item that waits for its registration is the tree reader's to destroy.
template <class T>
void ObjectList<T>::destroyReplicatedChild(ObjectNode* child)
{
    const auto waiting = waitingEntry(child);
    if (waiting != _unregisteredItems.end())
        eraseObject(waiting->item);
}

template <class T>
void ObjectList<T>::notifyObserverObjectsRegistered(ObjectNode* child)
{
    const auto waiting = waitingEntry(child);
    if (waiting == _unregisteredItems.end()) {
        refuseForeignChild(child);
        return;
    }
    T* added = waiting->item;
    _unregisteredItems.erase(waiting);
    const std::uint32_t uid = child->uid();
    const auto position = lowerBound(uid);
    beginInsertInModel(static_cast<int>(position - _rows.begin()), 1);
    _uidProvider.takeId(uid);
    _rows.insert(Row{uid, added});
    connectToInsertedObject(added);
    setModelCount(_rows.size());
    endInsertInModel();
    ObjectNode::notifyObserverObjectsRegistered(child);
}

template <class T>
void ObjectList<T>::notifyObserverObjectsUnRegistered(ObjectNode* child, std::uint32_t formerUid)
{
    T* removed = itemAtUid(child, formerUid);
    const int row = modelId(formerUid);
    if (!removed)
        return;
    beginRemoveFromModel(row, 1);
    disconnectFromRemovedObject(removed);
    _rows.erase(_rows.begin() + row);
    _uidProvider.releaseId(formerUid);
    setModelCount(_rows.size());
    endRemoveFromModel();
    ObjectNode::notifyObserverObjectsUnRegistered(child, formerUid);
    ++_erasedCount;
    destroyObject(removed);
}

template <class T>
void ObjectList<T>::notifyObserverObjectsSwapped(ObjectNode* child1, ObjectNode* child2)
{
    // child1 now carries child2's former uid and the other way round; rows stay with uids.
    const int row1 = modelId(child2->uid());
    const int row2 = modelId(child1->uid());
    if (row1 >= 0 && row2 >= 0) {
        beginSwapModel(row1, row2);
        std::swap(_rows[static_cast<std::size_t>(row1)].item, _rows[static_cast<std::size_t>(row2)].item);
        endSwapModel();
    }
    ObjectNode::notifyObserverObjectsSwapped(child1, child2);
}

template <class T>
void ObjectList<T>::notifyObserverObjectMoved(ObjectNode* child, std::uint32_t formerUid)
{
    const std::uint32_t uid = child->uid();
    const int from = modelId(formerUid);
    if (from < 0)
        return;
    // With the item still at its former uid, the lower bound of the new uid is the row before
    // which Qt places the item; next to its own row it stays where it is.
    const int destination = static_cast<int>(lowerBound(uid) - _rows.begin());
    const bool rowMoves = destination < from || destination > from + 1;
    if (rowMoves)
        beginMoveModel(from, destination);
    const int to = static_cast<int>(_rows.rekey(_rows.begin() + from, uid) - _rows.begin());
    _uidProvider.releaseId(formerUid);
    _uidProvider.takeId(uid);
    if (rowMoves)
        endMoveModel();
    repaintInModel(to);
    ObjectNode::notifyObserverObjectMoved(child, formerUid);
}

template <class T>
void ObjectList<T>::eraseObject(T* item)
{
    const auto waiting = waitingEntry(item);
    if (waiting == _unregisteredItems.end())
        return;
    _unregisteredItems.erase(waiting);
    ++_erasedCount;
    destroyObject(item);
}

template <class T>
T* ObjectList<T>::newObject(std::uint32_t)
{
    return new T();
}

template <class T>
void ObjectList<T>::destroyObject(T* item)
{
    delete item;
}

template <class T>
bool ObjectList<T>::setModelCount(std::uint64_t count)
{
    const auto stored = static_cast<int>(static_cast<std::uint32_t>(count));
    if (stored == _modelCount)
        return false;
    _modelCount = stored;
    return true;
}

template <class T>
bool ObjectList<T>::refuse(fbs::Status status, const std::string& text)
{
    logErr(text.c_str());
    _lastStatus = status;
    return false;
}

template <class T>
T* ObjectList<T>::createFor(std::uint32_t uid)
{
    T* created = newObject(uid);
    if (!created) {
        logErr(NEW_OBJECT_FAILED);
        return nullptr;
    }
    _unregisteredItems.push_back(Created{created, uid});
    return created;
}

template <class T>
T* ObjectList<T>::unregisteredItem(std::uint32_t uid) const
{
    const auto it = std::find_if(_unregisteredItems.begin(), _unregisteredItems.end(),
        [uid](const Created& waiting) { return waiting.uid == uid; });
    return it == _unregisteredItems.end() ? nullptr : it->item;
}

// Compares addresses only: `object` may be anything a caller holds.
template <class T>
typename std::vector<typename ObjectList<T>::Created>::const_iterator ObjectList<T>::waitingEntry(const ObjectNode* object) const
{
    return std::find_if(_unregisteredItems.begin(), _unregisteredItems.end(),
        [object](const Created& waiting) { return static_cast<const ObjectNode*>(waiting.item) == object; });
}

// Without an erase meanwhile the item is alive where it was put; after one, it is looked for
// among the rows by address alone, since it may be gone.
template <class T>
bool ObjectList<T>::stillListed(T* item, std::uint32_t uid, std::size_t erasedBefore) const
{
    return _erasedCount == erasedBefore || this->item(uid) == item || itemOf(item) != nullptr;
}

// Lets an init function see the item where it is going to be, without telling anyone.
template <class T>
void ObjectList<T>::placeQuietly(T* item, ObjectNode* parent, std::uint32_t uid)
{
    ObjectNode* object = item;
    object->_parent = parent;
    object->_uid = uid;
}

// Appending and loading add past the last row: that case skips the search.
template <class T>
typename ObjectList<T>::Rows::iterator ObjectList<T>::lowerBound(std::uint32_t uid)
{
    const auto found = static_cast<const ObjectList&>(*this).lowerBound(uid);
    return _rows.begin() + (found - _rows.begin());
}

template <class T>
typename ObjectList<T>::Rows::const_iterator ObjectList<T>::lowerBound(std::uint32_t uid) const
{
    if (_rows.empty() || _rows.back().uid < uid)
        return _rows.end();
    return _rows.lower_bound(uid);
}

// A list holds only the items it made: a child registered from elsewhere is given back.
template <class T>
void ObjectList<T>::refuseForeignChild(ObjectNode* child)
{
    logErr(fmt::format("Refuse child registered at id {}: a list only holds the items it created", child->uid()).c_str());
    unRegisterReplicatedChild(child);
}

} // namespace netrep::obj
