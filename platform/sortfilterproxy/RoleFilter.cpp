/*
 * Fetches the role's value through the proxy and leaves the verdict to the subclass's
 * `acceptsValue`, so subclasses deal with values and not with indexes or role numbers.
 */
#include "platform/sortfilterproxy/RoleFilter.h"

#include "platform/sortfilterproxy/Setting.h"
#include "platform/sortfilterproxy/SortFilterProxyModel.h"

namespace sortfilterproxy {

void RoleFilter::setRoleName(const QString& roleName)
{
    assignSetting(this, _roleName, roleName, &RoleFilter::roleNameChanged);
}

bool RoleFilter::accepts(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const
{
    return acceptsValue(proxy.sourceValue(sourceIndex, _roleName));
}

} // namespace sortfilterproxy
