#pragma once

#include "replication/Flags.h"
#include "replication/obj/ObjectNode.h"
#include "replication/unique/IdProvider.h"
#include "replication/unique/PointerMap.h"
#include "replication/unique/DenseIdMap.h"

#include "netrep/obj/fbs/Status_generated.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace netrep::obj {

namespace fbs {
struct Manager;
struct Object;
struct Register;
struct UnRegister;
struct MoveChild;
struct SwapChild;
struct Replicate;
} // namespace fbs

// Gives every object of one tree a unique id (the root has 1) by observing the tree, and
// writes the whole tree into one "Objs" buffer and rebuilds it from one. As the network
// authority (the default) it follows the tree by itself; when network replicated it registers
// only what it is told. It keeps the registered objects whose attributes changed, so that
// replicating costs what changed, not what exists. Used on the thread that owns the tree.
//
// The sources follow the concerns: Manager.cpp the id table, hints and changed objects,
// ManagerTree.cpp the whole-tree buffer, ManagerMessages.cpp the replication messages.
class Manager : public ObjectNode::Observer {
public:
    using IdProvider = unique::IdProvider<unsigned int, 1u, 4294967295u>;

    static constexpr std::uint32_t NULL_ID = 0;
    static constexpr std::uint32_t ROOT_ID = 1;
    static constexpr bool isValidUniqueId(std::uint32_t id) { return id - 1u <= 4294967293u; }

    // Where the remote side keeps an object that could not be made here.
    struct UnImplementedId {
        std::uint32_t parentUniqueId = 0;
        std::uint32_t localUid = 0;
    };

    // One entry of the registration, unregistration and read work lists.
    struct ObjectInfo {
        std::uint32_t parentUniqueId = 0;
        ObjectNode* parent = nullptr;
        std::uint32_t uniqueId = 0;
        std::uint32_t localUid = 1;
        ObjectNode* object = nullptr;
        bool created = false;
    };
    using ObjectInfos = std::vector<ObjectInfo>;

