#pragma once

#include "model/show/ActionParam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace tesmir::jsparam {

// A stored bound as the kind reads it: an Int truncates toward zero, within int's range (NaN
// reads 0).
template <class T>
T bound(double stored)
{
    if constexpr (std::is_integral_v<T>) {
        if (std::isnan(stored))
            return 0;
        const double limited = std::clamp(
            std::trunc(stored), double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max()));
        return static_cast<T>(limited);
    } else {
        return stored;
    }
}

// The bounds of an Int or Double parameter: moving a bound past the value drags the value
// along; the bounds are not checked against each other.
template <class T>
void setFrom(ActionParam* param, T from)
{
    if (!param)
        return;
    param->setFrom(static_cast<double>(from));
    if (from > param->value().template value<T>())
        param->setValue(QVariant::fromValue(from));
}

template <class T>
void setTo(ActionParam* param, T to)
{
    if (!param)
        return;
    param->setTo(static_cast<double>(to));
    if (param->value().template value<T>() > to)
        param->setValue(QVariant::fromValue(to));
}

} // namespace tesmir::jsparam
