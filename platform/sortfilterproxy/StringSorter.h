#pragma once

#include "platform/sortfilterproxy/RoleSorter.h"

#include <QCollator>

namespace sortfilterproxy {

// Orders the rows by the text of a role, as the locale collates it; in `numericMode` the digits
// in a text compare as numbers ("Item 9" before "Item 10").
class StringSorter : public RoleSorter {
    Q_OBJECT
    Q_PROPERTY(bool numericMode READ numericMode WRITE setNumericMode NOTIFY numericModeChanged)

public:
    using RoleSorter::RoleSorter;

    bool numericMode() const { return _collator.numericMode(); }
    void setNumericMode(bool numericMode);

signals:
    void numericModeChanged();

protected:
    int compareValues(const QVariant& left, const QVariant& right) const override;

private:
    QCollator _collator;
};

} // namespace sortfilterproxy
