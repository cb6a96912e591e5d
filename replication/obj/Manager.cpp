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

// The object's own table in `bytes`, or null: the frame is checked before the object's own
// reader sees it, and bytes the outer buffer does not align are first copied to `aligned`.
const flatbuffers::Table* nestedTable(
    const Object& object, const flatbuffers::Vector<std::uint8_t>& bytes, std::vector<std::uint64_t>& aligned)
{
    Buffer nested{bytes.data(), bytes.size()};
    if (!serialization::isScalarAligned(nested.data)) {
        aligned.resize((nested.size + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
        std::copy_n(nested.data, nested.size, reinterpret_cast<std::uint8_t*>(aligned.data()));
        nested.data = reinterpret_cast<const std::uint8_t*>(aligned.data());
    }
    if (!serialization::checkedRootTable(nested, object.flatbuffersIdentifier()))
        return nullptr;
    return object.flatbuffersReadRoot(nested);
}

// Finishes the object's own buffer in `own` with all attribute groups; false when it writes
// nothing.
bool writeOwnBuffer(flatbuffers::FlatBufferBuilder& own, const Object& object, const Flags& flags)
{
    const flatbuffers::uoffset_t table = object.flatbuffersWrite(own, ALL_ATTRIBUTES, flags);
    if (table == 0)
        return false;
    own.Finish(flatbuffers::Offset<flatbuffers::Table>(table), object.flatbuffersIdentifier());
    return true;
}

// Copies a finished buffer as a byte vector starting on the buffer's own alignment, so that a
// reader can use it in place.
flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> copyFinished(
    flatbuffers::FlatBufferBuilder& builder, const flatbuffers::FlatBufferBuilder& finished)
{
    builder.ForceVectorAlignment(finished.GetSize(), sizeof(std::uint8_t), finished.GetBufferMinAlignment());
    return builder.CreateVector(finished.GetBufferPointer(), finished.GetSize());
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
        const bool wrote = writeOwnBuffer(own, *object, flags);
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
        if (wrote)
            data = copyFinished(builder, own);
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

void Manager::readObjectData(const ObjectInfo& entry, const fbs::Object* stored, const Flags& flags)
{
    const auto* data = stored->data();
    if (!data)
        return;
    std::vector<std::uint64_t> aligned;
    const flatbuffers::Table* table = nestedTable(*entry.object, *data, aligned);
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

// Replication messages

namespace {

constexpr const char* REGISTER_IDENTIFIER = "OjRg";
constexpr const char* UNREGISTER_IDENTIFIER = "OjUn";
constexpr const char* MOVE_CHILD_IDENTIFIER = "OjCM";
constexpr const char* SWAP_CHILD_IDENTIFIER = "OjCS";
constexpr const char* REPLICATE_IDENTIFIER = "OjRp";

// Replicate reads the nested buffer with bit 1 of the flags set.
constexpr Flags REPLICATE_FLAGS = 2;

constexpr const char* REGISTER_NO_TABLE =
    "[{}] Fail to read a valid flatbuffers table in nestedBuffer of 'Registered' message for unique object {}This "
    "can happened if application is deprecated and flatbuffers scheme evolved without carring about compatibility. "
    "This warning can also mean that something is wrong with the code. Object will still be registered (but chance "
    "are high that attribute replication will fail, and rpc too).";
constexpr const char* REGISTER_READ_FAILED =
    "[{}] Fail to read a flatbuffers table 'Registered' message for unique object {}. This can happened if "
    "application is deprecated and flatbuffers scheme evolved without carring about compatibility. This warning can "
    "also mean that something is wrong with the code. Object will still be registered (but chance are high that "
    "attribute replication will fail, and rpc too).";
constexpr const char* REPLICATE_NO_TABLE =
    "[{}] Fail to read a valid flatbuffers table in nestedBuffer of 'Replicate' message for unique object {}This can "
    "happened if application is deprecated and flatbuffers scheme evolved without carring about compatibility. This "
    "warning can also mean that something is wrong with the code. ";
constexpr const char* REPLICATE_READ_FAILED =
    "[{}] Fail to read a flatbuffers table 'Replicate' message for unique object {}. This can happened if "
    "application is deprecated and flatbuffers scheme evolved without carring about compatibility. This warning can "
    "also mean that something is wrong with the code. ";

// The object's own finished buffer copied into `builder`; a null offset when it writes nothing.
flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> nestedBufferOf(
    flatbuffers::FlatBufferBuilder& builder, const Object& object)
{
    flatbuffers::FlatBufferBuilder own(1024);
    if (!writeOwnBuffer(own, object, 0))
        return 0;
    return copyFinished(builder, own);
}

} // namespace

template <class... Args>
bool Manager::fail(fbs::Status status, const char* text, const Args&... args)
{
    Logger::OBJECT_MANAGER->error(fmt::runtime(text), address(this), args...);
    setLastError(status);
    return false;
}

template <class... Args>
bool Manager::warnUnImplemented(const char* text, const Args&... args)
{
    Logger::OBJECT_MANAGER->warn(fmt::runtime(text), address(this), args...);
    setLastError(fbs::Status::UnImplemented);
    return true;
}

const char* Manager::flatbuffersRegisterIdentifier()
{
    return REGISTER_IDENTIFIER;
}

const char* Manager::flatbuffersUnRegisterIdentifier()
{
    return UNREGISTER_IDENTIFIER;
}

const char* Manager::flatbuffersMoveChildIdentifier()
{
    return MOVE_CHILD_IDENTIFIER;
}

const char* Manager::flatbuffersSwapChildIdentifier()
{
    return SWAP_CHILD_IDENTIFIER;
}

const char* Manager::flatbuffersReplicateIdentifier()
{
    return REPLICATE_IDENTIFIER;
}

const fbs::Register* Manager::flatbuffersRegisterGetVerifiedRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::Register>(buffer, REGISTER_IDENTIFIER);
}

const fbs::UnRegister* Manager::flatbuffersUnRegisterGetVerifiedRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::UnRegister>(buffer, UNREGISTER_IDENTIFIER);
}

const fbs::MoveChild* Manager::flatbuffersMoveChildGetVerifiedRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::MoveChild>(buffer, MOVE_CHILD_IDENTIFIER);
}

const fbs::SwapChild* Manager::flatbuffersSwapChildGetVerifiedRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::SwapChild>(buffer, SWAP_CHILD_IDENTIFIER);
}

