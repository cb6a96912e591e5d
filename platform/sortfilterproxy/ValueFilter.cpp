/*
 * Judges a row by QVariant equality between its role and the stored value.
 */
#include "platform/sortfilterproxy/ValueFilter.h"

#include "platform/sortfilterproxy/Setting.h"

namespace sortfilterproxy {

void ValueFilter::setValue(const QVariant& value)
{
    assignSetting(this, _value, value, &ValueFilter::valueChanged);
}

bool ValueFilter::acceptsValue(const QVariant& value) const
{
    // With no `value` set, a row without the role passes, since two invalid variants are equal.
    return value == _value;
}

} // namespace sortfilterproxy
