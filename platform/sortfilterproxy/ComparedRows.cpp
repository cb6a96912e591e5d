/*
 * Stores the next pair of rows, moving in the maps passed by value.
 */
#include "platform/sortfilterproxy/ComparedRows.h"

namespace sortfilterproxy {

void ComparedRows::setRows(QVariantMap left, QVariantMap right)
{
    _left = std::move(left);
    _right = std::move(right);
}

} // namespace sortfilterproxy
