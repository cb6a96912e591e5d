#pragma once

namespace net::tcp {

// The body of every property setter: store `value` and emit `changed` with it when it
// differs from `field`; returns whether it did.
template <class Owner, class T, class Signal>
bool assignProperty(Owner* owner, T& field, const T& value, Signal changed)
{
    if (field == value)
        return false;
    field = value;
    (owner->*changed)(field);
    return true;
}

} // namespace net::tcp
