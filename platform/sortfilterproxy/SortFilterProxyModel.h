#pragma once

#include "platform/sortfilterproxy/ElementList.h"
#include "platform/sortfilterproxy/Filter.h"
#include "platform/sortfilterproxy/Sorter.h"

#include <QHash>
#include <QQmlParserStatus>
#include <QSortFilterProxyModel>
#include <QVariantMap>

namespace sortfilterproxy {

// A proxy over a list model (`sourceModel`) declared in QML: it keeps the rows that all its
// enabled `filters` keep, ordered by its enabled `sorters`; rows the sorters find level keep
// their source order, and without a sorter every row does. Filters and sorters name roles, which
// the proxy looks up in the source's role names. It follows the source's edits and the changes
// of its filters and sorters as they happen.
class SortFilterProxyModel : public QSortFilterProxyModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QQmlListProperty<sortfilterproxy::Filter> filters READ filters)
    Q_PROPERTY(QQmlListProperty<sortfilterproxy::Sorter> sorters READ sorters)

public:
    explicit SortFilterProxyModel(QObject* parent = nullptr);

    int count() const { return _count; }
    QQmlListProperty<Filter> filters() { return _filters.property(); }
    QQmlListProperty<Sorter> sorters() { return _sorters.property(); }

    Q_INVOKABLE QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    Q_INVOKABLE QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    // The source row shown at a proxy row, and the other way; -1 for none.
    Q_INVOKABLE int mapToSource(int proxyRow) const;
    Q_INVOKABLE int mapFromSource(int sourceRow) const;

    // The value of the role `roleName` at a source index; invalid when the source has no such role.
    QVariant sourceValue(const QModelIndex& sourceIndex, const QString& roleName) const;
    // Every role of the source row at `sourceIndex`, by name.
    QVariantMap sourceRow(const QModelIndex& sourceIndex) const;

    void classBegin() override;
    void componentComplete() override;

signals:
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void refilter();
    void resort();
    void updateCount();
    int role(const QString& roleName) const;
    void learnRoles() const;

    ElementList<Filter> _filters;
    ElementList<Sorter> _sorters;
    // The source's role names; a name not found makes the proxy look again, since a QML
    // ListModel gains roles with the rows that bring them.
    mutable QHash<QString, int> _roles;
    int _count = 0;
    bool _complete = true;
};

} // namespace sortfilterproxy