const fbs::Replicate* Manager::flatbuffersReplicateGetVerifiedRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::Replicate>(buffer, REPLICATE_IDENTIFIER);
}

flatbuffers::uoffset_t Manager::flatbuffersWriteRegister(flatbuffers::FlatBufferBuilder& builder,
    std::uint32_t parentUniqueId, std::uint32_t objectUniqueId, const Object* object) const
{
    if (_networkReplicated || !isValidUniqueId(objectUniqueId) || !object)
        return 0;
    const auto nested = nestedBufferOf(builder, *object);
    return fbs::CreateRegister(builder, parentUniqueId, objectUniqueId, object->uid(), nested).o;
}

flatbuffers::uoffset_t Manager::flatbuffersWriteUnRegister(
    flatbuffers::FlatBufferBuilder& builder, std::uint32_t parentId, std::uint32_t id, std::uint32_t localId) const
{
    if (_networkReplicated || !isValidUniqueId(id))
        return 0;
    return fbs::CreateUnRegister(builder, parentId, id, localId).o;
}

flatbuffers::uoffset_t Manager::flatbuffersWriteMoveChild(
    flatbuffers::FlatBufferBuilder& builder, std::uint32_t parentId, std::uint32_t from, std::uint32_t to) const
{
    if (_networkReplicated || !Object::isValidUid(from) || !Object::isValidUid(to) || from == to)
        return 0;
    return fbs::CreateMoveChild(builder, parentId, from, to).o;
}

flatbuffers::uoffset_t Manager::flatbuffersWriteSwapChild(
    flatbuffers::FlatBufferBuilder& builder, std::uint32_t parentId, std::uint32_t id1, std::uint32_t id2) const
{
    if (_networkReplicated || !Object::isValidUid(id1) || !Object::isValidUid(id2) || id1 == id2)
        return 0;
    return fbs::CreateSwapChild(builder, parentId, id1, id2).o;
}

flatbuffers::uoffset_t Manager::flatbuffersWriteReplicate(
    flatbuffers::FlatBufferBuilder& builder, std::uint32_t uniqueId, const Object* object) const
{
    if (!isValidUniqueId(uniqueId) || !object)
        return 0;
    const auto nested = nestedBufferOf(builder, *object);
    return fbs::CreateReplicate(builder, uniqueId, nested).o;
}

