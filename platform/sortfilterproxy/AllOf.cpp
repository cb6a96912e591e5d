/*
 * Applies the check shared through Filter to the group's members; an empty group accepts.
 */
#include "platform/sortfilterproxy/AllOf.h"

namespace sortfilterproxy {

bool AllOf::accepts(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const
{
    return allAccept(members(), sourceIndex, proxy);
}

} // namespace sortfilterproxy
