/*
 * Stores the two bounds and their flags through `assignSetting`, and tests a role value against
 * each set bound with `compareVariants`. A value and a bound of different kinds can therefore
 * still be compared, if need be by their text.
 */
#include "platform/sortfilterproxy/RangeFilter.h"

#include "platform/sortfilterproxy/Setting.h"
#include "platform/sortfilterproxy/VariantOrder.h"

namespace sortfilterproxy {

void RangeFilter::setMinimumValue(const QVariant& value)
{
    assignSetting(this, _minimumValue, value, &RangeFilter::minimumValueChanged);
}

void RangeFilter::setMinimumInclusive(bool inclusive)
{
    assignSetting(this, _minimumInclusive, inclusive, &RangeFilter::minimumInclusiveChanged);
}

void RangeFilter::setMaximumValue(const QVariant& value)
{
    assignSetting(this, _maximumValue, value, &RangeFilter::maximumValueChanged);
}

void RangeFilter::setMaximumInclusive(bool inclusive)
{
    assignSetting(this, _maximumInclusive, inclusive, &RangeFilter::maximumInclusiveChanged);
}

bool RangeFilter::acceptsValue(const QVariant& value) const
{
    // Needed before the bounds are tried: an invalid value orders before any valid one, so with
    // only a maximum set it would pass.
    if (!value.isValid())
        return !_minimumValue.isValid() && !_maximumValue.isValid();
    if (_minimumValue.isValid()) {
        const int order = compareVariants(value, _minimumValue);
        // With minimum 1 and value 1 the order is 0, and the flag decides.
        if (order < 0 || (order == 0 && !_minimumInclusive))
            return false;
    }
    if (_maximumValue.isValid()) {
        const int order = compareVariants(value, _maximumValue);
        if (order > 0 || (order == 0 && !_maximumInclusive))
            return false;
    }
    return true;
}

} // namespace sortfilterproxy
