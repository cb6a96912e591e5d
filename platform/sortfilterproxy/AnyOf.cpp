/*
 * Accepts a row at the first enabled member that accepts it, after setting aside the case of no
 * enabled member.
 */
#include "platform/sortfilterproxy/AnyOf.h"

#include <algorithm>

namespace sortfilterproxy {

bool AnyOf::accepts(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const
{
    const QVector<Filter*>& filters = members();
    const auto enabled = [](const Filter* filter) { return filter->enabled(); };
    // Without this case `any_of` would find nothing and the group would reject every row.
    if (std::none_of(filters.cbegin(), filters.cend(), enabled))
        return true;
    return std::any_of(filters.cbegin(), filters.cend(),
        [&](const Filter* filter) { return filter->enabled() && filter->accepts(sourceIndex, proxy); });
}

} // namespace sortfilterproxy
