/*
 * Turns the joint verdict of the nested filters on each row into a sort order.
 */
#include "platform/sortfilterproxy/FilterSorter.h"

namespace sortfilterproxy {

FilterSorter::FilterSorter(QObject* parent)
    : Sorter(parent)
    , _filters(this, [this] { emit changed(); })
{
}

int FilterSorter::compare(const QModelIndex& left, const QModelIndex& right, const SortFilterProxyModel& proxy) const
{
    const bool leftKept = Filter::allAccept(_filters.elements(), left, proxy);
    const bool rightKept = Filter::allAccept(_filters.elements(), right, proxy);
    // Kept on the left only gives 0 - 1 = -1, which puts the left row first; equal verdicts give
    // 0.
    return int(rightKept) - int(leftKept);
}

} // namespace sortfilterproxy
