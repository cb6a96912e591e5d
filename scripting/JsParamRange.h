#pragma once

#include "model/ActionParam.h"

namespace tesmir::jsparam {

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
