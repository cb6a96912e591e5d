/*
 * Copies values to and from little-endian bytes, reversing them only on a big-endian host; going
 * through a local array and memcpy means the wire pointer needs no alignment.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace psn::le {

constexpr bool isLittle()
{
    return __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
}

// Little-endian values at any alignment: the wire order of every PosiStageNet field.
template <class T>
T load(const std::uint8_t* bytes)
{
    std::uint8_t ordered[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
        ordered[i] = bytes[isLittle() ? i : sizeof(T) - 1 - i];
    T value;
    std::memcpy(&value, ordered, sizeof(T));
    return value;
}

// `bytes` must have room for sizeof(T): a 16-bit 0x0102 is stored as 02 01 on either kind of host.
template <class T>
void store(std::uint8_t* bytes, T value)
{
    std::uint8_t ordered[sizeof(T)];
    std::memcpy(ordered, &value, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[isLittle() ? i : sizeof(T) - 1 - i] = ordered[i];
}

} // namespace psn::le
