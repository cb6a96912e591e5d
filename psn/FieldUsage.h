#pragma once

#include <cstdint>

namespace psn {

// The fields of a DATA tracker; the numbers are their sub-chunk ids and their FieldUsage bits.
enum class Field : std::uint8_t {
    Position = 0,
    Speed = 1,
    Orientation = 2,
    Status = 3,
    Acceleration = 4,
    TargetPosition = 5,
    Timestamp = 6,
};

// A one-byte set of DATA fields.
class FieldUsage {
public:
    constexpr FieldUsage() = default;
    constexpr explicit FieldUsage(std::uint8_t bits)
        : _bits(bits)
    {
    }

    constexpr bool test(Field field) const { return (_bits & bit(field)) != 0; }
    constexpr void set(Field field) { _bits = std::uint8_t(_bits | bit(field)); }
    constexpr void clear(Field field) { _bits = std::uint8_t(_bits & ~bit(field)); }
    constexpr bool any() const { return _bits != 0; }
    constexpr std::uint8_t bits() const { return _bits; }
    constexpr FieldUsage operator&(FieldUsage other) const { return FieldUsage(std::uint8_t(_bits & other._bits)); }

private:
    static constexpr std::uint8_t bit(Field field) { return std::uint8_t(1u << std::uint8_t(field)); }
    std::uint8_t _bits = 0;
};

} // namespace psn
