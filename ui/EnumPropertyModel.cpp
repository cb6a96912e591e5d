/*
 * Finds a choice by scanning the rows for its value and answers icon and colour from it; if two
 * rows share a value, the first wins.
 */
#include "ui/EnumPropertyModel.h"

namespace tesmir {

EnumPropertyElement* EnumPropertyModel::getEnumPropertyElement(uint value) const
{
    for (int row = 0; row < count(); ++row) {
        if (get(row)->value() == value)
            return get(row);
    }
    return nullptr;
}

QUrl EnumPropertyModel::getIcon(uint value) const
{
    const EnumPropertyElement* element = getEnumPropertyElement(value);
    // A value without an element gives an empty URL.
    return element ? element->icon() : QUrl();
}

QColor EnumPropertyModel::getIconColor(uint value) const
{
    const EnumPropertyElement* element = getEnumPropertyElement(value);
    return element ? element->iconColor() : QColor();
}

} // namespace tesmir
