/*
 * Keeps what the sorters share, the enabled flag and the direction, and applies the direction on
 * top of the subclass's `compare`.
 */
#include "platform/sortfilterproxy/Sorter.h"

#include "platform/sortfilterproxy/Setting.h"

namespace sortfilterproxy {

void Sorter::setEnabled(bool enabled)
{
    assignSetting(this, _enabled, enabled, &Sorter::enabledChanged);
}

void Sorter::setSortOrder(Qt::SortOrder sortOrder)
{
    assignSetting(this, _sortOrder, sortOrder, &Sorter::sortOrderChanged);
}

int Sorter::order(const QModelIndex& left, const QModelIndex& right, const SortFilterProxyModel& proxy) const
{
    const int ascending = compare(left, right, proxy);
    // Negating leaves 0 at 0, so level rows still pass to the next sorter.
    return _sortOrder == Qt::AscendingOrder ? ascending : -ascending;
}

} // namespace sortfilterproxy
