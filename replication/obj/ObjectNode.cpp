/*
 * Keeps a tree in which a parent maps uids to child pointers, tells observers about changes to
 * that map, and marks changed attribute groups. Registering, moving, swapping and unregistering
 * share one order: the map, then the child's own fields, then a notify hook, so whoever is told
 * sees the finished state. The hooks are virtual, and a derived container can do its own
 * bookkeeping there before passing the event on to observers.
 */
#include "replication/obj/ObjectNode.h"

#include "replication/Logger.h"
#include "replication/obj/Manager.h"

#include <algorithm>

namespace netrep::obj {

ObjectNode::ObjectNode() = default;

// Tells the observers present at the start; one added meanwhile lies past `present` and waits for
// the next event. Slots are read by index because a notice may append and reallocate the array.
template <class Notice>
void ObjectNode::noticeObservers(Notice notice)
{
    if (_observers.isEmpty())
        return;
    ++_observerWalks;
    const int present = _observers.size();
    for (int i = 0; i < present; ++i) {
        if (Observer* observer = _observers[i])
            notice(observer);
    }
    // Walks nest when a notice sets off another event, so emptied slots go only when the outermost
    // walk ends.
    if (--_observerWalks == 0)
        compactObservers();
}

ObjectNode::~ObjectNode()
{
    // A derived destructor may have made this call already, as the list does while its own part
    // still exists; this one then tells nobody.
    forceDisconnectFromObserverDestructor();
    if (_changeManager)
        _changeManager->onTrackedObjectDestroyed(this);
}

bool ObjectNode::jsonWrite(std::string& text, const Flags& attributes, const Flags& flags) const
{
    const Flags jsonFlags = flags | JSON_FLAG;
    return IFlatbuffersJsonSerializable::jsonWrite(text, attributes, jsonFlags);
}

bool ObjectNode::jsonRead(const std::string& text, const Flags& flags)
{
    const Flags jsonFlags = flags | JSON_FLAG;
    return IFlatbuffersJsonSerializable::jsonRead(text, jsonFlags);
}

const flatbuffers::Table* ObjectNode::flatbuffersReadRoot(const Buffer& buffer) const
{
    Logger::OBJECT->error("[{}] Refused a buffer of {} bytes: object '{}' names no table type to read it with",
        static_cast<const void*>(this), buffer.size, replicatedObjectName());
    return nullptr;
}

std::size_t ObjectNode::replicatedChildrenCount() const
{
    return _children ? _children->size() : 0;
}

// Past the highest uid there is nothing to search: a tree being read, or a list being filled,
// asks for ever higher uids.
ObjectNode* ObjectNode::getReplicatedChild(const std::uint32_t& uid) const
{
    if (!_children || _children->empty() || uid > _children->rbegin()->first)
        return nullptr;
    const auto it = _children->find(uid);
    return it == _children->end() ? nullptr : it->second;
}

bool ObjectNode::isReplicatedChildRegistered(std::uint32_t uid) const
{
    return getReplicatedChild(uid) != nullptr;
}

const ObjectNode::Children& ObjectNode::replicatedChildren() const
{
    static const Children none;
    return _children ? *_children : none;
}

void ObjectNode::doForeachReplicatedChild(ChildFunction function) const
{
    if (!function || !_children)
        return;
    for (const auto& [uid, child] : *_children) {
        if (!function(child))
            return;
    }
}

bool ObjectNode::isPersistentChild(std::uint32_t uid) const
{
    return _persistentChildren && _persistentChildren->count(uid) != 0;
}

void ObjectNode::setUid(std::uint32_t uid)
{
    if (_uid == uid)
        return;
    _uid = uid;
    onUidChanged();
}

void ObjectNode::setReplicatedParent(ObjectNode* parent, std::uint32_t uid)
{
    // The parent is set first so that onUidChanged already sees the new one.
    _parent = parent;
    setUid(uid);
}

bool ObjectNode::registerReplicatedChild(std::uint32_t uid, ObjectNode* child)
{
    if (!child || !isValidUid(uid))
        return false;
    if (isReplicatedChildRegistered(uid)) {
        Logger::OBJECT->error("[{}] Fail to register child object at id {}, another object is already registered there",
            static_cast<const void*>(this), uid);
        return false;
    }
    // A child already under this node moves instead, so the limits of a move apply. Its own
    // current uid counts as taken and is refused above.
    if (child->_parent == this)
        return moveReplicatedChild(child, uid);
    if (child->_parent)
        child->_parent->unRegisterReplicatedChild(child);
    if (!_children)
        _children = std::make_unique<Children>();
    _children->insert({uid, child});
    child->setReplicatedParent(this, uid);
    notifyObserverObjectsRegistered(child);
    // True means the child was registered, not that it is still here: an observer may have removed
    // it during the notice.
    return true;
}

bool ObjectNode::registerPersistentChild(std::uint32_t uid, ObjectNode* child)
{
    if (!isValidUid(uid)) {
        Logger::OBJECT->error("[{}] Can't register persistent child at invalid uid {}", static_cast<const void*>(this), uid);
        return false;
    }
    if (!_persistentChildren)
        _persistentChildren = std::make_unique<PersistentChildren>();
    // Recorded before registration and kept when that fails or the child later leaves, so that the
    // restore methods below can put it back.
    _persistentChildren->emplace(uid, child);
    return registerReplicatedChild(uid, child);
}

bool ObjectNode::unRegisterReplicatedChild(ObjectNode* child)
{
    if (!child || child->_parent != this || !_children || _children->empty())
        return false;
    // Saved because setReplicatedParent wipes the child's uid, while the hook needs the old one to
    // find the row.
    const std::uint32_t formerUid = child->_uid;
    // Emptying a node takes its first child each time: that one leaves without a search.
    _children->erase(_children->begin()->first == formerUid ? _children->begin() : _children->find(formerUid));
    if (_children->empty())
        _children.reset();
    child->setReplicatedParent(nullptr, NULL_UID);
    // The hook may destroy the child, as the list's override does, so `child` must not be used
    // after this call.
    notifyObserverObjectsUnRegistered(child, formerUid);
    return true;
}

bool ObjectNode::unRegisterReplicatedChild(std::uint32_t uid)
{
    return unRegisterReplicatedChild(getReplicatedChild(uid));
}

bool ObjectNode::unRegisterAllReplicatedChildren()
{
    if (_children)
        _children->dropIndex();
    // The map pointer is tested each round: removing the last child resets it, and observers may
    // change the children.
    while (_children && !_children->empty())
        unRegisterReplicatedChild(_children->begin()->second);
    _children.reset();
    return true;
}

// Deepest first, each object after its own children, with an explicit stack so that deep trees
// cannot exhaust the call stack. Each level remembers the lowest uid it has not visited rather
// than an iterator, so observers may change the children while they are told.
bool ObjectNode::recursiveUnRegisterAllReplicatedChildren()
{
    // Example: this holds 1, and 1 holds 5. The stack grows to this, 1, 5; then 5 leaves 1, 1
    // leaves this, and this is popped while staying under its own parent.
    std::vector<std::pair<ObjectNode*, std::uint32_t>> stack{{this, NULL_UID}};
    while (!stack.empty()) {
        auto& [object, lowest] = stack.back();
        const auto& children = object->replicatedChildren();
        // The children visited so far have left, so the first one is usually the next.
        auto next = children.begin();
        if (next != children.end() && next->first < lowest)
            next = children.lower_bound(lowest);
        if (next != children.end()) {
            // Written before emplace_back, which may reallocate the stack and leave both
            // references dangling. Moving past this uid also keeps a child that fails to leave
            // from being visited again.
            lowest = next->first + 1;
            stack.emplace_back(next->second, NULL_UID);
            continue;
        }
        ObjectNode* emptied = object;
        stack.pop_back();
        if (!stack.empty())
            stack.back().first->unRegisterReplicatedChild(emptied);
    }
    return true;
}

void ObjectNode::forceRegisterPersistentChildren()
{
    if (!_persistentChildren)
        return;
    for (const auto& [uid, child] : *_persistentChildren) {
        if (!isReplicatedChildRegistered(uid))
            registerReplicatedChild(uid, child);
    }
}

void ObjectNode::recursiveForceRegisterPersistentChildren()
{
    std::vector<ObjectNode*> stack{this};
    while (!stack.empty()) {
        ObjectNode* object = stack.back();
        stack.pop_back();
        object->forceRegisterPersistentChildren();
        // Read after registering, so children just put back are walked too. Pushing in reverse
        // makes the lowest uid pop first: 1, 2, 3 go on as 3, 2, 1.
        const auto& children = object->replicatedChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(it->second);
    }
}

void ObjectNode::restoreMissingPersistentChildren()
{
    if (!_persistentChildren)
        return;
    for (const auto& [uid, child] : *_persistentChildren) {
        // Descends only below a child it has just put back; the subtree of one still registered is
        // left as it is.
        if (!isReplicatedChildRegistered(uid) && registerReplicatedChild(uid, child))
            child->recursiveForceRegisterPersistentChildren();
    }
}

// A read knows how many children it is about to register: one block rather than one per growth.
// The table may stay empty when none of them registers.
void ObjectNode::reserveReplicatedChildren(std::size_t count)
{
    if (count == 0)
        return;
    if (!_children)
        _children = std::make_unique<Children>();
    _children->reserve(_children->size() + count);
}

bool ObjectNode::moveReplicatedChild(ObjectNode* child, std::uint32_t to)
{
    if (!child || child->_parent != this)
        return false;
    const std::uint32_t from = child->_uid;
    // Persistent children keep their uid because they are looked up by it. For the others, a move
    // to the current uid succeeds without telling anyone.
    if (isPersistentChild(from) || !_children)
        return false;
    if (from == to)
        return true;
    if (isReplicatedChildRegistered(to))
        return false;
    _children->erase(_children->find(from));
    _children->insert({to, child});
    child->setUid(to);
    notifyObserverObjectMoved(child, from);
    return true;
}

bool ObjectNode::moveReplicatedChild(std::uint32_t from, std::uint32_t to)
{
    return moveReplicatedChild(getReplicatedChild(from), to);
}

bool ObjectNode::swapReplicatedChildren(ObjectNode* child1, ObjectNode* child2)
{
    if (!child1 || !child2 || child1 == child2 || child1->_parent != this || child2->_parent != this)
        return false;
    const std::uint32_t uid1 = child1->_uid;
    const std::uint32_t uid2 = child2->_uid;
    if (isPersistentChild(uid1) || isPersistentChild(uid2))
        return false;
    // A child whose parent is this node is in the map at its own uid, so both lookups succeed.
    // With uids 3 and 7, entry 3 gets child2 and entry 7 gets child1; the children's uids follow.
    _children->find(uid1)->second = child2;
    _children->find(uid2)->second = child1;
    child1->setUid(uid2);
    child2->setUid(uid1);
    notifyObserverObjectsSwapped(child1, child2);
    return true;
}

bool ObjectNode::swapReplicatedChildren(std::uint32_t uid1, std::uint32_t uid2)
{
    return swapReplicatedChildren(getReplicatedChild(uid1), getReplicatedChild(uid2));
}

bool ObjectNode::observe(Observer* observer)
{
    // Casting to a void pointer yields the address of the complete object, so a class that is both
    // node and observer cannot observe itself even though its two base pointers differ.
    if (!observer || isObserverPresent(observer)
        || dynamic_cast<const void*>(observer) == dynamic_cast<const void*>(this))
        return false;
    _observers.append(observer);
    return true;
}

bool ObjectNode::stopObserve(Observer* observer)
{
    if (!observer)
        return false;
    const auto it = std::find(_observers.begin(), _observers.end(), observer);
    if (it == _observers.end())
        return false;
    // Erasing during a walk would shift a later observer into a slot already passed, and it would
    // miss the notice.
    if (_observerWalks > 0)
        *it = nullptr;
    else
        _observers.erase(it);
    return true;
}

bool ObjectNode::isObserverPresent(const Observer* observer) const
{
    return std::find(_observers.begin(), _observers.end(), observer) != _observers.end();
}

std::size_t ObjectNode::observerSize() const
{
    return static_cast<std::size_t>(_observers.size() - std::count(_observers.begin(), _observers.end(), nullptr));
}

void ObjectNode::forceDisconnectFromObserverDestructor()
{
    noticeObservers([this](Observer* observer) { observer->onObserverReplicatedObjectDestroyed(this); });
    _observers.clear();
}

void ObjectNode::compactObservers()
{
    _observers.erase(std::remove(_observers.begin(), _observers.end(), nullptr), _observers.end());
}

void ObjectNode::setReplicatedAttributeChanged(const std::uint8_t& group)
{
    // Groups wrap at 64: 3 and 67 both use bit 3, value 8.
    const std::uint64_t bit = std::uint64_t{1} << (group % 64);
    if (_changedAttributes & bit)
        return;
    _changedAttributes |= bit;
    // The manager is told only while `_changedIndex` is UNLISTED; further groups just add their
    // bits.
    if (_changeManager && _changedIndex == UNLISTED)
        _changeManager->onTrackedObjectChanged(this);
}

bool ObjectNode::hasReplicatedAttributeChanged(const std::uint8_t& group) const
{
    return (_changedAttributes >> (group % 64)) & 1u;
}

void ObjectNode::notifyObserverObjectsRegistered(ObjectNode* child)
{
    noticeObservers([&](Observer* observer) { observer->onObservedReplicatedObjectChildrenRegistered(this, child); });
}

void ObjectNode::notifyObserverObjectsUnRegistered(ObjectNode* child, std::uint32_t formerUid)
{
    noticeObservers(
        [&](Observer* observer) { observer->onObservedReplicatedObjectChildrenUnRegistered(this, child, formerUid); });
}

void ObjectNode::notifyObserverObjectsSwapped(ObjectNode* child1, ObjectNode* child2)
{
    noticeObservers([&](Observer* observer) { observer->onObservedReplicatedObjectChildSwapped(this, child1, child2); });
}

void ObjectNode::notifyObserverObjectMoved(ObjectNode* child, std::uint32_t formerUid)
{
    noticeObservers([&](Observer* observer) { observer->onObservedReplicatedObjectChildMoved(this, child, formerUid); });
}

void ObjectNode::onUidChanged() {}

std::string ObjectNode::replicatedObjectName() const
{
    return {};
}

// Makes no new object: the uid of a persistent child yields that existing child, any other uid
// null. That is why destroyReplicatedChild has nothing to free here; a class that creates items
// overrides both.
ObjectNode* ObjectNode::createReplicatedChild(std::uint32_t uid)
{
    if (!_persistentChildren)
        return nullptr;
    const auto it = _persistentChildren->find(uid);
    return it == _persistentChildren->end() ? nullptr : it->second;
}

void ObjectNode::destroyReplicatedChild(ObjectNode*) {}

} // namespace netrep::obj
