#pragma once

#include "platform/sortfilterproxy/Filter.h"

#include <QString>

class QVariant;

namespace sortfilterproxy {

// A filter that judges each row by the value of one role, named by `roleName`.
class RoleFilter : public Filter {
    Q_OBJECT
    Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)

public:
    using Filter::Filter;

    const QString& roleName() const { return _roleName; }
    void setRoleName(const QString& roleName);

    bool accepts(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const final;

signals:
    void roleNameChanged();

protected:
    // Whether a row whose role holds `value` passes; invalid for a role the source lacks.
    virtual bool acceptsValue(const QVariant& value) const = 0;

private:
    QString _roleName;
};

} // namespace sortfilterproxy
