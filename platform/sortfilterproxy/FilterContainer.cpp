/*
 * The list's callback emits this group's own `changed`, so nested groups pass it outward.
 */
#include "platform/sortfilterproxy/FilterContainer.h"

namespace sortfilterproxy {

FilterContainer::FilterContainer(QObject* parent)
    : Filter(parent)
    , _filters(this, [this] { emit changed(); })
{
}

} // namespace sortfilterproxy
