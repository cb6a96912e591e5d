#pragma once

#include "platform/sortfilterproxy/ElementList.h"
#include "platform/sortfilterproxy/Filter.h"
#include "platform/sortfilterproxy/Sorter.h"

namespace sortfilterproxy {

// Puts the rows that all enabled filters declared inside it keep before the other rows.
class FilterSorter : public Sorter {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<sortfilterproxy::Filter> filters READ filters)
    Q_CLASSINFO("DefaultProperty", "filters")

public:
    explicit FilterSorter(QObject* parent = nullptr);

    QQmlListProperty<Filter> filters() { return _filters.property(); }

protected:
    int compare(const QModelIndex& left, const QModelIndex& right, const SortFilterProxyModel& proxy) const override;

private:
    ElementList<Filter> _filters;
};

} // namespace sortfilterproxy
