/*
 * Keeps the table between the objects of one replicated tree and their unique ids, and follows the
 * tree as it changes. With authority, registering an object walks its subtree, numbers the
 * objects, fills the table and then tells the observers; tree callbacks feed later additions and
 * removals through the same path. In replicated mode the caller gives the ids and only the root is
 * observed. _ids, _idProvider and the id cached in a tracked object must change together. Changed
 * objects gather in _changed, which replicateObjects visits in id order unless some objects are
 * shared with another manager.
 */
#include "replication/obj/Manager.h"

#include "replication/Logger.h"

#include <algorithm>

namespace netrep::obj {

Manager::Manager() = default;

Manager::~Manager()
{
    // Registered objects hold a pointer back to this manager, so it is taken out of them here;
    // they must still be alive at this point. Observers go first and hear nothing of the teardown.
    _observers.clear();
    releaseRegistered(nullptr);
}

bool Manager::setRoot(ObjectNode* root)
{
    if (!root)
        return clearRoot();
    if (_root)
        clearRoot();
    // Set before registering, because in replicated mode registration compares the object with
    // _root to decide whether to observe it. Hints recorded while an old root was still set are
    // gone by now, as clearRoot empties them; hints for the new tree must be inserted after that.
    _root = root;
    registerReplicatedObject(root, ROOT_ID, ObjectNode::NULL_UID, NULL_ID);
    return true;
}

bool Manager::clearRoot()
{
    if (!_root)
        return true;
    onObjectUnRegistered(NULL_ID, ROOT_ID, _root, ObjectNode::NULL_UID);
    releaseRegistered(nullptr);
    resetTables();
    return true;
}

void Manager::setIsNetworkReplicated(bool replicated)
{
    if (replicated == _networkReplicated)
        return;
    // The mode decides which objects are observed, so the tree is released under the old mode and
    // registered again under the new one; flipping the flag first would make releaseRegistered
    // stop observing the wrong objects. After a switch to replicated, only the root is back in the
    // table, under ROOT_ID.
    ObjectNode* root = _root;
    setRoot(nullptr);
    _networkReplicated = replicated;
    setRoot(root);
}

ObjectNode* Manager::get(std::uint32_t uniqueId) const
{
    return _ids.findValue(uniqueId);
}

// Any pointer may be asked about, also one to an object that is gone: the table is searched.
std::uint32_t Manager::getUniqueId(const ObjectNode* object) const
{
    const auto* id = _ids.findId(const_cast<ObjectNode*>(object));
    return id ? *id : NULL_ID;
}

// Needs null or a living object, as it reads the id cached inside it. An object tracked by another
// manager falls back to the table search, since its cached id belongs to that manager.
std::uint32_t Manager::idOf(const ObjectNode* live) const
{
    if (live && live->_changeManager == this)
        return live->_managedId;
    return getUniqueId(live);
}

std::uint32_t Manager::getMaxUniqueId() const
{
    std::uint32_t highest = NULL_ID;
    _ids.forEach([&highest](std::uint32_t id, const ObjectNode*) { highest = std::max(highest, id); });
    return highest;
}

// Returns true once at least one object went in, even if others of the subtree were refused. In
// replicated mode only the object itself is entered, under the id given, and no observer is told.
bool Manager::registerReplicatedObject(
    ObjectNode* object, std::uint32_t uniqueId, std::uint32_t localUid, std::uint32_t parentUniqueId)
{
    if (!object)
        return false;
    if (_networkReplicated) {
        if (!isValidUniqueId(uniqueId) || !insertReplicatedObject(uniqueId, object))
            return false;
        _idProvider.takeId(uniqueId);
        if (object == _root)
            object->observe(this);
        return true;
    }
    ObjectInfos toInsert = borrowInfos();
    ObjectInfos failed = borrowInfos();
    generateReplicatedObjectToInsert(object, uniqueId, localUid, parentUniqueId, toInsert, failed);
    std::size_t inserted = 0;
    // Accepted entries are packed to the front while refused ones give back the id taken for them:
    // with the second of three refused, the entry at index 2 moves to index 1 and two remain.
    for (std::size_t i = 0; i < toInsert.size(); ++i) {
        if (i + LOOK_AHEAD < toInsert.size())
            prefetchEntry(toInsert[i + LOOK_AHEAD].object);
        const ObjectInfo entry = toInsert[i];
        if (insertReplicatedObject(entry.uniqueId, entry.object))
            toInsert[inserted++] = entry;
        else
            _idProvider.releaseId(entry.uniqueId);
    }
    toInsert.resize(inserted);
    // Told only after the inserts are done, so that an observer can look up the other objects of
    // the new subtree. Parents come before their children.
    for (const auto& entry : toInsert)
        onObjectRegistered(entry.parentUniqueId, entry.uniqueId, entry.object);
    giveBackInfos(std::move(failed));
    giveBackInfos(std::move(toInsert));
    return inserted != 0;
}

bool Manager::unRegisterReplicatedObject(std::uint32_t uniqueId, std::uint32_t localUid, std::uint32_t parentUniqueId)
{
    ObjectNode* object = get(uniqueId);
    if (!object)
        return false;
    // The object's present parent wins over the one passed in; the argument counts only for an
    // object that has none any more.
    if (object->replicatedParent())
        parentUniqueId = idOf(object->replicatedParent());
    if (localUid == ObjectNode::NULL_UID)
        localUid = object->uid();
    ObjectInfos toErase = borrowInfos();
    ObjectInfos failed = borrowInfos();
    generateReplicatedObjectToErase(parentUniqueId, localUid, object, uniqueId, toErase, failed);
    // Observers are told before the entries go, while the ids can still be looked up.
    for (const auto& entry : toErase)
        onObjectUnRegistered(entry.parentUniqueId, entry.uniqueId, entry.object, entry.localUid);
    eraseReplicatedObjects(toErase);
    const bool erased = !toErase.empty();
    giveBackInfos(std::move(failed));
    giveBackInfos(std::move(toErase));
    return erased;
}

bool Manager::unRegisterReplicatedObject(const ObjectNode* object, std::uint32_t localUid, std::uint32_t parentUniqueId)
{
    const std::uint32_t uniqueId = getUniqueId(object);
    return uniqueId != NULL_ID && unRegisterReplicatedObject(uniqueId, localUid, parentUniqueId);
}

// Objects with a usable hint are numbered first, then the others from the provider; both walks
// use explicit stacks so that deep trees cannot exhaust the call stack.
void Manager::generateReplicatedObjectToInsert(ObjectNode* object, std::uint32_t uniqueId, std::uint32_t localUid,
    std::uint32_t parentUniqueId, ObjectInfos& toInsert, ObjectInfos& failed)
{
    if (localUid == ObjectNode::NULL_UID)
        localUid = object->uid();
    if (parentUniqueId == NULL_ID)
        parentUniqueId = idOf(object->replicatedParent());
    if (isValidUniqueId(uniqueId))
        insertUniqueIdHint(object, uniqueId);

    const auto pushChildren = [](ObjectInfos& stack, std::uint32_t parentId, ObjectNode* parent) {
        for (const auto& [uid, child] : parent->replicatedChildren())
            stack.push_back({parentId, parent, NULL_ID, uid, child, false});
    };

    // A tree being read back holds one hint per object: room for all of them up front.
    toInsert.reserve(toInsert.size() + _hints.size() + 1);
    ObjectInfos hinted = borrowInfos();
    ObjectInfos unhinted = borrowInfos();
    hinted.push_back({parentUniqueId, object->replicatedParent(), uniqueId, localUid, object, false});
    while (!hinted.empty()) {
        // Children are popped right after they are pushed, the last first; below them, the entry
        // a few steps down the stack is usually popped that many steps later.
        if (hinted.size() > LOOK_AHEAD)
            prefetchHint(hinted[hinted.size() - 1 - LOOK_AHEAD].object);
        ObjectInfo entry = hinted.back();
        hinted.pop_back();
        const std::uint32_t hint = getAndRemoveUniqueIdHint(entry.object);
        if (!isValidUniqueId(hint)) {
            // The first walk does not go below an object without a hint, so hints further down are
            // not consulted; the second walk numbers that whole subtree.
            unhinted.push_back(entry);
            continue;
        }
        entry.uniqueId = hint;
        if (!_idProvider.takeId(hint)) {
            Logger::OBJECT_MANAGER->error("[{}] Fail to take id {} in insert operation", fmt::ptr(this), hint);
            failed.push_back(entry);
            continue;
        }
        toInsert.push_back(entry);
        const std::size_t below = hinted.size();
        pushChildren(hinted, hint, entry.object);
        for (std::size_t i = hinted.size(); i > below && hinted.size() - i < LOOK_AHEAD; --i)
            prefetchHint(hinted[i - 1].object);
    }
    // Running second keeps the provider from handing out an id that a hint reached by the first
    // walk asks for. Take a root hinted 1 with children A, without a hint, and B, hinted 2, and no
    // other ids in use: B takes 2 in the first walk, then A gets 3. Numbered in one pass, A could
    // have taken 2.
    while (!unhinted.empty()) {
        ObjectInfo entry = unhinted.back();
        unhinted.pop_back();
        const auto id = _idProvider.takeLowestFreeId();
        if (!id) {
            failed.push_back(entry);
            continue;
        }
        entry.uniqueId = *id;
        toInsert.push_back(entry);
        pushChildren(unhinted, *id, entry.object);
    }
    giveBackInfos(std::move(unhinted));
    giveBackInfos(std::move(hinted));
}

// Lists are reused to save allocations. Several are kept because calls nest: an observer that
// registers another object while being told takes a different list from the one still being
// walked.
Manager::ObjectInfos Manager::borrowInfos()
{
    if (_spareInfos.empty())
        return {};
    ObjectInfos infos = std::move(_spareInfos.back());
    _spareInfos.pop_back();
    return infos;
}

void Manager::giveBackInfos(ObjectInfos&& infos)
{
    infos.clear();
    _spareInfos.push_back(std::move(infos));
}

void Manager::generateReplicatedObjectToErase(std::uint32_t parentUniqueId, std::uint32_t localUid, ObjectNode* object,
    std::uint32_t uniqueId, ObjectInfos& toErase, ObjectInfos& failed) const
{
    if (!isValidUniqueId(uniqueId))
        return;
    ObjectInfos stack{{parentUniqueId, object->replicatedParent(), uniqueId, localUid, object, false}};
    while (!stack.empty()) {
        const ObjectInfo entry = stack.back();
        stack.pop_back();
        // An id the provider does not hold as taken ends the walk at that object, and children
        // without an id in this manager are passed over with all below them. Parents enter
        // `toErase` before their children.
        if (!_idProvider.isTaken(entry.uniqueId)) {
            failed.push_back(entry);
            continue;
        }
        toErase.push_back(entry);
        for (const auto& [uid, child] : entry.object->replicatedChildren()) {
            const std::uint32_t childId = idOf(child);
            if (isValidUniqueId(childId))
                stack.push_back({entry.uniqueId, entry.object, childId, uid, child, false});
        }
    }
}

bool Manager::insertReplicatedObject(std::uint32_t uniqueId, ObjectNode* object)
{
    if (!_ids.insert(uniqueId, object))
        return false;
    observeSingleObject(object);
    track(object, uniqueId);
    return true;
}

void Manager::eraseReplicatedObjects(const ObjectInfos& entries)
{
    eraseObjects(entries, nullptr);
}

void Manager::eraseObjects(const ObjectInfos& entries, const ObjectNode* dying)
{
    for (const auto& entry : entries) {
        if (entry.object != dying)
            stopObserveSingleObject(entry.object);
        // The table tells whether this registration is still held: untrack lowers _sharedObjects
        // for a shared object, so a second call for the same one would upset the count. The check
        // has to run before the entry is erased below.
        if (get(entry.uniqueId) == entry.object)
            untrack(entry.object);
        _idProvider.releaseId(entry.uniqueId);
        _ids.erase(entry.uniqueId);
    }
}

// Needs a free target, so moving an id in use onto itself is refused. Table, cached id and
// provider are all brought along, but observers are not told. Moving 7 to 3 leaves 7 free and 3
// taken.
bool Manager::moveReplicatedObject(std::uint32_t from, std::uint32_t to)
{
    if (!isValidUniqueId(to) || _idProvider.isTaken(to))
        return false;
    ObjectNode* object = get(from);
    if (!object)
        return false;
    _ids.erase(from);
    _ids.insert(to, object);
    renumber(object, to);
    _idProvider.releaseId(from);
    _idProvider.takeId(to);
    return true;
}

bool Manager::moveReplicatedObject(const ObjectNode* object, std::uint32_t to)
{
    const std::uint32_t from = getUniqueId(object);
    return from != NULL_ID && moveReplicatedObject(from, to);
}

bool Manager::swapReplicatedObjects(const ObjectNode* object1, const ObjectNode* object2)
{
    return swapReplicatedObjects(getUniqueId(object1), getUniqueId(object2));
}

bool Manager::swapReplicatedObjects(std::uint32_t uniqueId1, std::uint32_t uniqueId2)
{
    ObjectNode* object1 = get(uniqueId1);
    ObjectNode* object2 = get(uniqueId2);
    if (!object1 || !object2)
        return false;
    // Both ids are erased before either is inserted, so that neither insert meets the other
    // object's entry. The provider needs no change, as both ids stay in use.
    _ids.erase(uniqueId1);
    _ids.erase(uniqueId2);
    _ids.insert(uniqueId2, object1);
    _ids.insert(uniqueId1, object2);
    renumber(object1, uniqueId2);
    renumber(object2, uniqueId1);
    return true;
}

// Moves the highest id into the lowest gap until the ids in use are 1..n.
bool Manager::normalizedNetworkObjects()
{
    while (!_ids.empty() && _idProvider.availableCount() != 0) {
        const std::uint32_t highest = _idProvider.nextId() - 1;
        // A refused move changes nothing, so trying again would pick the same two ids forever.
        // With 1, 2 and 5 in use, 5 moves to 3.
        if (!moveReplicatedObject(highest, *_idProvider.lowestFreeId()))
            break;
    }
    return true;
}

// A registration of a whole tree visits objects, their hints and their ids that lie anywhere in
// memory: asking for them a few entries ahead overlaps the waits.
void Manager::prefetchHint(const ObjectNode* object) const
{
    __builtin_prefetch(object);
    _hints.prefetch(object);
}

void Manager::prefetchEntry(ObjectNode* object) const
{
    __builtin_prefetch(object);
    _ids.prefetch(object);
}

bool Manager::insertUniqueIdHint(const ObjectNode* object, std::uint32_t uniqueId)
{
    return isValidUniqueId(uniqueId) && _hints.insert(object, uniqueId);
}

std::uint32_t Manager::getUniqueIdHint(const ObjectNode* object) const
{
    const auto* hint = _hints.find(object);
    return hint ? *hint : NULL_ID;
}

// A hint serves one registration: left in the table, it would ask for the old id again when the
// object comes back later.
std::uint32_t Manager::getAndRemoveUniqueIdHint(const ObjectNode* object)
{
    return _hints.take(object).value_or(NULL_ID);
}

bool Manager::removeUniqueIdHint(const ObjectNode* object)
{
    return _hints.erase(object);
}

bool Manager::insertUnImplementedId(std::uint32_t uniqueId, const UnImplementedId& place)
{
    return _unImplementedIds.emplace(uniqueId, place).second;
}

Manager::UnImplementedId Manager::getIdUnImplementedInfo(std::uint32_t uniqueId) const
{
    const auto it = _unImplementedIds.find(uniqueId);
    return it == _unImplementedIds.end() ? UnImplementedId{} : it->second;
}

std::uint32_t Manager::getIdFromUnImplementedInfo(const UnImplementedId& place) const
{
    for (const auto& [id, recorded] : _unImplementedIds) {
        if (recorded.parentUniqueId == place.parentUniqueId && recorded.localUid == place.localUid)
            return id;
    }
    return NULL_ID;
}

bool Manager::observeSingleObject(ObjectNode* object)
{
    return isNetworkAuthority() && object->observe(this);
}

bool Manager::stopObserveSingleObject(ObjectNode* object)
{
    return object->stopObserve(this);
}

void Manager::observeHierarchy(ObjectNode* object)
{
    std::vector<ObjectNode*> stack{object};
    while (!stack.empty()) {
        ObjectNode* current = stack.back();
        stack.pop_back();
        for (const auto& [uid, child] : current->replicatedChildren())
            stack.push_back(child);
        observeSingleObject(current);
    }
}

void Manager::stopObserveHierarchy(ObjectNode* object)
{
    std::vector<ObjectNode*> stack{object};
    while (!stack.empty()) {
        ObjectNode* current = stack.back();
        stack.pop_back();
        stopObserveSingleObject(current);
        for (const auto& [uid, child] : current->replicatedChildren())
            stack.push_back(child);
    }
}

bool Manager::observe(Observer* observer)
{
    if (!observer || isObserverPresent(observer))
        return false;
    _observers.push_back(observer);
    return true;
}

bool Manager::stopObserve(Observer* observer)
{
    const auto before = _observers.size();
    _observers.erase(std::remove(_observers.begin(), _observers.end(), observer), _observers.end());
    return _observers.size() != before;
}

bool Manager::isObserverPresent(const Observer* observer) const
{
    return std::find(_observers.begin(), _observers.end(), observer) != _observers.end();
}

// The notice methods walk _observers itself, so an observer must not call observe or stopObserve
// from inside one: growing or shrinking the vector would invalidate the loop's iterators.
void Manager::onObjectRegistered(const std::uint32_t& parentUniqueId, const std::uint32_t& uniqueId, const ObjectNode* object)
{
    for (Observer* observer : _observers)
        observer->onObjectRegistered(parentUniqueId, uniqueId, object);
}

void Manager::onObjectUnRegistered(const std::uint32_t& parentUniqueId, const std::uint32_t& uniqueId,
    const ObjectNode* object, const std::uint32_t& localUid)
{
    for (Observer* observer : _observers)
        observer->onObjectUnRegistered(parentUniqueId, uniqueId, object, localUid);
}

void Manager::onObjectChildMoved(const std::uint32_t& parentUniqueId, const std::uint32_t& from, const std::uint32_t& to)
{
    for (Observer* observer : _observers)
        observer->onObjectChildMoved(parentUniqueId, from, to);
}

void Manager::onObjectChildSwapped(const std::uint32_t& parentUniqueId, const std::uint32_t& uid1, const std::uint32_t& uid2)
{
    for (Observer* observer : _observers)
        observer->onObjectChildSwapped(parentUniqueId, uid1, uid2);
}

void Manager::onObservedReplicatedObjectChildrenRegistered(ObjectNode* parent, ObjectNode* child)
{
    if (_networkReplicated)
        return;
    const std::uint32_t parentId = idOf(parent);
    // NULL_ID leaves the number to the child's hint or else to the provider. A parent without an
    // id here is ignored, because its children are picked up when it is registered itself.
    if (isValidUniqueId(parentId))
        registerReplicatedObject(child, NULL_ID, child->uid(), parentId);
}

void Manager::onObservedReplicatedObjectChildrenUnRegistered(ObjectNode* parent, ObjectNode* child, std::uint32_t formerUid)
{
    if (_networkReplicated)
        return;
    const std::uint32_t parentId = idOf(parent);
    if (isValidUniqueId(parentId))
        unRegisterReplicatedObject(child, formerUid, parentId);
}

void Manager::onObservedReplicatedObjectChildSwapped(ObjectNode* parent, ObjectNode* child1, ObjectNode* child2)
{
    if (!_networkReplicated)
        onObjectChildSwapped(idOf(parent), child2->uid(), child1->uid());
}

void Manager::onObservedReplicatedObjectChildMoved(ObjectNode* parent, ObjectNode* child, std::uint32_t formerUid)
{
    if (!_networkReplicated)
        onObjectChildMoved(idOf(parent), formerUid, child->uid());
}

// The root going away forgets the tree; any other object takes only its own subtree with it.
// The dying object's observer list is being walked, so it is not touched here.
void Manager::onObserverReplicatedObjectDestroyed(ObjectNode* object)
{
    if (object == _root) {
        onObjectUnRegistered(NULL_ID, ROOT_ID, _root, ObjectNode::NULL_UID);
        // The dying root is passed so that its observer list is left alone; its change tracking is
        // still undone like that of the others.
        releaseRegistered(object);
        resetTables();
        return;
    }
    const std::uint32_t uniqueId = idOf(object);
    if (uniqueId == NULL_ID)
        return;
    ObjectInfos toErase = borrowInfos();
    ObjectInfos failed = borrowInfos();
    generateReplicatedObjectToErase(idOf(object->replicatedParent()), object->uid(), object, uniqueId, toErase, failed);
    for (const auto& entry : toErase)
        onObjectUnRegistered(entry.parentUniqueId, entry.uniqueId, entry.object, entry.localUid);
    eraseObjects(toErase, object);
    giveBackInfos(std::move(failed));
    giveBackInfos(std::move(toErase));
}

// The changed objects are visited from a sorted copy of the list, so that the function may
// change or unregister objects meanwhile; an object that left the table since is skipped.
void Manager::replicateObjects(ReplicateFunction function, bool reset)
{
    if (!function)
        return;
    // An object tracked by another manager does not list its changes here, so _changed may be
    // incomplete and the whole table is walked instead.
    if (_sharedObjects != 0) {
        replicateEveryObject(function, reset);
        return;
    }
    std::vector<std::pair<std::uint32_t, ObjectNode*>> order;
    order.swap(_replicating);
    order.clear();
    for (ObjectNode* object : _changed)
        order.emplace_back(idOf(object), object);
    std::sort(order.begin(), order.end());
    for (const auto& [id, object] : order) {
        if (get(id) != object)
            continue;
        // The bits may have been reset since the object was listed, for example through another
        // manager; it then gets no call but leaves the list. Without `reset`, an object whose bits
        // are still set stays listed for the next call.
        if (object->replicatedAttributesChanged() != 0)
            function(id, object);
        if (reset || object->replicatedAttributesChanged() == 0) {
            object->resetReplicatedAttributesChanged();
            unlistChanged(object);
        }
    }
    order.swap(_replicating);
}

void Manager::replicateEveryObject(const ReplicateFunction& function, bool reset)
{
    _ids.forEach([&](std::uint32_t id, ObjectNode* object) {
        if (object->replicatedAttributesChanged() == 0)
            return;
        function(id, object);
        if (reset)
            object->resetReplicatedAttributesChanged();
    });
    // Going from the back makes removal possible during the walk: unlistChanged fills the slot
    // with the last entry, which has been checked already.
    for (std::size_t i = _changed.size(); i-- > 0;) {
        if (_changed[i]->replicatedAttributesChanged() == 0)
            unlistChanged(_changed[i]);
    }
}

void Manager::onTrackedObjectChanged(ObjectNode* object)
{
    object->_changedIndex = static_cast<std::uint32_t>(_changed.size());
    _changed.push_back(object);
}

void Manager::onTrackedObjectDestroyed(ObjectNode* object)
{
    // Read first, since untrack wipes the cached id. Observers are not told, and the children keep
    // their own registrations.
    const std::uint32_t uniqueId = idOf(object);
    Logger::OBJECT_MANAGER->warn(
        "[{}] Object {} was destroyed while registered; its unique id is given back", fmt::ptr(this), uniqueId);
    untrack(object);
    // Hints are keyed by address, and a later object may be allocated at the same one; a hint left
    // behind would pass to it.
    removeUniqueIdHint(object);
    _idProvider.releaseId(uniqueId);
    _ids.erase(uniqueId);
}

// The first manager to register an object keeps its changes and its id; a second one only
// counts it.
void Manager::track(ObjectNode* object, std::uint32_t uniqueId)
{
    if (object->_changeManager && object->_changeManager != this) {
        ++_sharedObjects;
        return;
    }
    object->_changeManager = this;
    object->_managedId = uniqueId;
    if (object->replicatedAttributesChanged() != 0 && object->_changedIndex == ObjectNode::UNLISTED)
        onTrackedObjectChanged(object);
}

void Manager::untrack(ObjectNode* object)
{
    // Not being the change manager means that this registration was counted as shared, also when
    // the first manager has let go since and the pointer is null.
    if (object->_changeManager != this) {
        --_sharedObjects;
        return;
    }
    unlistChanged(object);
    object->_changeManager = nullptr;
    object->_managedId = 0;
}

void Manager::renumber(ObjectNode* object, std::uint32_t uniqueId)
{
    // idOf trusts the cached id without looking at the table, so it must follow a change of
    // number. A shared object does not carry this manager's id and is left alone.
    if (object->_changeManager == this)
        object->_managedId = uniqueId;
}

// The last entry takes the place of the one that leaves.
void Manager::unlistChanged(ObjectNode* object)
{
    const std::uint32_t index = object->_changedIndex;
    if (index == ObjectNode::UNLISTED)
        return;
    // From [A, B, C], taking out A puts C at index 0 and leaves [C, B]. When the object is itself
    // the last, it is written over itself, so UNLISTED has to be set after the index.
    ObjectNode* last = _changed.back();
    _changed[index] = last;
    last->_changedIndex = index;
    _changed.pop_back();
    object->_changedIndex = ObjectNode::UNLISTED;
}

void Manager::setLastError(fbs::Status status)
{
    _lastError = status;
    Logger::OBJECT_MANAGER->info("[{}] Error have been set to {}", fmt::ptr(this), statusName(status));
}

const char* Manager::statusName(fbs::Status status)
{
    const char* name = fbs::EnumNameStatus(status);
    return name && *name ? name : "Unknown";
}

// Run releaseRegistered first: once _ids is empty, objects that still point to this manager can no
// longer be reached through it. The mode and the observers stay for the next root.
void Manager::resetTables()
{
    _ids.clear();
    _idProvider.reset();
    _hints.clear();
    _unImplementedIds.clear();
    _root = nullptr;
}

// Only registered objects are observed when authority, only the root when replicated; walking
// the id table rather than the tree never reaches an object that left it unannounced. One walk
// also lets go of the objects' changes.
void Manager::releaseRegistered(const ObjectNode* except)
{
    if (_networkReplicated && _root && _root != except)
        _root->stopObserve(this);
    _ids.forEach([this, except](std::uint32_t, ObjectNode* object) {
        if (!_networkReplicated && object != except)
            object->stopObserve(this);
        // A shared object keeps the tracking of its own manager; here it only drops out of the
        // count, which is set to 0 below.
        if (object->_changeManager == this) {
            object->_changedIndex = ObjectNode::UNLISTED;
            object->_changeManager = nullptr;
            object->_managedId = 0;
        }
    });
    _changed.clear();
    _sharedObjects = 0;
}

} // namespace netrep::obj
