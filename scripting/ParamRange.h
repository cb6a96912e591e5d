#pragma once

#include <QVariant>

#include <optional>

namespace tesmir {

// A module parameter's value as a whole number within [min, max], or nothing: a port or a TTL
// outside its range is refused, never cut to fit.
inline std::optional<uint> wholeNumberIn(const QVariant& value, qlonglong min, qlonglong max)
{
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < min || number > max)
        return std::nullopt;
    return static_cast<uint>(number);
}

} // namespace tesmir
