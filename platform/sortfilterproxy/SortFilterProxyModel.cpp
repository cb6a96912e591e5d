/*
 * Connects Qt's filtering and sorting to the declared elements. Qt calls `filterAcceptsRow` and
 * `lessThan`, which ask the filters and sorters, and role-based ones come back through
 * `sourceValue`, which finds role numbers in the `_roles` cache. A change in an element list runs
 * `refilter` or `resort`; both do nothing until QML has finished creating the proxy.
 */
#include "platform/sortfilterproxy/SortFilterProxyModel.h"

#include <algorithm>

namespace sortfilterproxy {

SortFilterProxyModel::SortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
    , _filters(this, [this] { refilter(); })
    , _sorters(this, [this] { resort(); })
{
    // Roles are numbered afresh by a new or reset source.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] { _roles.clear(); });
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { _roles.clear(); });
    for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(this, signal, this, &SortFilterProxyModel::updateCount);
    connect(this, &QAbstractItemModel::modelReset, this, &SortFilterProxyModel::updateCount);
    // A layout change can map the rows afresh without any insert or remove signal, so the count is
    // checked here too.
    connect(this, &QAbstractItemModel::layoutChanged, this, &SortFilterProxyModel::updateCount);
}

QModelIndex SortFilterProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    return QSortFilterProxyModel::mapToSource(proxyIndex);
}

QModelIndex SortFilterProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    return QSortFilterProxyModel::mapFromSource(sourceIndex);
}

int SortFilterProxyModel::mapToSource(int proxyRow) const
{
    return mapToSource(index(proxyRow, 0)).row();
}

int SortFilterProxyModel::mapFromSource(int sourceRow) const
{
    // A row that the filters drop maps to an invalid index, whose row is -1.
    return sourceModel() ? mapFromSource(sourceModel()->index(sourceRow, 0)).row() : -1;
}

QVariant SortFilterProxyModel::sourceValue(const QModelIndex& sourceIndex, const QString& roleName) const
{
    const int number = role(roleName);
    return number < 0 ? QVariant() : sourceIndex.data(number);
}

QVariantMap SortFilterProxyModel::sourceRow(const QModelIndex& sourceIndex) const
{
    // Read afresh here, because a filled cache does not show that the source has gained roles
    // since.
    learnRoles();
    QVariantMap row;
    for (auto name = _roles.cbegin(); name != _roles.cend(); ++name)
        row.insert(name.key(), sourceIndex.data(name.value()));
    return row;
}

void SortFilterProxyModel::classBegin()
{
    // From here to `componentComplete`, changes of the elements cause no work; a proxy made in C++
    // without this call reacts at once.
    _complete = false;
}

void SortFilterProxyModel::componentComplete()
{
    _complete = true;
    refilter();
    resort();
}

bool SortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    return Filter::allAccept(_filters.elements(), sourceModel()->index(sourceRow, 0, sourceParent), *this);
}

bool SortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    for (const Sorter* sorter : _sorters.elements()) {
        if (!sorter->enabled())
            continue;
        // The sorter has already applied its own direction, and `resort` sorts ascending, so the
        // sign alone decides.
        if (const int order = sorter->order(left, right, *this))
            return order < 0;
    }
    // Two different rows thus never come out level, and rows the sorters find level keep source
    // order even under a descending sorter.
    return left.row() < right.row();
}

void SortFilterProxyModel::refilter()
{
    if (_complete)
        invalidateFilter();
}

void SortFilterProxyModel::resort()
{
    if (!_complete)
        return;
    const QVector<Sorter*>& sorters = _sorters.elements();
    // Column -1 brings back the source order. When column 0 is already the sort column, `sort(0)`
    // could return without doing anything, so `invalidate` forces the new order.
    if (std::none_of(sorters.cbegin(), sorters.cend(), [](const Sorter* sorter) { return sorter->enabled(); }))
        sort(-1);
    else if (sortColumn() != 0)
        sort(0);
    else
        invalidate();
}

void SortFilterProxyModel::updateCount()
{
    const int rows = rowCount();
    if (rows == _count)
        return;
    _count = rows;
    emit countChanged();
}

int SortFilterProxyModel::role(const QString& roleName) const
{
    auto found = _roles.constFind(roleName);
    if (found == _roles.cend()) {
        learnRoles();
        found = _roles.constFind(roleName);
    }
    return found == _roles.cend() ? -1 : found.value();
}

void SortFilterProxyModel::learnRoles() const
{
    _roles.clear();
    if (!sourceModel())
        return;
    const QHash<int, QByteArray> names = sourceModel()->roleNames();
    for (auto name = names.cbegin(); name != names.cend(); ++name)
        _roles.insert(QString::fromUtf8(name.value()), name.key());
}

} // namespace sortfilterproxy
