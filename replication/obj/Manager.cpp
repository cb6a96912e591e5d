#include "replication/obj/Manager.h"

#include "replication/Logger.h"
#include "replication/serialization/BufferCheck.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace netrep::obj {

namespace {

constexpr const char* IDENTIFIER = "Objs";

const void* address(const void* pointer)
{
    return pointer;
}

using StoredObjects = flatbuffers::Vector<flatbuffers::Offset<fbs::Object>>;
constexpr flatbuffers::uoffset_t NO_ENTRY = ~flatbuffers::uoffset_t{0};

// Index of the entry holding `uniqueId`, or NO_ENTRY. Entries are sorted by unique id, and ids
// are mostly dense: the entry at id - 1 is tried before searching.
flatbuffers::uoffset_t findEntry(const StoredObjects& objects, std::uint32_t uniqueId)
{
    const std::uint32_t guess = uniqueId - 1;
    if (guess < objects.size() && objects.Get(guess)->uniqueId() == uniqueId)
        return guess;
    flatbuffers::uoffset_t first = 0;
    flatbuffers::uoffset_t count = objects.size();
    while (count > 0) {
        const flatbuffers::uoffset_t half = count / 2;
        if (objects.Get(first + half)->uniqueId() < uniqueId) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first < objects.size() && objects.Get(first)->uniqueId() == uniqueId ? first : NO_ENTRY;
}

// The unique ids a read has queued: entries of the buffer by index, other ids in a set.
class QueuedIds {
public:
    explicit QueuedIds(const StoredObjects& objects)
        : _objects(objects)
        , _entries(objects.size(), false)
    {
    }

    // False when `uniqueId` was queued before.
    bool insert(std::uint32_t uniqueId)
    {
        const auto entry = findEntry(_objects, uniqueId);
        if (entry == NO_ENTRY)
            return _others.insert(uniqueId).second;
        if (_entries[entry])
            return false;
        _entries[entry] = true;
        return true;
    }

private:
    const StoredObjects& _objects;
    std::vector<bool> _entries;
    std::unordered_set<std::uint32_t> _others;
};

} // namespace

Manager::Manager() = default;

Manager::~Manager()
{
    _observers.clear();
    stopObservingRegistered(nullptr);
}

bool Manager::setRoot(Object* root)
{
    if (!root)
        return clearRoot();
    if (_root)
        clearRoot();
    _root = root;
    registerReplicatedObject(root, ROOT_ID, Object::NULL_UID, NULL_ID);
    return true;
}

bool Manager::clearRoot()
{
    if (!_root)
        return true;
    onObjectUnRegistered(NULL_ID, ROOT_ID, _root, Object::NULL_UID);
    stopObservingRegistered(nullptr);
    resetTables();
    return true;
}

void Manager::setIsNetworkReplicated(bool replicated)
{
    if (replicated == _networkReplicated)
        return;
    Object* root = _root;
    setRoot(nullptr);
    _networkReplicated = replicated;
    setRoot(root);
}

Object* Manager::get(std::uint32_t uniqueId) const
{
    return _ids.findValue(uniqueId);
}

std::uint32_t Manager::getUniqueId(const Object* object) const
{
    const auto* id = _ids.findId(const_cast<Object*>(object));
    return id ? *id : NULL_ID;
}

std::uint32_t Manager::getMaxUniqueId() const
{
    std::uint32_t highest = NULL_ID;
    _ids.forEach([&highest](std::uint32_t id, const Object*) { highest = std::max(highest, id); });
    return highest;
}

bool Manager::registerReplicatedObject(
    Object* object, std::uint32_t uniqueId, std::uint32_t localUid, std::uint32_t parentUniqueId)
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
    ObjectInfos toInsert;
    ObjectInfos failed;
    generateReplicatedObjectToInsert(object, uniqueId, localUid, parentUniqueId, toInsert, failed);
    std::size_t inserted = 0;
    for (const auto& entry : toInsert) {
        if (insertReplicatedObject(entry.uniqueId, entry.object))
            toInsert[inserted++] = entry;
        else
            _idProvider.releaseId(entry.uniqueId);
    }
    toInsert.resize(inserted);
    for (const auto& entry : toInsert)
        onObjectRegistered(entry.parentUniqueId, entry.uniqueId, entry.object);
    return inserted != 0;
}

