/*
 * Maps model enumerations to table codes as value minus one and back as code plus one, and
 * converts sizes and counts with clamping. Input outside the known range gets a fixed default
 * instead of an error.
 */
#include "lumivex/CameraTableValues.h"

#include <cmath>
#include <limits>

namespace lumivex {

std::uint8_t cameraTypeToTable(int type)
{
    switch (type) {
    case 2: // InfraRed
        return 1;
    case 3: // Thermal
        return 2;
    default:
        return 0;
    }
}

std::uint8_t cameraFormatToTable(int format)
{
    // Unknown and out-of-range formats become 1, the code of Mono: 0 and 9 both give 1.
    return format >= 1 && format <= 4 ? static_cast<std::uint8_t>(format - 1) : 1;
}

std::uint8_t cameraRoleToTable(int role)
{
    // Unknown becomes 0, the code of Master, whereas cameraRoleFromTable reads codes above 1 as
    // Async.
    return role >= 1 && role <= 3 ? static_cast<std::uint8_t>(role - 1) : 0;
}

int cameraTypeFromTable(std::uint8_t type)
{
    return type == 1 || type == 2 ? type + 1 : 1;
}

int cameraFormatFromTable(std::uint8_t format)
{
    return format <= 3 ? format + 1 : 2;
}

int cameraRoleFromTable(std::uint8_t role)
{
    return role <= 1 ? role + 1 : 3;
}

std::uint32_t sizeToTable(double value)
{
    if (!std::isfinite(value) || value <= 0)
        return 0;
    constexpr double max = std::numeric_limits<std::uint32_t>::max();
    return value >= max ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(value);
}

std::uint32_t countToTable(int value)
{
    return value < 0 ? 0 : static_cast<std::uint32_t>(value);
}

int countFromTable(std::uint32_t value)
{
    constexpr auto max = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    return static_cast<int>(value > max ? max : value);
}

} // namespace lumivex
