#pragma once

#include <QObject>

class QModelIndex;

namespace sortfilterproxy {

class SortFilterProxyModel;

// Orders the rows of a proxy; the proxy asks its enabled sorters in declaration order and the
// first that tells two rows apart decides. `changed` asks the proxy to sort again.
class Sorter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)

public:
    using QObject::QObject;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    Qt::SortOrder sortOrder() const { return _sortOrder; }
    void setSortOrder(Qt::SortOrder sortOrder);

    // Negative, zero or positive as the row at `left` goes before, level with or after the row
    // at `right` (source indexes, column 0), in the sorter's order.
    int order(const QModelIndex& left, const QModelIndex& right, const SortFilterProxyModel& proxy) const;

signals:
    void enabledChanged();
    void sortOrderChanged();
    void changed();

protected:
    // The ascending order of the two rows.
    virtual int compare(const QModelIndex& left, const QModelIndex& right, const SortFilterProxyModel& proxy) const = 0;

private:
    bool _enabled = true;
    Qt::SortOrder _sortOrder = Qt::AscendingOrder;
};

} // namespace sortfilterproxy