// Every handler starts from Ok; a message that did not verify arrives as null.
bool Manager::startHandling(const void* message)
{
    _lastError = fbs::Status::Ok;
    if (message)
        return true;
    setLastError(fbs::Status::DataLoss);
    return false;
}

bool Manager::flatbuffersHandleRegister(const fbs::Register* message)
{
    if (!startHandling(message))
        return false;
    const std::uint32_t objectUniqueId = message->objectUniqueId();
    return safeRegister(message->parentUniqueId(), objectUniqueId, message->localId(), [&](Object* object) {
        readNestedBuffer(object, message->nestedBuffer(), objectUniqueId, 0, REGISTER_NO_TABLE, REGISTER_READ_FAILED);
    });
}

bool Manager::flatbuffersHandleUnRegister(const fbs::UnRegister* message)
{
    if (!startHandling(message))
        return false;
    return safeUnRegister(message->parentId(), message->id(), message->localId());
}

bool Manager::flatbuffersHandleMoveChild(const fbs::MoveChild* message)
{
    if (!startHandling(message))
        return false;
    return safeMoveChild(message->parentId(), message->from(), message->to());
}

bool Manager::flatbuffersHandleSwapChild(const fbs::SwapChild* message)
{
    if (!startHandling(message))
        return false;
    return safeSwapChild(message->parentId(), message->id1(), message->id2());
}

bool Manager::flatbuffersHandleReplicate(const fbs::Replicate* message)
{
    if (!startHandling(message))
        return false;
    const std::uint32_t uniqueId = message->uniqueId();
    return safeReplicate(uniqueId, [&](Object* object) {
        readNestedBuffer(
            object, message->nestedBuffer(), uniqueId, REPLICATE_FLAGS, REPLICATE_NO_TABLE, REPLICATE_READ_FAILED);
    });
}

// A nested buffer that cannot be read is reported and skipped: the structure change goes on.
void Manager::readNestedBuffer(Object* object, const flatbuffers::Vector<std::uint8_t>* bytes, std::uint32_t uniqueId,
    const Flags& flags, const char* noTableText, const char* readFailedText) const
{
    if (!bytes)
        return;
    std::vector<std::uint64_t> aligned;
    const flatbuffers::Table* table = nestedTable(*object, *bytes, aligned);
    if (!table)
        Logger::OBJECT_MANAGER->warn(fmt::runtime(noTableText), address(this), uniqueId);
    else if (!object->flatbuffersRead(table, flags))
        Logger::OBJECT_MANAGER->warn(fmt::runtime(readFailedText), address(this), uniqueId);
}

bool Manager::preCheckReplicationMessage()
{
    if (_networkReplicated && _root)
        return true;
    setLastError(fbs::Status::FailedPrecondition);
    return false;
}

