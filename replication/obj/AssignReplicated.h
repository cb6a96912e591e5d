#pragma once

#include "common/Assign.h"

#include <cstdint>

namespace netrep::obj {

// `common::assignAndNotify` for a replicated field, which also marks its attribute group as
// changed once the new value is stored and announced.
template <class Owner, class T, class Signal>
bool assignReplicated(Owner* owner, T& field, const T& value, Signal changed, std::uint8_t group)
{
    if (!common::assignAndNotify(owner, field, value, changed))
        return false;
    owner->setReplicatedAttributeChanged(group);
    return true;
}

} // namespace netrep::obj
