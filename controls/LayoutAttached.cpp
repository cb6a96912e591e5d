/*
 * Implements the five share setters on one pattern: field, new value and matching signal go to a
 * common helper, whose result is returned. No range is checked here; `Layout::getPreferredFill`
 * clamps the share when it is read.
 */
#include "controls/LayoutAttached.h"

#include "common/Assign.h"

namespace corvalite {

// The shares keep their header initialisers, and no signal is emitted for them.
LayoutAttached::LayoutAttached(QObject* parent)
    : QObject(parent)
{
}

bool LayoutAttached::setExtraLarge(const int& value)
{
    return common::assignAndNotify(this, _extraLarge, value, &LayoutAttached::extraLargeChanged);
}

bool LayoutAttached::setLarge(const int& value)
{
    return common::assignAndNotify(this, _large, value, &LayoutAttached::largeChanged);
}

bool LayoutAttached::setMedium(const int& value)
{
    return common::assignAndNotify(this, _medium, value, &LayoutAttached::mediumChanged);
}

bool LayoutAttached::setSmall(const int& value)
{
    return common::assignAndNotify(this, _small, value, &LayoutAttached::smallChanged);
}

bool LayoutAttached::setExtraSmall(const int& value)
{
    return common::assignAndNotify(this, _extraSmall, value, &LayoutAttached::extraSmallChanged);
}

} // namespace corvalite
