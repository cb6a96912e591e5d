#pragma once

#include "platform/sortfilterproxy/FilterContainer.h"

namespace sortfilterproxy {

// Keeps the rows that every enabled filter inside it keeps.
class AllOf : public FilterContainer {
    Q_OBJECT

public:
    using FilterContainer::FilterContainer;

    bool accepts(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const override;
};

} // namespace sortfilterproxy
