/*
 * Implements the icon settings: each setter hands its field, the new value and the change signal
 * to one shared helper.
 */
#include "controls/IconDescription.h"

#include "common/Assign.h"

namespace corvalite {

IconDescription::IconDescription(QObject* parent)
    : QObject(parent)
{
}

bool IconDescription::setSource(const QUrl& value)
{
    return common::assignAndNotify(this, _source, value, &IconDescription::sourceChanged);
}

// Neither this nor the height is checked here for a range, so zero and negative numbers are passed
// on as given.
bool IconDescription::setWidth(const int& value)
{
    return common::assignAndNotify(this, _width, value, &IconDescription::widthChanged);
}

bool IconDescription::setHeight(const int& value)
{
    return common::assignAndNotify(this, _height, value, &IconDescription::heightChanged);
}

bool IconDescription::setColor(const QColor& value)
{
    return common::assignAndNotify(this, _color, value, &IconDescription::colorChanged);
}

bool IconDescription::setCache(const bool& value)
{
    return common::assignAndNotify(this, _cache, value, &IconDescription::cacheChanged);
}

} // namespace corvalite
