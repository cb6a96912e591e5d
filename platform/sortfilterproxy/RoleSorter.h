#pragma once

#include "platform/sortfilterproxy/Sorter.h"

#include <QString>

class QVariant;

namespace sortfilterproxy {

// Orders the rows by the value of the role `roleName`: numbers by value, dates by time, other
// values by their text.
class RoleSorter : public Sorter {
    Q_OBJECT
    Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)

public:
    using Sorter::Sorter;

    const QString& roleName() const { return _roleName; }
    void setRoleName(const QString& roleName);

signals:
    void roleNameChanged();

protected:
    int compare(const QModelIndex& left, const QModelIndex& right, const SortFilterProxyModel& proxy) const final;
    virtual int compareValues(const QVariant& left, const QVariant& right) const;

private:
    QString _roleName;
};

} // namespace sortfilterproxy