bool Manager::safeRegister(std::uint32_t parentUniqueId, std::uint32_t objectUniqueId, std::uint32_t localId,
    const ObjectCallback& callback)
{
    if (!preCheckReplicationMessage())
        return false;
    if (objectUniqueId == ROOT_ID && parentUniqueId == NULL_ID)
        return setRoot(_root);
    if (!isValidUniqueId(parentUniqueId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Register' message because parentUniqueId {} is invalid (Status::InvalidArgument)",
            parentUniqueId);
    if (!isValidUniqueId(objectUniqueId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Register' message because objectUniqueId {} is invalid (Status::InvalidArgument)",
            objectUniqueId);
    if (!Object::isValidUid(localId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Register' message because object's localId {} is invalid (Status::InvalidArgument)",
            localId);
    Object* parent = get(parentUniqueId);
    if (parent)
        return createAndRegisterChild(parent, objectUniqueId, localId, callback);
    if (!isIdUnImplemented(parentUniqueId))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'Register' message because object's parent with unique id {} doesn't exist. "
            "(Status::NotFound)",
            parentUniqueId);
    if (!insertUnImplementedId(objectUniqueId, {parentUniqueId, localId}))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Register' message, because object's parent {} is an unimplemented object. But id {} "
            "is already registered as an unimplemented id. (Status::Internal)",
            parentUniqueId, objectUniqueId);
    return warnUnImplemented(
        "[{}] Fail to handle 'Register' message, because object's parent {} is an unimplemented object. "
        "(Status::UnImplemented)",
        parentUniqueId);
}

// The child already at `localId` takes the message as it is; otherwise the parent makes it, or
// the id is recorded as one this program cannot make.
bool Manager::createAndRegisterChild(
    Object* parent, std::uint32_t objectUniqueId, std::uint32_t localId, const ObjectCallback& callback)
{
    const std::uint32_t parentUniqueId = getUniqueId(parent);
    Object* child = parent->getReplicatedChild(localId);
    const bool created = child == nullptr;
    if (created) {
        child = parent->createReplicatedChild(localId);
        if (!child) {
            if (!insertUnImplementedId(objectUniqueId, {parentUniqueId, localId}))
                return fail(fbs::Status::Internal,
                    "[{}] Fail to handle 'Register' message because object's parent fail to get or create object with "
                    "localid {}. Object {} was already in the unimplemented id list, something went wrong. "
                    "(Status::UnImplemented)",
                    localId, objectUniqueId);
            return warnUnImplemented(
                "[{}] Fail to handle 'Register' message because object's parent fail to get or create object with "
                "localid {}. Maybe object isn't implemented. This case shouldn't be treated as an error to support "
                "communication with outdated application (or maybe authority is deprecated ?) "
                "(Status::UnImplemented)",
                localId);
        }
    }
    if (callback)
        callback(child);
    if (created && !parent->registerReplicatedChild(localId, child)) {
        parent->destroyReplicatedChild(child);
        return fail(fbs::Status::Internal,
            "[{}] Fail to registerReplicatedChild in parent due to internal error (Status::Internal). This error is "
            "pretty severe and should never happen in production! Please disconnect and reconnect as soon as possible "
            "to authority. This error is hiding a bug somewhere. (Status::Internal)");
    }
    if (registerReplicatedObject(child, objectUniqueId, localId, parentUniqueId))
        return true;
    if (created) {
        parent->unRegisterReplicatedChild(child);
        parent->destroyReplicatedChild(child);
    }
    return fail(fbs::Status::Internal,
        "[{}] Fail to registerReplicatedObject due to internal error (Status::Internal). This error is pretty severe "
        "and should never happen in production! Please disconnect and reconnect as soon as possible to authority. This "
        "error is hiding a bug somewhere. (Status::Internal)");
}

bool Manager::safeUnRegister(std::uint32_t parentId, std::uint32_t id, std::uint32_t localId)
{
    if (!preCheckReplicationMessage())
        return false;
    if (id == ROOT_ID) {
        Object* root = _root;
        root->recursiveUnRegisterAllReplicatedChildren();
        return setRoot(root);
    }
    if (!isValidUniqueId(id))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'UnRegister' message because id {} is invalid. (Status::InvalidArgument)", id);
    if (!isValidUniqueId(parentId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'UnRegister' message because parentId {} is invalid. (Status::InvalidArgument)",
            parentId);
    if (!Object::isValidUid(localId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'UnRegister' message because localId {} is invalid. (Status::InvalidArgument)",
            localId);
    Object* parent = get(parentId);
    if (!parent) {
        if (!isIdUnImplemented(parentId))
            return fail(fbs::Status::NotFound,
                "[{}] Fail to handle 'UnRegister' message because object's parent {} doesn't exist. (Status::NotFound)",
                parentId);
        removeUnImplementedId(id);
        return warnUnImplemented("[{}] Fail to handle 'UnRegister' message, because object's parent {} is an "
                                 "unimplemented object. Everything will continue to work as expected. "
                                 "(Status::UnImplemented)",
            parentId);
    }
    if (!unRegisterReplicatedObject(id, localId, parentId)) {
        if (removeUnImplementedId(id))
            return warnUnImplemented("[{}] Fail to handle 'UnRegister' message, because object {} is an unimplemented "
                                     "object. Everything will continue to work as expected. (Status::UnImplemented)",
                id);
        return fail(fbs::Status::Internal,
            "[{}] Fail to unregister id {} from manager while handling 'UnRegister' message, continue.(Status::Internal)",
            id);
    }
    if (!parent->unRegisterReplicatedChild(localId))
        return fail(fbs::Status::Internal,
            "[{}] Fail to unregister localId {} from object {} while handling 'UnRegister' message, "
            "continue.(Status::Internal)",
            localId, parentId);
    return true;
}

bool Manager::safeMoveChild(std::uint32_t parentId, std::uint32_t from, std::uint32_t to)
{
    if (!preCheckReplicationMessage())
        return false;
    if (!isValidUniqueId(parentId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'MoveChild' message because parentId {} is invalid. (Status::InvalidArgument)",
            parentId);
    if (!Object::isValidUid(from))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'MoveChild' message because from {} is invalid. (Status::InvalidArgument)", from);
    if (!Object::isValidUid(to))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'MoveChild' message because to {} is invalid. (Status::InvalidArgument)", to);
    if (from == to)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'MoveChild' message because from==to ({}). (Status::OutOfRange)", to);
    Object* parent = get(parentId);
    if (!parent) {
        if (!isIdUnImplemented(parentId))
            return fail(fbs::Status::NotFound,
                "[{}] Fail to handle 'MoveChild' message because parent {} doesn't exist. (Status::NotFound)", parentId);
        return warnUnImplemented("[{}] Fail to handle 'MoveChild' message, because parent {} is an unimplemented "
                                 "object. Everything will continue to work as expected. (Status::UnImplemented)",
            parentId);
    }
    if (parent->getReplicatedChild(to) || getIdFromUnImplementedInfo({parentId, to}) != NULL_ID)
        return fail(fbs::Status::AlreadyExists,
            "[{}] Fail to handle 'MoveChild' message because parent {} already have a child with id {}. Can't move "
            "object from {} (Status::AlreadyExists)",
            parentId, to, from);
    if (parent->getReplicatedChild(from)) {
        if (parent->moveReplicatedChild(from, to))
            return true;
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'MoveChild' message because of internal error. Can't move object from {} to {} in "
            "unique object {}. (Status::Internal)",
            from, to, parentId);
    }
    const std::uint32_t unImplemented = getIdFromUnImplementedInfo({parentId, from});
    if (unImplemented == NULL_ID)
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'MoveChild' message because parent {} doesn't have any child with id {}. "
            "(Status::NotFound)",
            parentId, from);
    removeUnImplementedId(unImplemented);
    insertUnImplementedId(unImplemented, {parentId, to});
    return warnUnImplemented("[{}] Handle 'MoveChild' of an unimplemented id {} (Status::UnImplemented)", unImplemented);
}

bool Manager::safeSwapChild(std::uint32_t parentId, std::uint32_t id1, std::uint32_t id2)
{
    if (!preCheckReplicationMessage())
        return false;
    if (!isValidUniqueId(parentId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'SwapChild' message because parentId {} is invalid. (Status::InvalidArgument)",
            parentId);
    if (!Object::isValidUid(id1))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'SwapChild' message because id1 {} is invalid. (Status::InvalidArgument)", id1);
    if (!Object::isValidUid(id2))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'SwapChild' message because id2 {} is invalid. (Status::InvalidArgument)", id2);
    if (id1 == id2)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'SwapChild' message because id1==id2 ({}). (Status::OutOfRange)", id2);
    const std::uint32_t unImplemented1 = getIdFromUnImplementedInfo({parentId, id1});
    const std::uint32_t unImplemented2 = getIdFromUnImplementedInfo({parentId, id2});
    Object* parent = get(parentId);
    if (!parent) {
        if (!isIdUnImplemented(parentId))
            return fail(fbs::Status::NotFound,
                "[{}] Fail to handle 'SwapChild' message because parent {} doesn't exist. (Status::NotFound)", parentId);
        if (!safeSwapChildUnImplementedIds(parentId, id1, id2, unImplemented1, unImplemented2))
            return false;
        return warnUnImplemented("[{}] Fail to handle 'SwapChild' message, because parent {} is an unimplemented "
                                 "object. Everything will continue to work as expected. (Status::UnImplemented)",
            parentId);
    }
    const bool has1 = parent->getReplicatedChild(id1) != nullptr;
    const bool has2 = parent->getReplicatedChild(id2) != nullptr;
    if (has1 && has2) {
        if (parent->swapReplicatedChildren(id1, id2))
            return true;
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because of internal error. Can't swap object {} and {} in unique "
            "object {}. (Status::Internal)",
            id1, id2, parentId);
    }
    if (!has1 && unImplemented1 == NULL_ID)
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'SwapChild' message because id1 {} isn't registered. (Status::NotFound)", id1);
    if (!has2 && unImplemented2 == NULL_ID)
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'SwapChild' message because id2 {} isn't registered. (Status::NotFound)", id2);
    if (has2)
        return swapChildWithUnImplemented(parent, parentId, id2, id1, unImplemented1, true);
    if (has1)
        return swapChildWithUnImplemented(parent, parentId, id1, id2, unImplemented2, false);
    if (!safeSwapChildUnImplementedIds(parentId, id1, id2, unImplemented1, unImplemented2))
        return false;
    return warnUnImplemented("[{}] Fail to handle 'SwapChild' message, because both objects are unimplemented. "
                             "Everything will continue to work as expected. (Status::UnImplemented)",
        parentId);
}

// The real child moves from `from` to `to`, and the unimplemented id recorded at `to` takes
// `from`; `first` tells whether that id sat at the message's id1.
bool Manager::swapChildWithUnImplemented(Object* parent, std::uint32_t parentId, std::uint32_t from, std::uint32_t to,
    std::uint32_t unImplemented, bool first)
{
    if (!parent->moveReplicatedChild(from, to))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because of internal error. Can't move object from {} to {} in "
            "unique object {}. (Status::Internal)",
            from, to, parentId);
    if (!removeUnImplementedId(unImplemented))
        return fail(fbs::Status::Internal,
            first ? "[{}] Fail to handle 'SwapChild' message because internal error when removing unimplemented id1. "
                    "(Status::Internal)"
                  : "[{}] Fail to handle 'SwapChild' message because internal error when removing unimplemented id2. "
                    "(Status::Internal)");
    if (!insertUnImplementedId(unImplemented, {parentId, from}))
        return fail(fbs::Status::Internal,
            first ? "[{}] Fail to handle 'SwapChild' message because internal error when inserting unimplemented id1 "
                    "{}(Status::Internal)"
                  : "[{}] Fail to handle 'SwapChild' message because internal error when inserting unimplemented id2 "
                    "{}(Status::Internal)",
            unImplemented);
    return warnUnImplemented(first ? "[{}] Fail to handle 'SwapChild' message correctly, because id1 object is "
                                     "unimplemented. Everything will continue to work as expected. "
                                     "(Status::UnImplemented)"
                                   : "[{}] Fail to handle 'SwapChild' message correctly, because id2 object is "
                                     "unimplemented. Everything will continue to work as expected. "
                                     "(Status::UnImplemented)",
        parentId);
}

bool Manager::safeSwapChildUnImplementedIds(std::uint32_t parentId, std::uint32_t localId1, std::uint32_t localId2,
    std::uint32_t uniqueId1, std::uint32_t uniqueId2)
{
    if (!isValidUniqueId(uniqueId1))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'SwapChild' message because unique id1 {} isn't present. (Status::NotFound)",
            uniqueId1);
    if (!isValidUniqueId(uniqueId2))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'SwapChild' message because unique id2 {} isn't present. (Status::NotFound)",
            uniqueId2);
    if (!removeUnImplementedId(uniqueId1))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because internal error when removing unimplemented id1 {}. "
            "(Status::Internal)",
            uniqueId1);
    if (!removeUnImplementedId(uniqueId2))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because internal error when removing unimplemented id2 {}. "
            "(Status::Internal)",
            uniqueId2);
    if (!insertUnImplementedId(uniqueId1, {parentId, localId2}))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because internal error when inserting unimplemented uniqueid1 "
            "{}(Status::Internal)",
            uniqueId1);
    if (!insertUnImplementedId(uniqueId2, {parentId, localId1}))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because internal error when inserting unimplemented unique id2 "
            "{}(Status::Internal)",
            uniqueId2);
    return true;
}

