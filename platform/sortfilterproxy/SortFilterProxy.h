#pragma once

#include <cstdint>

namespace sortfilterproxy {

// Registers the proxy kit under `uri` ("SortFilterProxyModel" when null): SortFilterProxyModel;
// the filters ValueFilter, RangeFilter, RegExpFilter, AllOf and AnyOf; the sorters RoleSorter,
// StringSorter, FilterSorter and ExpressionSorter.
void registerQmlTypes(const char* uri = nullptr, std::uint8_t major = 0, std::uint8_t minor = 2);

} // namespace sortfilterproxy
