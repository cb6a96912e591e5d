/*
 * Holds the enabled switch of a filter and the check that all filters of a set accept a row.
 */
#include "platform/sortfilterproxy/Filter.h"

#include "platform/sortfilterproxy/Setting.h"

#include <algorithm>

namespace sortfilterproxy {

void Filter::setEnabled(bool enabled)
{
    assignSetting(this, _enabled, enabled, &Filter::enabledChanged);
}

bool Filter::allAccept(
    const QVector<Filter*>& filters, const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy)
{
    // A disabled filter is never asked, and the first rejection ends the walk, so later filters
    // may not run for a row.
    return std::all_of(filters.cbegin(), filters.cend(),
        [&](const Filter* filter) { return !filter->enabled() || filter->accepts(sourceIndex, proxy); });
}

} // namespace sortfilterproxy
