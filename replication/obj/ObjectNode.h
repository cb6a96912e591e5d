#pragma once

#include "replication/obj/UidTable.h"
#include "replication/serialization/IFlatbuffersJsonSerializable.h"

#include <QVarLengthArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace netrep::obj {

class Manager;
class ObjectNode;

// A child at its local uid, read as a pair. Plain data rather than a std::pair, whose assignment
// is its own: an erase then moves the entries after it as bytes, not one by one.
struct ChildEntry {
    std::uint32_t first;
    ObjectNode* second;
};

// One node of a replicated tree: registered in a parent at a local uid, children by local
// uid, persistent children at fixed uids, observers of its set of children and a mask of
// changed attribute groups. The tree owns nothing. Used on the thread that owns the tree.
class ObjectNode : public serialization::IFlatbuffersJsonSerializable {
public:
    using Children = UidTable<ChildEntry, &ChildEntry::first>;
    using ChildFunction = std::function<bool(ObjectNode*)>;

    static constexpr std::uint32_t NULL_UID = 0;
    static constexpr std::uint32_t MAX_UID = 2147483646u;
    static constexpr bool isValidUid(std::uint32_t uid) { return uid - 1u <= MAX_UID - 1u; }

    // Told of every change of an observed object's set of children, after the change.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void onObservedReplicatedObjectChildrenRegistered(ObjectNode* parent, ObjectNode* child) = 0;
        virtual void onObservedReplicatedObjectChildrenUnRegistered(ObjectNode* parent, ObjectNode* child, std::uint32_t formerUid) = 0;
        virtual void onObservedReplicatedObjectChildSwapped(ObjectNode* parent, ObjectNode* child1, ObjectNode* child2) = 0;
        virtual void onObservedReplicatedObjectChildMoved(ObjectNode* parent, ObjectNode* child, std::uint32_t formerUid) = 0;
        virtual void onObserverReplicatedObjectDestroyed(ObjectNode* object) = 0;
    };

    ObjectNode();
    ~ObjectNode() override;
    ObjectNode(const ObjectNode&) = delete;
    ObjectNode& operator=(const ObjectNode&) = delete;

    bool jsonWrite(std::string& text, const Flags& attributes, const Flags& flags) const override;
    bool jsonRead(const std::string& text, const Flags& flags) override;
    // Refuses with a log line: an object reads only through a table type it names (TableObject).
    const flatbuffers::Table* flatbuffersReadRoot(const Buffer& buffer) const override;

    // Tree queries
    std::uint32_t uid() const { return _uid; }
    ObjectNode* replicatedParent() const { return _parent; }
    std::size_t replicatedChildrenCount() const;
    ObjectNode* getReplicatedChild(const std::uint32_t& uid) const;
    bool isReplicatedChildRegistered(std::uint32_t uid) const;
    const Children& replicatedChildren() const;
    void doForeachReplicatedChild(ChildFunction function) const;
    bool isPersistentChild(std::uint32_t uid) const;

    // Own uid and parent
    void setUid(std::uint32_t uid);
    void setReplicatedParent(ObjectNode* parent, std::uint32_t uid);

    // Registration of children: true when the tree changed as asked
    bool registerReplicatedChild(std::uint32_t uid, ObjectNode* child);
    bool registerPersistentChild(std::uint32_t uid, ObjectNode* child);
    bool unRegisterReplicatedChild(ObjectNode* child);
    bool unRegisterReplicatedChild(std::uint32_t uid);
    bool unRegisterAllReplicatedChildren();
    bool recursiveUnRegisterAllReplicatedChildren();
    void forceRegisterPersistentChildren();
    void recursiveForceRegisterPersistentChildren();
    bool moveReplicatedChild(ObjectNode* child, std::uint32_t to);
    bool moveReplicatedChild(std::uint32_t from, std::uint32_t to);
    bool swapReplicatedChildren(ObjectNode* child1, ObjectNode* child2);
    bool swapReplicatedChildren(std::uint32_t uid1, std::uint32_t uid2);

    // Observers
    bool observe(Observer* observer);
    bool stopObserve(Observer* observer);
    bool isObserverPresent(const Observer* observer) const;
    std::size_t observerSize() const;
    // Tells every observer that this object is being destroyed, then forgets them.
    // Every derived destructor calls it first.
    void forceDisconnectFromObserverDestructor();

    // Changed attribute groups. The manager that registered the object hears of its first
    // change, so that it replicates only the objects that changed.
    void setReplicatedAttributeChanged(const std::uint8_t& group);
    bool hasReplicatedAttributeChanged(const std::uint8_t& group) const;
    void resetReplicatedAttributesChanged() { _changedAttributes = 0; }
    const std::uint64_t& replicatedAttributesChanged() const { return _changedAttributes; }

    // Hooks for derived classes
    virtual void notifyObserverObjectsRegistered(ObjectNode* child);
    virtual void notifyObserverObjectsUnRegistered(ObjectNode* child, std::uint32_t formerUid);
    virtual void notifyObserverObjectsSwapped(ObjectNode* child1, ObjectNode* child2);
    virtual void notifyObserverObjectMoved(ObjectNode* child, std::uint32_t formerUid);
    virtual void onUidChanged();
    virtual std::string replicatedObjectName() const;
    // The child that belongs at `uid` when a tree is read; not yet registered. The default
    // hands out the persistent child pinned there.
    virtual ObjectNode* createReplicatedChild(std::uint32_t uid);
    // Disposes of a child that a read created and could not register.
    virtual void destroyReplicatedChild(ObjectNode* child);

private:
    // A list places an item quietly while the item's init function runs.
    template <class>
    friend class ObjectList;
    // Keeps the object's unique id and its place in its list of changed objects.
    friend class Manager;

    // Inline room for the usual one or two observers: no heap block per observed object.
    using Observers = QVarLengthArray<Observer*, 2>;

    // Calls `notice` on every observer present when the walk starts. Observers may start or
    // stop observing meanwhile: a removed one leaves a null until the outermost walk ends.
    template <class Notice>
    void noticeObservers(Notice notice);
    void compactObservers();
    // Registers again each persistent child that is missing, and the persistent children below it.
    void restoreMissingPersistentChildren();
    bool hasPersistentChildren() const { return _persistentChildren != nullptr; }
    void reserveReplicatedChildren(std::size_t count);

    using PersistentChildren = std::unordered_map<std::uint32_t, ObjectNode*>;

    std::uint32_t _uid = NULL_UID;
    // The unique id under the manager that keeps this object's changes (_changeManager); it
    // answers getUniqueId without a table search.
    std::uint32_t _managedId = 0;
    ObjectNode* _parent = nullptr;
    Observers _observers;
    std::unique_ptr<Children> _children;
    std::unique_ptr<PersistentChildren> _persistentChildren;
    std::uint64_t _changedAttributes = 0;
    int _observerWalks = 0;
    // The manager whose list of changed objects this object joins, and its place there.
    static constexpr std::uint32_t UNLISTED = ~std::uint32_t{0};
    std::uint32_t _changedIndex = UNLISTED;
    Manager* _changeManager = nullptr;
};

} // namespace netrep::obj
