#pragma once

#include <cstdint>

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

} // namespace common
