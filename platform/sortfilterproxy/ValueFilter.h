#pragma once

#include "platform/sortfilterproxy/RoleFilter.h"

#include <QVariant>

namespace sortfilterproxy {

// Keeps the rows whose role equals `value` (compared as QVariant does, so true equals 1).
class ValueFilter : public RoleFilter {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    using RoleFilter::RoleFilter;

    const QVariant& value() const { return _value; }
    void setValue(const QVariant& value);

signals:
    void valueChanged();

protected:
    bool acceptsValue(const QVariant& value) const override;

private:
    QVariant _value;
};

} // namespace sortfilterproxy
