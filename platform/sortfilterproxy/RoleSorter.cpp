/*
 * Reads the role from both rows through the proxy, then hands the two values to the virtual
 * `compareValues`, the step a subclass can replace.
 */
#include "platform/sortfilterproxy/RoleSorter.h"

#include "platform/sortfilterproxy/Setting.h"
#include "platform/sortfilterproxy/SortFilterProxyModel.h"
#include "platform/sortfilterproxy/VariantOrder.h"

namespace sortfilterproxy {

void RoleSorter::setRoleName(const QString& roleName)
{
    assignSetting(this, _roleName, roleName, &RoleSorter::roleNameChanged);
}

int RoleSorter::compare(const QModelIndex& left, const QModelIndex& right, const SortFilterProxyModel& proxy) const
{
    return compareValues(proxy.sourceValue(left, _roleName), proxy.sourceValue(right, _roleName));
}

// The default order; an invalid value, as for a role the source lacks, comes first when ascending.
int RoleSorter::compareValues(const QVariant& left, const QVariant& right) const
{
    return compareVariants(left, right);
}

} // namespace sortfilterproxy
