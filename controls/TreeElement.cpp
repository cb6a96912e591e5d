/*
 * Sets the label and the expanded flag of a tree node through assignAndNotify; the list of
 * children comes from the Ivra base.
 */
#include "controls/TreeElement.h"

#include "common/Assign.h"

namespace corvalite {

TreeElement::TreeElement(QObject* parent)
    : ivra::Ivra<TreeElement>(parent)
{
}

bool TreeElement::setExpanded(const bool& value)
{
    return common::assignAndNotify(this, _expanded, value, &TreeElement::expandedChanged);
}

bool TreeElement::setText(const QString& value)
{
    return common::assignAndNotify(this, _text, value, &TreeElement::textChanged);
}

} // namespace corvalite
