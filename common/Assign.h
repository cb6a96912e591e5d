#pragma once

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

} // namespace common
