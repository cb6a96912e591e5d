#pragma once

#include <cstdint>

namespace netiface {

// The body of every setter: stores a changed value and emits its change signal with it.
// Returns true only on a change.
template <class Owner, class T, class Signal>
bool assignAndNotify(Owner* owner, T& field, const T& value, Signal changed)
{
    if (field == value)
        return false;
    field = value;
    emit(owner->*changed)(field);
    return true;
}

// The same for a replicated field, which also marks its attribute group as changed.
template <class Owner, class T, class Signal>
bool assignReplicated(Owner* owner, T& field, const T& value, Signal changed, std::uint8_t group)
{
    if (!assignAndNotify(owner, field, value, changed))
        return false;
    owner->setReplicatedAttributeChanged(group);
    return true;
}

} // namespace netiface
