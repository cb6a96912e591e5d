/*
 * Adds no behaviour of its own to the list it derives from.
 */
#include "controls/TreeModel.h"

namespace corvalite {

TreeModel::TreeModel(QObject* parent)
    : ivra::Ivra<TreeElement>(parent)
{
}

} // namespace corvalite
