#pragma once

#include "replication/obj/BaseReference.h"
#include "replication/obj/List_.h"

#include <cstdint>

namespace netrep::obj {

// Names one item of a list L of T by local uid and holds the item while it is registered there.
// As an observer of the list it follows the item through moves and swaps, lets go of it when it
// is erased (keeping the uid) and takes up the next item registered at that uid. It never looks
// an item up when it is given a list or a uid: the QML side resolves. Used on the thread that
// owns the tree.
template <class L, class T>
class TReference_ : public BaseReference, public Object::Observer {
public:
    TReference_() = default;
    ~TReference_() override { disconnectFromList(); }
    TReference_(const TReference_&) = delete;
    TReference_& operator=(const TReference_&) = delete;

    T* ref() const { return _ref; }
    std::uint32_t refId() const { return _refId; }
    L* list() const { return _list; }

    // Each stores its value and answers whether it changed.
    virtual bool setRefInternal(T* item);
    virtual bool setRefIdInternal(std::uint32_t uid);
    // Moves the observation to `list`; the item and the uid stay as they are.
    virtual bool setListInternal(L* list);

    void onObservedReplicatedObjectChildrenRegistered(Object* parent, Object* child) override;
    void onObservedReplicatedObjectChildrenUnRegistered(Object* parent, Object* child, std::uint32_t formerUid) override;
    void onObservedReplicatedObjectChildSwapped(Object* parent, Object* child1, Object* child2) override;
    void onObservedReplicatedObjectChildMoved(Object* parent, Object* child, std::uint32_t formerUid) override;
    // Lets go of the item and the list through the setters, so that nothing can reach the
    // list's items through this reference afterwards; the uid stays.
    void onObserverReplicatedObjectDestroyed(Object* object) override;

protected:
    void disconnectFromList();
    const List_<T>* typedList() const { return _list; }

private:
    bool holds(const Object* child) const { return _ref && child == static_cast<const Object*>(_ref); }

    T* _ref = nullptr;
    std::uint32_t _refId = Object::NULL_UID;
    L* _list = nullptr;
    // The list's replicated part, kept so that a list being destroyed is never cast.
    Object* _observed = nullptr;
};

template <class L, class T>
bool TReference_<L, T>::setRefInternal(T* item)
{
    if (item == _ref)
        return false;
    _ref = item;
    return true;
}

template <class L, class T>
bool TReference_<L, T>::setRefIdInternal(std::uint32_t uid)
{
    if (uid == _refId)
        return false;
    _refId = uid;
    return true;
}

template <class L, class T>
bool TReference_<L, T>::setListInternal(L* list)
{
    if (list == _list)
        return false;
    disconnectFromList();
    _list = list;
    _observed = nullptr;
    if (list) {
        _observed = static_cast<List_<T>*>(list);
        _observed->observe(this);
    }
    return true;
}

template <class L, class T>
void TReference_<L, T>::onObservedReplicatedObjectChildrenRegistered(Object*, Object* child)
{
    if (_ref || !_list || child->uid() != _refId)
        return;
    setRefInternal(typedList()->item(_refId));
}

template <class L, class T>
void TReference_<L, T>::onObservedReplicatedObjectChildrenUnRegistered(Object*, Object* child, std::uint32_t)
{
    if (holds(child))
        setRefInternal(nullptr);
}

template <class L, class T>
void TReference_<L, T>::onObservedReplicatedObjectChildSwapped(Object*, Object* child1, Object* child2)
{
    if (holds(child1) || holds(child2))
        setRefIdInternal(static_cast<const Object*>(_ref)->uid());
}

template <class L, class T>
void TReference_<L, T>::onObservedReplicatedObjectChildMoved(Object*, Object* child, std::uint32_t)
{
    if (holds(child))
        setRefIdInternal(static_cast<const Object*>(_ref)->uid());
}

template <class L, class T>
void TReference_<L, T>::onObserverReplicatedObjectDestroyed(Object*)
{
    setRefInternal(nullptr);
    setListInternal(nullptr);
}

template <class L, class T>
void TReference_<L, T>::disconnectFromList()
{
    if (_observed)
        _observed->stopObserve(this);
}

} // namespace netrep::obj