bool Manager::unRegisterReplicatedObject(std::uint32_t uniqueId, std::uint32_t localUid, std::uint32_t parentUniqueId)
{
    Object* object = get(uniqueId);
    if (!object)
        return false;
    if (object->replicatedParent())
        parentUniqueId = getUniqueId(object->replicatedParent());
    if (localUid == Object::NULL_UID)
        localUid = object->uid();
    ObjectInfos toErase;
    ObjectInfos failed;
    generateReplicatedObjectToErase(parentUniqueId, localUid, object, uniqueId, toErase, failed);
    for (const auto& entry : toErase)
        onObjectUnRegistered(entry.parentUniqueId, entry.uniqueId, entry.object, entry.localUid);
    eraseReplicatedObjects(toErase);
    return !toErase.empty();
}

bool Manager::unRegisterReplicatedObject(const Object* object, std::uint32_t localUid, std::uint32_t parentUniqueId)
{
    const std::uint32_t uniqueId = getUniqueId(object);
    return uniqueId != NULL_ID && unRegisterReplicatedObject(uniqueId, localUid, parentUniqueId);
}

// Objects with a usable hint are numbered first, then the others from the provider; both walks
// use explicit stacks so that deep trees cannot exhaust the call stack.
void Manager::generateReplicatedObjectToInsert(Object* object, std::uint32_t uniqueId, std::uint32_t localUid,
    std::uint32_t parentUniqueId, ObjectInfos& toInsert, ObjectInfos& failed)
{
    if (localUid == Object::NULL_UID)
        localUid = object->uid();
    if (parentUniqueId == NULL_ID)
        parentUniqueId = getUniqueId(object->replicatedParent());
    if (isValidUniqueId(uniqueId))
        insertUniqueIdHint(object, uniqueId);

    const auto pushChildren = [](ObjectInfos& stack, std::uint32_t parentId, Object* parent) {
        for (const auto& [uid, child] : parent->replicatedChildren())
            stack.push_back({parentId, parent, NULL_ID, uid, child, false});
    };

    // A tree being read back holds one hint per object: room for all of them up front.
    toInsert.reserve(toInsert.size() + _hints.size() + 1);
    ObjectInfos hinted{{parentUniqueId, object->replicatedParent(), uniqueId, localUid, object, false}};
    ObjectInfos unhinted;
    while (!hinted.empty()) {
        ObjectInfo entry = hinted.back();
        hinted.pop_back();
        const std::uint32_t hint = getAndRemoveUniqueIdHint(entry.object);
        if (!isValidUniqueId(hint)) {
            unhinted.push_back(entry);
            continue;
        }
        entry.uniqueId = hint;
        if (!_idProvider.takeId(hint)) {
            Logger::OBJECT_MANAGER->error("[{}] Fail to take id {} in insert operation", address(this), hint);
            failed.push_back(entry);
            continue;
        }
        toInsert.push_back(entry);
        pushChildren(hinted, hint, entry.object);
    }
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
}

void Manager::generateReplicatedObjectToErase(std::uint32_t parentUniqueId, std::uint32_t localUid, Object* object,
    std::uint32_t uniqueId, ObjectInfos& toErase, ObjectInfos& failed) const
{
    if (!isValidUniqueId(uniqueId))
        return;
    ObjectInfos stack{{parentUniqueId, object->replicatedParent(), uniqueId, localUid, object, false}};
    while (!stack.empty()) {
        const ObjectInfo entry = stack.back();
        stack.pop_back();
        if (!_idProvider.isTaken(entry.uniqueId)) {
            failed.push_back(entry);
            continue;
        }
        toErase.push_back(entry);
        for (const auto& [uid, child] : entry.object->replicatedChildren()) {
            const std::uint32_t childId = getUniqueId(child);
            if (isValidUniqueId(childId))
                stack.push_back({entry.uniqueId, entry.object, childId, uid, child, false});
        }
    }
}