    // Told of every registration, unregistration, move and swap, in the order they happen.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void onObjectRegistered(const std::uint32_t& parentUniqueId, const std::uint32_t& uniqueId, const ObjectNode* object) = 0;
        virtual void onObjectUnRegistered(const std::uint32_t& parentUniqueId, const std::uint32_t& uniqueId,
            const ObjectNode* object, const std::uint32_t& localUid) = 0;
        virtual void onObjectChildMoved(const std::uint32_t& parentUniqueId, const std::uint32_t& from, const std::uint32_t& to) = 0;
        virtual void onObjectChildSwapped(const std::uint32_t& parentUniqueId, const std::uint32_t& uid1, const std::uint32_t& uid2) = 0;
    };

    using ReplicateFunction = std::function<void(std::uint32_t, const ObjectNode*)>;
    // Applied to the object a Register or Replicate message is about.
    using ObjectCallback = std::function<void(ObjectNode*)>;

    Manager();
    ~Manager() override;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    // Root and mode
    bool setRoot(ObjectNode* root);
    bool clearRoot();
    ObjectNode* root() const { return _root; }
    bool isNetworkReplicated() const { return _networkReplicated; }
    bool isNetworkAuthority() const { return !_networkReplicated; }
    void setIsNetworkReplicated(bool replicated);
    void setIsNetworkAuthority(bool authority) { setIsNetworkReplicated(!authority); }

    // Lookups
    ObjectNode* get(std::uint32_t uniqueId) const;
    std::uint32_t getUniqueId(const ObjectNode* object) const;
    bool contains(const ObjectNode* object) const { return getUniqueId(object) != NULL_ID; }
    bool contains(std::uint32_t uniqueId) const { return get(uniqueId) != nullptr; }
    std::size_t size() const { return _ids.size(); }
    std::uint32_t getMaxUniqueId() const;
    std::uint64_t unusedUniqueIdCount() const { return _idProvider.availableCount(); }
    const IdProvider& idProvider() const { return _idProvider; }
    std::uint64_t magic() const { return _magic; }

    // Registration
    bool registerReplicatedObject(ObjectNode* object, std::uint32_t uniqueId, std::uint32_t localUid, std::uint32_t parentUniqueId);
    bool unRegisterReplicatedObject(std::uint32_t uniqueId, std::uint32_t localUid, std::uint32_t parentUniqueId);
    bool unRegisterReplicatedObject(const ObjectNode* object, std::uint32_t localUid, std::uint32_t parentUniqueId);
    void generateReplicatedObjectToInsert(ObjectNode* object, std::uint32_t uniqueId, std::uint32_t localUid,
        std::uint32_t parentUniqueId, ObjectInfos& toInsert, ObjectInfos& failed);
    void generateReplicatedObjectToErase(std::uint32_t parentUniqueId, std::uint32_t localUid, ObjectNode* object,
        std::uint32_t uniqueId, ObjectInfos& toErase, ObjectInfos& failed) const;
    // Enters the pair when neither side is present yet; observes the object when authority.
    bool insertReplicatedObject(std::uint32_t uniqueId, ObjectNode* object);
    void eraseReplicatedObjects(const ObjectInfos& entries);

    // Changing unique ids; nobody is notified
    bool moveReplicatedObject(std::uint32_t from, std::uint32_t to);
    bool moveReplicatedObject(const ObjectNode* object, std::uint32_t to);
    bool swapReplicatedObjects(const ObjectNode* object1, const ObjectNode* object2);
    bool swapReplicatedObjects(std::uint32_t uniqueId1, std::uint32_t uniqueId2);
    bool normalizedNetworkObjects();

    // Hints: the id an object gets at its next registration
    bool insertUniqueIdHint(const ObjectNode* object, std::uint32_t uniqueId);
    std::uint32_t getUniqueIdHint(const ObjectNode* object) const;
    std::uint32_t getAndRemoveUniqueIdHint(const ObjectNode* object);
    bool removeUniqueIdHint(const ObjectNode* object);
    void clearUniqueIdHint() { _hints.clear(); }

    // Unique ids the remote side uses for objects that do not exist here
    bool insertUnImplementedId(std::uint32_t uniqueId, const UnImplementedId& place);
    bool isIdUnImplemented(std::uint32_t uniqueId) const { return _unImplementedIds.count(uniqueId) != 0; }
    UnImplementedId getIdUnImplementedInfo(std::uint32_t uniqueId) const;
    std::uint32_t getIdFromUnImplementedInfo(const UnImplementedId& place) const;
    bool removeUnImplementedId(std::uint32_t uniqueId) { return _unImplementedIds.erase(uniqueId) != 0; }
    void clearUnImplementedId() { _unImplementedIds.clear(); }

    // Observing
    bool observeSingleObject(ObjectNode* object);
    bool stopObserveSingleObject(ObjectNode* object);
    void observeHierarchy(ObjectNode* object);
    void stopObserveHierarchy(ObjectNode* object);
    bool observe(Observer* observer);
    bool stopObserve(Observer* observer);
    bool isObserverPresent(const Observer* observer) const;
    void onObjectRegistered(const std::uint32_t& parentUniqueId, const std::uint32_t& uniqueId, const ObjectNode* object);
    void onObjectUnRegistered(const std::uint32_t& parentUniqueId, const std::uint32_t& uniqueId, const ObjectNode* object,
        const std::uint32_t& localUid);
    void onObjectChildMoved(const std::uint32_t& parentUniqueId, const std::uint32_t& from, const std::uint32_t& to);
    void onObjectChildSwapped(const std::uint32_t& parentUniqueId, const std::uint32_t& uid1, const std::uint32_t& uid2);

    // ObjectNode::Observer
    void onObservedReplicatedObjectChildrenRegistered(ObjectNode* parent, ObjectNode* child) override;
    void onObservedReplicatedObjectChildrenUnRegistered(ObjectNode* parent, ObjectNode* child, std::uint32_t formerUid) override;
    void onObservedReplicatedObjectChildSwapped(ObjectNode* parent, ObjectNode* child1, ObjectNode* child2) override;
    void onObservedReplicatedObjectChildMoved(ObjectNode* parent, ObjectNode* child, std::uint32_t formerUid) override;
    void onObserverReplicatedObjectDestroyed(ObjectNode* object) override;

    // Calls `function` for every registered object with changed attributes, once each, in
    // ascending unique id; `reset` clears their masks and forgets them.
    void replicateObjects(ReplicateFunction function, bool reset);
    // Registered objects with changed attributes that the next replicateObjects visits.
    std::size_t changedObjectCount() const { return _changed.size(); }

    void setLastError(fbs::Status status);
    fbs::Status lastError() const { return _lastError; }
    static const char* statusName(fbs::Status status);

    // Whole-tree buffer
    static const char* flatbuffersIdentifier();
    // The root table of a finished "Objs" buffer that verifies; null otherwise.
    static const fbs::Manager* flatbuffersReadRoot(const Buffer& buffer);
    // Writes the whole tree; the caller finishes the builder with the result and "Objs".
    virtual flatbuffers::uoffset_t flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder, const Flags& flags) const;
    // Replaces the tree below the root with a verified buffer's content.
    virtual bool flatbuffersRead(const fbs::Manager* manager, const Flags& flags);

    // Replication messages. The authority writes the structure messages, a network-replicated
    // manager (a replica) handles them; any manager writes and handles Replicate. Writers return
    // 0 when they refuse; verifiers return null for a buffer that does not verify; handlers take
    // the verified root (null included) and leave their outcome in lastError().
    static const char* flatbuffersRegisterIdentifier();
    static const char* flatbuffersUnRegisterIdentifier();
    static const char* flatbuffersMoveChildIdentifier();
    static const char* flatbuffersSwapChildIdentifier();
    static const char* flatbuffersReplicateIdentifier();
    static const fbs::Register* flatbuffersRegisterGetVerifiedRoot(const Buffer& buffer);
    static const fbs::UnRegister* flatbuffersUnRegisterGetVerifiedRoot(const Buffer& buffer);
    static const fbs::MoveChild* flatbuffersMoveChildGetVerifiedRoot(const Buffer& buffer);
    static const fbs::SwapChild* flatbuffersSwapChildGetVerifiedRoot(const Buffer& buffer);
    static const fbs::Replicate* flatbuffersReplicateGetVerifiedRoot(const Buffer& buffer);
    flatbuffers::uoffset_t flatbuffersWriteRegister(flatbuffers::FlatBufferBuilder& builder,
        std::uint32_t parentUniqueId, std::uint32_t objectUniqueId, const ObjectNode* object) const;
    flatbuffers::uoffset_t flatbuffersWriteUnRegister(
        flatbuffers::FlatBufferBuilder& builder, std::uint32_t parentId, std::uint32_t id, std::uint32_t localId) const;
    flatbuffers::uoffset_t flatbuffersWriteMoveChild(
        flatbuffers::FlatBufferBuilder& builder, std::uint32_t parentId, std::uint32_t from, std::uint32_t to) const;
    flatbuffers::uoffset_t flatbuffersWriteSwapChild(
        flatbuffers::FlatBufferBuilder& builder, std::uint32_t parentId, std::uint32_t id1, std::uint32_t id2) const;
    flatbuffers::uoffset_t flatbuffersWriteReplicate(
        flatbuffers::FlatBufferBuilder& builder, std::uint32_t uniqueId, const ObjectNode* object) const;
    bool flatbuffersHandleRegister(const fbs::Register* message);
    bool flatbuffersHandleUnRegister(const fbs::UnRegister* message);
    bool flatbuffersHandleMoveChild(const fbs::MoveChild* message);
    bool flatbuffersHandleSwapChild(const fbs::SwapChild* message);
    bool flatbuffersHandleReplicate(const fbs::Replicate* message);

    // Checked operations behind the handlers: each applies one change, stores its status and
    // logs what went wrong.
    bool preCheckReplicationMessage();
    bool safeRegister(std::uint32_t parentUniqueId, std::uint32_t objectUniqueId, std::uint32_t localId,
        const ObjectCallback& callback);
    bool safeUnRegister(std::uint32_t parentId, std::uint32_t id, std::uint32_t localId);
    bool safeMoveChild(std::uint32_t parentId, std::uint32_t from, std::uint32_t to);
    bool safeSwapChild(std::uint32_t parentId, std::uint32_t id1, std::uint32_t id2);
    bool safeSwapChildUnImplementedIds(std::uint32_t parentId, std::uint32_t localId1, std::uint32_t localId2,
        std::uint32_t uniqueId1, std::uint32_t uniqueId2);
    bool safeReplicate(std::uint32_t uniqueId, const ObjectCallback& callback);
    bool safeMove(std::uint32_t from, std::uint32_t to);
    bool safeSwap(std::uint32_t id1, std::uint32_t id2);

