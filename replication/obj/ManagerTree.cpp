#include "replication/obj/Manager.h"

#include "netrep/obj/fbs/Manager_generated.h"
#include "replication/Logger.h"
#include "replication/obj/NestedBuffer.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace netrep::obj {

namespace {

constexpr const char* IDENTIFIER = "Objs";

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

const char* Manager::flatbuffersIdentifier()
{
    return IDENTIFIER;
}

const fbs::Manager* Manager::flatbuffersReadRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::Manager>(buffer, IDENTIFIER, *Logger::OBJECT_MANAGER, nullptr);
}

// Each object writes its own finished buffer into one reused scratch builder, copied once into
// the outer buffer aligned to its own needs, so that readers can use it in place.
flatbuffers::uoffset_t Manager::flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder, const Flags& flags) const
{
    if (!_root) {
        Logger::OBJECT_MANAGER->error("[{}] Fail to serialize to flatbuffers because there is no root registered", fmt::ptr(this));
        return 0;
    }
    std::vector<std::pair<std::uint32_t, const ObjectNode*>> stack{{idOf(_root), _root}};
    std::vector<std::pair<std::uint32_t, flatbuffers::Offset<fbs::Object>>> written;
    written.reserve(_ids.size());
    std::vector<fbs::ObjectChild> children;
    flatbuffers::FlatBufferBuilder own(1024);
    while (!stack.empty()) {
        const auto [uniqueId, object] = stack.back();
        stack.pop_back();
        const bool wrote = NestedBuffer::finish(own, *object, flags);
        children.clear();
        for (const auto& [uid, child] : object->replicatedChildren()) {
            const std::uint32_t childId = idOf(child);
            if (childId == NULL_ID)
                continue;
            children.emplace_back(childId, uid);
            stack.emplace_back(childId, child);
        }
        const auto childrenVector = builder.CreateVectorOfStructs(children);
        flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> data;
        if (wrote)
            data = NestedBuffer::copy(builder, own);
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
    if (!manager) {
        Logger::OBJECT_MANAGER->error("[{}] Fail to read manager flatbuffers from a buffer that did not verify",
            fmt::ptr(this));
        return false;
    }
    if (!_root) {
        Logger::OBJECT_MANAGER->error("[{}] Fail to read manager flatbuffers with no root object", fmt::ptr(this));
        return false;
    }
    if (manager->magic() != _magic) {
        Logger::OBJECT_MANAGER->error(
            "[{}] The manager buffer you are trying to read from ({}) mismatch the magic uid expected ({}).",
            fmt::ptr(this), manager->magic(), _magic);
        return false;
    }
    if (!manager->objects()) {
        Logger::OBJECT_MANAGER->error(
            "[{}] The manager buffer you are trying to read from doesn't contains any objects", fmt::ptr(this));
        return false;
    }
    return true;
}

// Children are read breadth first. A unique id is queued at most once, so a child named twice
// or a child naming an ancestor is skipped; children are queued only once their parent is
// attached, so nothing is read against an object that was handed back. A child is made only
// when the registration at the end gives it a unique id: every row the read adds is one that
// the next save writes. The persistent children the buffer left out are registered again
// afterwards, under the objects read that pin them.
bool Manager::flatbuffersRead(const fbs::Manager* manager, const Flags& flags)
{
    if (!canReadTree(manager))
        return false;
    ObjectNode* root = _root;
    setRoot(nullptr);
    clearUniqueIdHint();
    root->recursiveUnRegisterAllReplicatedChildren();

    const auto* objects = manager->objects();
    std::deque<ObjectInfo> work{{NULL_ID, nullptr, ROOT_ID, 1, root, false}};
    QueuedIds queued(*objects);
    queued.insert(ROOT_ID);
    _hints.reserve(objects->size());
    _ids.reserve(objects->size());
    // The authority needs the hints only once the tree is read: each waits a few objects while
    // its slot loads.
    PendingHints pendingHints;
    pendingHints.reserve(LOOK_AHEAD);
    // The root and the objects read that pin persistent children: the only ones that may miss
    // some afterwards.
    std::vector<ObjectNode*> holders{root};
    while (!work.empty()) {
        ObjectInfo entry = work.front();
        work.pop_front();
        const auto index = findEntry(*objects, entry.uniqueId);
        if (index == NO_ENTRY) {
            Logger::OBJECT_MANAGER->warn("[{}] Object {} failed to create a child at local uid {}. This might be normal "
                                         "if child doesn't exist in this software version",
                fmt::ptr(this), entry.uniqueId, entry.localUid);
            continue;
        }
        if (entry.parent) {
            entry.object = entry.parent->getReplicatedChild(entry.localUid);
            if (!entry.object) {
                if (!willHoldUniqueId(entry, root) && !entry.parent->isPersistentChild(entry.localUid)) {
                    logRefusedChild(entry);
                    continue;
                }
                entry.object = entry.parent->createReplicatedChild(entry.localUid);
                entry.created = entry.object != nullptr;
            }
            if (!entry.object) {
                Logger::OBJECT_MANAGER->warn(
                    "[{}] Object with uid {} doesn't have any serialized data. Maybe buffer is corrupted?",
                    fmt::ptr(this), entry.uniqueId);
                continue;
            }
            if (_networkReplicated)
                insertUniqueIdHint(entry.object, entry.uniqueId);
        }
        const fbs::Object* stored = objects->Get(index);
        readObjectData(entry, stored, flags);
        if (entry.created && !attachCreatedChild(entry))
            continue;
        if (entry.parent && !_networkReplicated)
            deferUniqueIdHint(entry.object, entry.uniqueId, pendingHints);
        if (entry.parent && entry.object->hasPersistentChildren())
            holders.push_back(entry.object);
        const auto* children = stored->children();
        if (children)
            entry.object->reserveReplicatedChildren(children->size());
        for (flatbuffers::uoffset_t i = 0; children && i < children->size(); ++i) {
            const auto* child = children->Get(i);
            if (!queued.insert(child->uniqueId())) {
                Logger::OBJECT_MANAGER->error("[{}] Hierarchy may have some trouble, object with uid {} have already "
                                              "been handled, but is found again",
                    fmt::ptr(this), child->uniqueId());
                continue;
            }
            work.push_back({entry.uniqueId, entry.object, child->uniqueId(), child->localUid(), nullptr, false});
        }
    }

    insertUniqueIdHints(pendingHints);
    for (ObjectNode* holder : holders)
        holder->restoreMissingPersistentChildren();
    setRoot(root);
    if (_networkReplicated) {
        std::vector<std::pair<const ObjectNode*, std::uint32_t>> hints;
        hints.reserve(_hints.size());
        _hints.forEach([&hints](const ObjectNode* object, std::uint32_t hint) { hints.emplace_back(object, hint); });
        std::sort(hints.begin(), hints.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        for (const auto& [object, hint] : hints)
            registerReplicatedObject(const_cast<ObjectNode*>(object), hint, ObjectNode::NULL_UID, NULL_ID);
    }
    clearUniqueIdHint();
    return true;
}

void Manager::deferUniqueIdHint(const ObjectNode* object, std::uint32_t uniqueId, PendingHints& pending)
{
    _hints.prefetch(object);
    pending.emplace_back(object, uniqueId);
    if (pending.size() == LOOK_AHEAD)
        insertUniqueIdHints(pending);
}

void Manager::insertUniqueIdHints(PendingHints& pending)
{
    for (const auto& [object, uniqueId] : pending)
        insertUniqueIdHint(object, uniqueId);
    pending.clear();
}

void Manager::readObjectData(const ObjectInfo& entry, const fbs::Object* stored, const Flags& flags)
{
    const auto* data = stored->data();
    if (!data)
        return;
    serialization::AlignedBytes aligned;
    const flatbuffers::Table* table = NestedBuffer::table(*entry.object, *data, aligned);
    if (!table) {
        Logger::OBJECT_MANAGER->error("[{}] Fail to get flatbuffers root for object {}", fmt::ptr(this), entry.uniqueId);
        return;
    }
    if (!entry.object->flatbuffersRead(table, flags))
        Logger::OBJECT_MANAGER->error("[{}] Fail to read flatbuffers for object {}", fmt::ptr(this), entry.uniqueId);
}

// The authority numbers every object it reaches, giving fresh ids where the buffer's cannot be
// taken; a replica registers only what the buffer numbers, under a parent that is registered.
// A child made for anything else would be a row that no save or message could name.
bool Manager::willHoldUniqueId(const ObjectInfo& entry, const ObjectNode* root) const
{
    if (!_networkReplicated)
        return true;
    return isValidUniqueId(entry.uniqueId) && (entry.parent == root || getUniqueIdHint(entry.parent) != NULL_ID);
}

bool Manager::attachCreatedChild(const ObjectInfo& entry)
{
    if (entry.parent->registerReplicatedChild(entry.localUid, entry.object))
        return true;
    logRefusedChild(entry);
    removeUniqueIdHint(entry.object);
    entry.parent->destroyReplicatedChild(entry.object);
    return false;
}

void Manager::logRefusedChild(const ObjectInfo& entry) const
{
    Logger::OBJECT_MANAGER->error(
        "[{}] Fail to register child {} in object {}. This might hide a memory leak or corruption, be careful !",
        fmt::ptr(this), entry.localUid, entry.parentUniqueId);
    Logger::OBJECT_MANAGER->warn("[{}] Object {} and everything below it are left out of the read", fmt::ptr(this),
        entry.uniqueId);
}

} // namespace netrep::obj
