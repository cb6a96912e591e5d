#pragma once

#include "platform/sortfilterproxy/FilterContainer.h"

namespace sortfilterproxy {

// Keeps the rows that at least one enabled filter inside it keeps; with no enabled filter inside
// it keeps every row, as a group that filters by nothing.
class AnyOf : public FilterContainer {
    Q_OBJECT

public:
    using FilterContainer::FilterContainer;

    bool accepts(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const override;
};

} // namespace sortfilterproxy