bool Manager::insertReplicatedObject(std::uint32_t uniqueId, Object* object)
{
    if (!_ids.insert(uniqueId, object))
        return false;
    observeSingleObject(object);
    return true;
}

void Manager::eraseReplicatedObjects(const ObjectInfos& entries)
{
    eraseObjects(entries, nullptr);
}

void Manager::eraseObjects(const ObjectInfos& entries, const Object* dying)
{
    for (const auto& entry : entries) {
        if (entry.object != dying)
            stopObserveSingleObject(entry.object);
        _idProvider.releaseId(entry.uniqueId);
        _ids.erase(entry.uniqueId);
    }
}

bool Manager::moveReplicatedObject(std::uint32_t from, std::uint32_t to)
{
    if (!isValidUniqueId(to) || _idProvider.isTaken(to))
        return false;
    Object* object = get(from);
    if (!object)
        return false;
    _ids.erase(from);
    _ids.insert(to, object);
    _idProvider.releaseId(from);
    _idProvider.takeId(to);
    return true;
}

bool Manager::moveReplicatedObject(const Object* object, std::uint32_t to)
{
    const std::uint32_t from = getUniqueId(object);
    return from != NULL_ID && moveReplicatedObject(from, to);
}

bool Manager::swapReplicatedObjects(const Object* object1, const Object* object2)
{
    return swapReplicatedObjects(getUniqueId(object1), getUniqueId(object2));
}

bool Manager::swapReplicatedObjects(std::uint32_t uniqueId1, std::uint32_t uniqueId2)
{
    Object* object1 = get(uniqueId1);
    Object* object2 = get(uniqueId2);
    if (!object1 || !object2)
        return false;
    _ids.erase(uniqueId1);
    _ids.erase(uniqueId2);
    _ids.insert(uniqueId2, object1);
    _ids.insert(uniqueId1, object2);
    return true;
}

// Moves the highest id into the lowest gap until the ids in use are 1..n.
bool Manager::normalizedNetworkObjects()
{
    while (!_ids.empty() && _idProvider.availableCount() != 0) {
        const std::uint32_t highest = _idProvider.nextId() - 1;
        if (!moveReplicatedObject(highest, *_idProvider.lowestFreeId()))
            break;
    }
    return true;
}

bool Manager::insertUniqueIdHint(const Object* object, std::uint32_t uniqueId)
{
    return isValidUniqueId(uniqueId) && _hints.insert(object, uniqueId);
}

std::uint32_t Manager::getUniqueIdHint(const Object* object) const
{
    const auto* hint = _hints.find(object);
    return hint ? *hint : NULL_ID;
}

std::uint32_t Manager::getAndRemoveUniqueIdHint(const Object* object)
{
    const std::uint32_t hint = getUniqueIdHint(object);
    if (hint != NULL_ID)
        _hints.erase(object);
    return hint;
}

bool Manager::removeUniqueIdHint(const Object* object)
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

bool Manager::observeSingleObject(Object* object)
{
    return isNetworkAuthority() && object->observe(this);
}

bool Manager::stopObserveSingleObject(Object* object)
{
    return object->stopObserve(this);
}

void Manager::observeHierarchy(Object* object)
{
    std::vector<Object*> stack{object};
    while (!stack.empty()) {
        Object* current = stack.back();
        stack.pop_back();
        for (const auto& [uid, child] : current->replicatedChildren())
            stack.push_back(child);
        observeSingleObject(current);
    }
}