bool Manager::safeReplicate(std::uint32_t uniqueId, const ObjectCallback& callback)
{
    if (!isValidUniqueId(uniqueId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Replicate' message because unique id {} isn't valid. (Status::InvalidArgument)",
            uniqueId);
    if (Object* object = get(uniqueId)) {
        if (callback)
            callback(object);
        return true;
    }
    if (isIdUnImplemented(uniqueId))
        return warnUnImplemented(
            "[{}] Fail to handle 'Replicate' message, because object {} is an unimplemented object. "
            "(Status::UnImplemented)",
            uniqueId);
    return fail(fbs::Status::NotFound,
        "[{}] Fail to handle 'Replicate' message because object {} doesn't exist. (Status::NotFound)", uniqueId);
}

bool Manager::safeMove(std::uint32_t from, std::uint32_t to)
{
    if (!preCheckReplicationMessage())
        return false;
    if (!isValidUniqueId(from))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Move' message because from {} is invalid. (Status::InvalidArgument)", from);
    if (!isValidUniqueId(to))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Move' message because to {} is invalid. (Status::InvalidArgument)", to);
    if (from == to)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Move' message because from==to ({}). (Status::OutOfRange)", to);
    if (from == ROOT_ID)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Move' message because id {} is root. Can't move root. (Status::OutOfRange)", from);
    if (to == ROOT_ID)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Move' message because dest {} is root. Can't move to root. (Status::OutOfRange)", to);
    if (contains(to) || isIdUnImplemented(to))
        return fail(fbs::Status::AlreadyExists,
            "[{}] Fail to handle 'Move' message from {} because destination {} is already registered. "
            "(Status::AlreadyExists)",
            from, to);
    if (contains(from)) {
        if (moveReplicatedObject(from, to))
            return true;
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Move' message because of internal error.Can't move object from {} to {}. "
            "(Status::Internal)",
            from, to);
    }
    if (!isIdUnImplemented(from))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'Move' message because id {} isn't registered. Can't move object to {}. "
            "(Status::NotFound)",
            from, to);
    const UnImplementedId place = getIdUnImplementedInfo(from);
    if (!removeUnImplementedId(from) || !insertUnImplementedId(to, place))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Move' message because of internal error with unimplemented ids. Can't move object "
            "from {} to {}. (Status::Internal)",
            from, to);
    return warnUnImplemented("[{}] 'Move' unimplemented id {} to {} (Status::UnImplemented)", from, to);
}

