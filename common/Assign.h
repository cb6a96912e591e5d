#pragma once

#include <functional>

namespace common {

// The body of every Qt property setter: stores a changed value and emits its change signal
// with it (a signal is a member function; Qt's `emit` marks nothing more). Returns true only
// on a change; `equal` says what counts as unchanged.
template <class Owner, class T, class Signal, class Equal = std::equal_to<>>
bool assignAndNotify(Owner* owner, T& field, const T& value, Signal changed, Equal equal = {})
{
    if (equal(field, value))
        return false;
    field = value;
    (owner->*changed)(field);
    return true;
}

} // namespace common
