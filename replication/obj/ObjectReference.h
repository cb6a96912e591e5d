#pragma once

#include "replication/obj/ObjectList.h"

#include <cstdint>

namespace netrep::obj {

// Names one item of a list L (an ObjectList or a class derived from one) by local uid and holds
// the item while it is registered there. As an observer of the list it follows the item through
// moves and swaps, lets go of it when it is erased (keeping the uid) and takes up the next item
// registered at that uid. It never looks an item up when it is given a list or a uid: the QML
// side resolves. Used on the thread that owns the tree.
template <class L>
class ObjectReference : public ObjectNode::Observer {
public:
    using Item = typename L::Item;

    ObjectReference() = default;
    ~ObjectReference() override { disconnectFromList(); }
    ObjectReference(const ObjectReference&) = delete;
    ObjectReference& operator=(const ObjectReference&) = delete;

    Item* ref() const { return _ref; }
    std::uint32_t refId() const { return _refId; }
    L* list() const { return _list; }

    // Each stores its value and answers whether it changed.
    virtual bool setRefInternal(Item* item);
    virtual bool setRefIdInternal(std::uint32_t uid);
    // Moves the observation to `list`; the item and the uid stay as they are.
    virtual bool setListInternal(L* list);

    void onObservedReplicatedObjectChildrenRegistered(ObjectNode* parent, ObjectNode* child) override;
    void onObservedReplicatedObjectChildrenUnRegistered(ObjectNode* parent, ObjectNode* child, std::uint32_t formerUid) override;
    void onObservedReplicatedObjectChildSwapped(ObjectNode* parent, ObjectNode* child1, ObjectNode* child2) override;
    void onObservedReplicatedObjectChildMoved(ObjectNode* parent, ObjectNode* child, std::uint32_t formerUid) override;
    // Lets go of the item and the list through the setters, so that nothing can reach the
    // list's items through this reference afterwards; the uid stays.
    void onObserverReplicatedObjectDestroyed(ObjectNode* object) override;

protected:
    void disconnectFromList();
    const ObjectList<Item>* typedList() const { return _list; }

private:
    bool holds(const ObjectNode* child) const { return _ref && child == static_cast<const ObjectNode*>(_ref); }

    Item* _ref = nullptr;
    std::uint32_t _refId = ObjectNode::NULL_UID;
    L* _list = nullptr;
    // The list's replicated part, kept so that a list being destroyed is never cast.
    ObjectNode* _observed = nullptr;
};

template <class L>
bool ObjectReference<L>::setRefInternal(Item* item)
{
    if (item == _ref)
        return false;
    _ref = item;
    return true;
}

template <class L>
bool ObjectReference<L>::setRefIdInternal(std::uint32_t uid)
{
    if (uid == _refId)
        return false;
    _refId = uid;
    return true;
}

template <class L>
bool ObjectReference<L>::setListInternal(L* list)
{
    if (list == _list)
        return false;
    disconnectFromList();
    _list = list;
    _observed = nullptr;
    if (list) {
        _observed = static_cast<ObjectList<Item>*>(list);
        _observed->observe(this);
    }
    return true;
}

template <class L>
void ObjectReference<L>::onObservedReplicatedObjectChildrenRegistered(ObjectNode*, ObjectNode* child)
{
    if (_ref || !_list || child->uid() != _refId)
        return;
    setRefInternal(typedList()->item(_refId));
}

template <class L>
void ObjectReference<L>::onObservedReplicatedObjectChildrenUnRegistered(ObjectNode*, ObjectNode* child, std::uint32_t)
{
    if (holds(child))
        setRefInternal(nullptr);
}

template <class L>
void ObjectReference<L>::onObservedReplicatedObjectChildSwapped(ObjectNode*, ObjectNode* child1, ObjectNode* child2)
{
    if (holds(child1) || holds(child2))
        setRefIdInternal(static_cast<const ObjectNode*>(_ref)->uid());
}

template <class L>
void ObjectReference<L>::onObservedReplicatedObjectChildMoved(ObjectNode*, ObjectNode* child, std::uint32_t)
{
    if (holds(child))
        setRefIdInternal(static_cast<const ObjectNode*>(_ref)->uid());
}

template <class L>
void ObjectReference<L>::onObserverReplicatedObjectDestroyed(ObjectNode*)
{
    setRefInternal(nullptr);
    setListInternal(nullptr);
}

template <class L>
void ObjectReference<L>::disconnectFromList()
{
    if (_observed)
        _observed->stopObserve(this);
}

} // namespace netrep::obj