bool Manager::safeSwap(std::uint32_t id1, std::uint32_t id2)
{
    if (!preCheckReplicationMessage())
        return false;
    if (!isValidUniqueId(id1))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Swap' message because id1 {} is invalid. (Status::InvalidArgument)", id1);
    if (!isValidUniqueId(id2))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Swap' message because id2 {} is invalid. (Status::InvalidArgument)", id2);
    if (id1 == id2)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Swap' message because id1==id2 ({}). (Status::OutOfRange)", id2);
    if (id1 == ROOT_ID)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Swap' message because id {} is root. Can't swap with root. (Status::OutOfRange)", id1);
    if (id2 == ROOT_ID)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Swap' message because dest {} is root. Can't swap with root. (Status::OutOfRange)",
            id2);
    const bool registered1 = contains(id1);
    const bool registered2 = contains(id2);
    if (registered1 && registered2) {
        if (swapReplicatedObjects(id1, id2))
            return true;
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Swap' message because internal error when swapping {} and {}. (Status::Internal)",
            id1, id2);
    }
    if (!registered1 && !isIdUnImplemented(id1))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'Swap' message because id1 {} isn't registered. (Status::NotFound)", id1);
    if (!registered2 && !isIdUnImplemented(id2))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'Swap' message because id2 {} isn't registered. (Status::NotFound)", id2);
    if (registered1)
        return swapWithUnImplemented(id1, id2, true);
    if (registered2)
        return swapWithUnImplemented(id2, id1, false);
    setLastError(fbs::Status::UnImplemented);
    return true;
}

// The registered object takes the unimplemented id, and its former id is recorded at the
// unimplemented id's place.
bool Manager::swapWithUnImplemented(std::uint32_t registered, std::uint32_t unImplemented, bool registeredFirst)
{
    const UnImplementedId place = getIdUnImplementedInfo(unImplemented);
    if (!removeUnImplementedId(unImplemented))
        return fail(fbs::Status::Internal,
            registeredFirst ? "[{}] Fail to handle 'Swap' message because internal error when removing unimplemented "
                              "id2 {}. (Status::Internal)"
                            : "[{}] Fail to handle 'Swap' message because internal error when removing unimplemented "
                              "id1 {}. (Status::Internal)",
            unImplemented);
    if (!moveReplicatedObject(registered, unImplemented))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Swap' message because internal error when moving {} to {}. (Status::Internal)",
            registered, unImplemented);
    if (!insertUnImplementedId(registered, place))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Swap' message because internal error when inserting unimplemented id {}. "
            "(Status::Internal)",
            registered);
    setLastError(fbs::Status::UnImplemented);
    return true;
}

} // namespace netrep::obj
