#pragma once

#include "common/Assign.h"

#include <cstdint>
#include <functional>

namespace netrep::obj {

// `common::assignAndNotify` for a replicated field, which also marks its attribute group as
// changed once the new value is stored and announced.
template <class Owner, class T, class Signal, class Equal = std::equal_to<>>
bool assignReplicated(Owner* owner, T& field, const T& value, Signal changed, std::uint8_t group, Equal equal = {})
{
    if (!common::assignAndNotify(owner, field, value, changed, equal))
        return false;
    owner->setReplicatedAttributeChanged(group);
    return true;
}

} // namespace netrep::obj