void Manager::stopObserveHierarchy(Object* object)
{
    std::vector<Object*> stack{object};
    while (!stack.empty()) {
        Object* current = stack.back();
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

void Manager::onObjectRegistered(const std::uint32_t& parentUniqueId, const std::uint32_t& uniqueId, const Object* object)
{
    for (Observer* observer : _observers)
        observer->onObjectRegistered(parentUniqueId, uniqueId, object);
}

void Manager::onObjectUnRegistered(const std::uint32_t& parentUniqueId, const std::uint32_t& uniqueId,
    const Object* object, const std::uint32_t& localUid)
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

void Manager::onObservedReplicatedObjectChildrenRegistered(Object* parent, Object* child)
{
    if (_networkReplicated)
        return;
    const std::uint32_t parentId = getUniqueId(parent);
    if (isValidUniqueId(parentId))
        registerReplicatedObject(child, NULL_ID, child->uid(), parentId);
}

void Manager::onObservedReplicatedObjectChildrenUnRegistered(Object* parent, Object* child, std::uint32_t formerUid)
{
    if (_networkReplicated)
        return;
    const std::uint32_t parentId = getUniqueId(parent);
    if (isValidUniqueId(parentId))
        unRegisterReplicatedObject(child, formerUid, parentId);
}

void Manager::onObservedReplicatedObjectChildSwapped(Object* parent, Object* child1, Object* child2)
{
    if (!_networkReplicated)
        onObjectChildSwapped(getUniqueId(parent), child2->uid(), child1->uid());
}

void Manager::onObservedReplicatedObjectChildMoved(Object* parent, Object* child, std::uint32_t formerUid)
{
    if (!_networkReplicated)
        onObjectChildMoved(getUniqueId(parent), formerUid, child->uid());
}

// The root going away forgets the tree; any other object takes only its own subtree with it.
// The dying object's observer list is being walked, so it is not touched here.
void Manager::onObserverReplicatedObjectDestroyed(Object* object)
{
    if (object == _root) {
        onObjectUnRegistered(NULL_ID, ROOT_ID, _root, Object::NULL_UID);
        stopObservingRegistered(object);
        resetTables();
        return;
    }
    const std::uint32_t uniqueId = getUniqueId(object);
    if (uniqueId == NULL_ID)
        return;
    ObjectInfos toErase;
    ObjectInfos failed;
    generateReplicatedObjectToErase(getUniqueId(object->replicatedParent()), object->uid(), object, uniqueId, toErase, failed);
    for (const auto& entry : toErase)
        onObjectUnRegistered(entry.parentUniqueId, entry.uniqueId, entry.object, entry.localUid);
    eraseObjects(toErase, object);
}

void Manager::replicateObjects(ReplicateFunction function, bool reset)
{
    if (!function)
        return;
    _ids.forEach([&](std::uint32_t id, Object* object) {
        if (object->replicatedAttributesChanged() == 0)
            return;
        function(id, object);
        if (reset)
            object->resetReplicatedAttributesChanged();
    });
}

void Manager::setLastError(fbs::Status status)
{
    _lastError = status;
    Logger::OBJECT_MANAGER->info("[{}] Error have been set to {}", address(this), statusName(status));
}

const char* Manager::statusName(fbs::Status status)
{
    const char* name = fbs::EnumNameStatus(status);
    return name && *name ? name : "Unknown";
}

void Manager::resetTables()
{
    _ids.clear();
    _idProvider.reset();
    _hints.clear();
    _unImplementedIds.clear();
    _root = nullptr;
}

// Only registered objects are observed when authority, only the root when replicated; walking
// the id table rather than the tree never reaches an object that left it unannounced.
void Manager::stopObservingRegistered(const Object* except)
{
    if (_networkReplicated) {
        if (_root && _root != except)
            _root->stopObserve(this);
        return;
    }
    _ids.forEach([this, except](std::uint32_t, Object* object) {
        if (object != except)
            object->stopObserve(this);
    });
}

const char* Manager::flatbuffersIdentifier()
{
    return IDENTIFIER;
}

const fbs::Manager* Manager::flatbuffersReadRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::Manager>(buffer, IDENTIFIER);
}

// Each object writes its own finished buffer into one reused scratch builder, copied once into
// the outer buffer aligned to its own needs, so that readers can use it in place.
flatbuffers::uoffset_t Manager::flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder, const Flags& flags) const
{
    if (!_root) {
        Logger::OBJECT_MANAGER->error("[{}] Fail to serialize to flatbuffers because there is no root registered", address(this));
        return 0;
    }
    std::vector<std::pair<std::uint32_t, const Object*>> stack{{getUniqueId(_root), _root}};
    std::vector<std::pair<std::uint32_t, flatbuffers::Offset<fbs::Object>>> written;
    written.reserve(_ids.size());
    std::vector<fbs::ObjectChild> children;
    flatbuffers::FlatBufferBuilder own(1024);
    while (!stack.empty()) {
        const auto [uniqueId, object] = stack.back();
        stack.pop_back();
        own.Clear();
        const flatbuffers::uoffset_t table = object->flatbuffersWrite(own, ALL_ATTRIBUTES, flags);
        if (table != 0)
            own.Finish(flatbuffers::Offset<flatbuffers::Table>(table), object->flatbuffersIdentifier());
        children.clear();
        for (const auto& [uid, child] : object->replicatedChildren()) {
            const std::uint32_t childId = getUniqueId(child);
            if (childId == NULL_ID)
                continue;
            children.emplace_back(childId, uid);
            stack.emplace_back(childId, child);
        }
        const auto childrenVector = builder.CreateVectorOfStructs(children);
        flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> data;
        if (table != 0) {
            builder.ForceVectorAlignment(own.GetSize(), sizeof(std::uint8_t), own.GetBufferMinAlignment());
            data = builder.CreateVector(own.GetBufferPointer(), own.GetSize());
        }
        written.emplace_back(uniqueId, fbs::CreateObject(builder, uniqueId, data, childrenVector));
    }
    // Sorted here by key rather than by reading every table back from the builder.
    std::stable_sort(written.begin(), written.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<flatbuffers::Offset<fbs::Object>> sorted;
    sorted.reserve(written.size());
    for (const auto& [uniqueId, offset] : written)
        sorted.push_back(offset);
    const auto objects = builder.CreateVector(sorted);
    return fbs::CreateManager(builder, _magic, objects).o;
}

bool Manager::canReadTree(const fbs::Manager* manager) const
{
    if (!manager)
        return false;
    if (!_root) {
        Logger::OBJECT_MANAGER->error("[{}] Fail to read manager flatbuffers with no root object", address(this));
        return false;
    }
    if (manager->magic() != _magic) {
        Logger::OBJECT_MANAGER->error(
            "[{}] The manager buffer you are trying to read from ({}) mismatch the magic uid expected ({}).",
            address(this), manager->magic(), _magic);
        return false;
    }
    if (!manager->objects()) {
        Logger::OBJECT_MANAGER->error(
            "[{}] The manager buffer you are trying to read from doesn't contains any objects", address(this));
        return false;
    }
    return true;
}

// Children are read breadth first. A unique id is queued at most once, so a child named twice
// or a child naming an ancestor is skipped; children are queued only once their parent is
// attached, so nothing is read against an object that was handed back.
bool Manager::flatbuffersRead(const fbs::Manager* manager, const Flags& flags)
{
    if (!canReadTree(manager))
        return false;
    Object* root = _root;
    setRoot(nullptr);
    clearUniqueIdHint();
    root->recursiveUnRegisterAllReplicatedChildren();

    const auto* objects = manager->objects();
    std::deque<ObjectInfo> work{{NULL_ID, nullptr, ROOT_ID, 1, root, false}};
    QueuedIds queued(*objects);
    queued.insert(ROOT_ID);
    _hints.reserve(objects->size());
    _ids.reserve(objects->size());
    while (!work.empty()) {
        ObjectInfo entry = work.front();
        work.pop_front();
        const auto index = findEntry(*objects, entry.uniqueId);
        if (index == NO_ENTRY) {
            Logger::OBJECT_MANAGER->warn("[{}] Object {} failed to create a child at local uid {}. This might be normal "
                                         "if child doesn't exist in this software version",
                address(this), entry.uniqueId, entry.localUid);
            continue;
        }
        if (entry.parent) {
            entry.object = entry.parent->getReplicatedChild(entry.localUid);
            if (!entry.object) {
                entry.object = entry.parent->createReplicatedChild(entry.localUid);
                entry.created = entry.object != nullptr;
            }
            if (!entry.object) {
                Logger::OBJECT_MANAGER->warn(
                    "[{}] Object with uid {} doesn't have any serialized data. Maybe buffer is corrupted?",
                    address(this), entry.uniqueId);
                continue;
            }
            insertUniqueIdHint(entry.object, entry.uniqueId);
        }
        const fbs::Object* stored = objects->Get(index);
        readObjectData(entry, stored, flags);
        if (entry.created && !attachCreatedChild(entry))
            continue;
        const auto* children = stored->children();
        for (flatbuffers::uoffset_t i = 0; children && i < children->size(); ++i) {
            const auto* child = children->Get(i);
            if (!queued.insert(child->uniqueId())) {
                Logger::OBJECT_MANAGER->error("[{}] Hierarchy may have some trouble, object with uid {} have already "
                                              "been handled, but is found again",
                    address(this), child->uniqueId());
                continue;
            }
            work.push_back({entry.uniqueId, entry.object, child->uniqueId(), child->localUid(), nullptr, false});
        }
    }

    root->recursiveForceRegisterPersistentChildren();
    setRoot(root);
    if (_networkReplicated) {
        std::vector<std::pair<const Object*, std::uint32_t>> hints;
        hints.reserve(_hints.size());
        _hints.forEach([&hints](const Object* object, std::uint32_t hint) { hints.emplace_back(object, hint); });
        std::sort(hints.begin(), hints.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        for (const auto& [object, hint] : hints)
            registerReplicatedObject(const_cast<Object*>(object), hint, Object::NULL_UID, NULL_ID);
    }
    clearUniqueIdHint();
    return true;
}

// The nested buffer is outside input: its frame is checked before the object sees it, and it
// is copied to an aligned place when the outer buffer does not align it.
void Manager::readObjectData(const ObjectInfo& entry, const fbs::Object* stored, const Flags& flags)
{
    const auto* data = stored->data();
    if (!data)
        return;
    Buffer nested{data->data(), data->size()};
    std::vector<std::uint64_t> aligned;
    if (!serialization::isScalarAligned(nested.data)) {
        aligned.resize((nested.size + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
        std::copy_n(nested.data, nested.size, reinterpret_cast<std::uint8_t*>(aligned.data()));
        nested.data = reinterpret_cast<const std::uint8_t*>(aligned.data());
    }
    const flatbuffers::Table* table = nullptr;
    if (serialization::checkedRootTable(nested, entry.object->flatbuffersIdentifier()))
        table = entry.object->flatbuffersReadRoot(nested);
    if (!table) {
        Logger::OBJECT_MANAGER->error("[{}] Fail to get flatbuffers root for object {}", address(this), entry.uniqueId);
        return;
    }
    if (!entry.object->flatbuffersRead(table, flags))
        Logger::OBJECT_MANAGER->error("[{}] Fail to read flatbuffers for object {}", address(this), entry.uniqueId);
}

bool Manager::attachCreatedChild(const ObjectInfo& entry)
{
    if (entry.parent->registerReplicatedChild(entry.localUid, entry.object))
        return true;
    Logger::OBJECT_MANAGER->error(
        "[{}] Fail to register child {} in object {}. This might hide a memory leak or corruption, be careful !",
        address(this), entry.localUid, entry.parentUniqueId);
    Logger::OBJECT_MANAGER->warn("[{}] Object {} and everything below it are left out of the read", address(this),
        entry.uniqueId);
    removeUniqueIdHint(entry.object);
    entry.parent->destroyReplicatedChild(entry.object);
    return false;
}

} // namespace netrep::obj
