#pragma once

namespace netsession {

// The common setter body: stores a changed value and emits its change signal with it.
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

} // namespace netsession