private:
    // The changed-object list is kept by the objects it holds.
    friend class ObjectNode;

    void onTrackedObjectChanged(ObjectNode* object);
    // An object destroyed while registered, unannounced (a replica observes only its root).
    void onTrackedObjectDestroyed(ObjectNode* object);
    // getUniqueId of an object known to be alive, read from the object when this manager keeps it.
    std::uint32_t idOf(const ObjectNode* live) const;
    void track(ObjectNode* object, std::uint32_t uniqueId);
    void untrack(ObjectNode* object);
    void renumber(ObjectNode* object, std::uint32_t uniqueId);
    void unlistChanged(ObjectNode* object);
    void replicateEveryObject(const ReplicateFunction& function, bool reset);
    // How many entries ahead a walk over many objects asks for the memory it will touch.
    static constexpr std::size_t LOOK_AHEAD = 16;
    void prefetchHint(const ObjectNode* object) const;
    void prefetchEntry(ObjectNode* object) const;
    // Work lists lent to one registration and given back after it, so that their room serves
    // the next one; a registration started inside another borrows lists of its own.
    ObjectInfos borrowInfos();
    void giveBackInfos(ObjectInfos&& infos);

    void resetTables();
    void releaseRegistered(const ObjectNode* except);
    void eraseObjects(const ObjectInfos& entries, const ObjectNode* dying);
    bool canReadTree(const fbs::Manager* manager) const;
    // Hints known before they are needed, entered in order (the first of an object wins) once
    // LOOK_AHEAD of them wait, their slots asked for meanwhile.
    using PendingHints = std::vector<std::pair<const ObjectNode*, std::uint32_t>>;
    void deferUniqueIdHint(const ObjectNode* object, std::uint32_t uniqueId, PendingHints& pending);
    void insertUniqueIdHints(PendingHints& pending);
    void readObjectData(const ObjectInfo& entry, const fbs::Object* stored, const Flags& flags);
    // Whether the registration that ends a read gives the entry's object a unique id.
    bool willHoldUniqueId(const ObjectInfo& entry, const ObjectNode* root) const;
    bool attachCreatedChild(const ObjectInfo& entry);
    void logRefusedChild(const ObjectInfo& entry) const;
    bool startHandling(const void* message);
    template <class... Args>
    bool fail(fbs::Status status, const char* text, const Args&... args);
    template <class... Args>
    bool warnUnImplemented(const char* text, const Args&... args);
    // The object's own finished buffer copied into `builder` through the scratch builder; a null
    // offset when it writes nothing.
    flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> nestedBufferOf(
        flatbuffers::FlatBufferBuilder& builder, const ObjectNode& object) const;
    void readNestedBuffer(ObjectNode* object, const flatbuffers::Vector<std::uint8_t>* bytes, std::uint32_t uniqueId,
        const Flags& flags, const char* noTableText, const char* readFailedText) const;
    bool createAndRegisterChild(ObjectNode* parent, std::uint32_t objectUniqueId, std::uint32_t localId,
        const ObjectCallback& callback);
    bool swapChildWithUnImplemented(ObjectNode* parent, std::uint32_t parentId, std::uint32_t from, std::uint32_t to,
        std::uint32_t unImplemented, bool first);
    bool swapWithUnImplemented(std::uint32_t registered, std::uint32_t unImplemented, bool registeredFirst);

    unique::DenseIdMap<std::uint32_t, ObjectNode*> _ids;
    ObjectNode* _root = nullptr;
    IdProvider _idProvider;
    unique::PointerMap<const ObjectNode*, std::uint32_t> _hints;
    std::unordered_map<std::uint32_t, UnImplementedId> _unImplementedIds;
    std::vector<Observer*> _observers;
    // Registered objects whose change mask became non-zero, in no order; each holds its index.
    std::vector<ObjectNode*> _changed;
    // What replicateObjects visits, reused from call to call.
    std::vector<std::pair<std::uint32_t, ObjectNode*>> _replicating;
    std::vector<ObjectInfos> _spareInfos;
    // Registered objects whose changes another manager tracks (a memento's, say): while there
    // are any, replicateObjects walks every registered object instead.
    std::size_t _sharedObjects = 0;
    // The scratch builder of the objects' own buffers inside messages.
    mutable flatbuffers::FlatBufferBuilder _nested{1024};
    std::uint64_t _magic = 0;
    bool _networkReplicated = false;
    fbs::Status _lastError = fbs::Status::Ok;
};

} // namespace netrep::obj
