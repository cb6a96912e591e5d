/*
 * Compares the texts of two role values with one collator, kept between calls.
 */
#include "platform/sortfilterproxy/StringSorter.h"

#include <QVariant>

namespace sortfilterproxy {

void StringSorter::setNumericMode(bool numericMode)
{
    // The collator itself holds the mode, so there is no member for `assignSetting` to store into.
    if (_collator.numericMode() == numericMode)
        return;
    _collator.setNumericMode(numericMode);
    emit numericModeChanged();
    emit changed();
}

int StringSorter::compareValues(const QVariant& left, const QVariant& right) const
{
    return _collator.compare(left.toString(), right.toString());
}

} // namespace sortfilterproxy
