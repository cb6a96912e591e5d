#pragma once

#include <type_traits>

namespace common {

// A stored negative zero reads as zero. The two compare equal, so a setter keeps whichever zero
// its field held before, and two objects read from one buffer would write it back differently.
template <class T>
constexpr T positiveZero(T value)
{
    static_assert(std::is_floating_point_v<T>);
    return value == T(0) ? T(0) : value;
}

} // namespace common
