#pragma once

#include "platform/sortfilterproxy/RoleFilter.h"

#include <QVariant>

namespace sortfilterproxy {

// Keeps the rows whose role lies between `minimumValue` and `maximumValue`, each bound
// inclusive unless its flag says otherwise. An unset bound does not limit; a row without the role
// passes only when neither bound is set. Values are ordered as the role sorter orders them
// (numbers by value, dates by time).
class RangeFilter : public RoleFilter {
    Q_OBJECT
    Q_PROPERTY(QVariant minimumValue READ minimumValue WRITE setMinimumValue NOTIFY minimumValueChanged)
    Q_PROPERTY(bool minimumInclusive READ minimumInclusive WRITE setMinimumInclusive NOTIFY minimumInclusiveChanged)
    Q_PROPERTY(QVariant maximumValue READ maximumValue WRITE setMaximumValue NOTIFY maximumValueChanged)
    Q_PROPERTY(bool maximumInclusive READ maximumInclusive WRITE setMaximumInclusive NOTIFY maximumInclusiveChanged)

public:
    using RoleFilter::RoleFilter;

    const QVariant& minimumValue() const { return _minimumValue; }
    void setMinimumValue(const QVariant& value);
    bool minimumInclusive() const { return _minimumInclusive; }
    void setMinimumInclusive(bool inclusive);
    const QVariant& maximumValue() const { return _maximumValue; }
    void setMaximumValue(const QVariant& value);
    bool maximumInclusive() const { return _maximumInclusive; }
    void setMaximumInclusive(bool inclusive);

signals:
    void minimumValueChanged();
    void minimumInclusiveChanged();
    void maximumValueChanged();
    void maximumInclusiveChanged();

protected:
    bool acceptsValue(const QVariant& value) const override;

private:
    QVariant _minimumValue;
    QVariant _maximumValue;
    bool _minimumInclusive = true;
    bool _maximumInclusive = true;
};

} // namespace sortfilterproxy
