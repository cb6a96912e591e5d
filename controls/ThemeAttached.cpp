/*
 * Stores the elevation of one object, handing each write to assignAndNotify together with the
 * signal for it.
 */
#include "controls/ThemeAttached.h"

#include "common/Assign.h"

namespace corvalite {

ThemeAttached::ThemeAttached(QObject* parent)
    : QObject(parent)
{
}

bool ThemeAttached::setElevation(const int& value)
{
    return common::assignAndNotify(this, _elevation, value, &ThemeAttached::elevationChanged);
}

} // namespace corvalite
