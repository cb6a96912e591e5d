#pragma once

#include <cstdint>
#include <functional>

namespace common {

// The body of every Qt property setter: stores a changed value and emits its change signal
// with it (a signal is a member function; Qt's `emit` marks nothing more). Returns true only
// on a change.
template <class Owner, class T, class Signal>
bool assignAndNotify(Owner* owner, T& field, const T& value, Signal changed)
{
    if (field == value)
        return false;
    field = value;
    (owner->*changed)(field);
    return true;
}

// `assignAndNotify` for a replicated field, which then also marks its attribute group as changed.
template <class Owner, class T, class Signal>
bool assignReplicated(Owner* owner, T& field, const T& value, Signal changed, std::uint8_t group)
{
    if (!assignAndNotify(owner, field, value, changed))
        return false;
    owner->setReplicatedAttributeChanged(group);
    return true;
}

// The body of a pointer setter whose change signal has no argument: nothing for the pointer
// held; otherwise store, announce, return true. `field` may be a plain or a guarded pointer.
template <class Owner, class Field, class T, class Signal>
bool assignPointer(Owner* owner, Field& field, T* value, Signal changed)
{
    if (field == value)
        return false;
    field = value;
    std::invoke(changed, owner);
    return true;
}

// The body of a wiring setter: nothing for the pointer held; otherwise `letGo` undoes the wiring
// of the old pointer while it is still stored, the new one is stored, `follow` wires it, and the
// change is announced.
template <class Owner, class Field, class T, class Signal, class LetGo, class Follow>
bool rewire(Owner* owner, Field& field, T* value, Signal changed, LetGo letGo, Follow follow)
{
    if (field == value)
        return false;
    std::invoke(letGo, owner);
    field = value;
    std::invoke(follow, owner);
    std::invoke(changed, owner);
    return true;
}

} // namespace common
