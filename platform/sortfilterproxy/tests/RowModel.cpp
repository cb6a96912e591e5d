/*
 * Keeps the rows as maps and numbers the roles by their place in the constructor's list: entry i
 * is Qt::UserRole + i in data(), set() and roleNames() alike. Structural edits touch _rows only
 * between the matching begin and end calls, so attached proxies can keep their mappings in step.
 */
#include "platform/sortfilterproxy/tests/RowModel.h"

namespace sortfilterproxy::testing {

RowModel::RowModel(QStringList roles, QObject* parent)
    : QAbstractListModel(parent)
    , _roles(std::move(roles))
{
}

void RowModel::insert(int row, const QVariantMap& values)
{
    beginInsertRows({}, row, row);
    _rows.insert(row, values);
    endInsertRows();
}

void RowModel::remove(int row)
{
    beginRemoveRows({}, row, row);
    _rows.remove(row);
    endRemoveRows();
}

void RowModel::move(int from, int to)
{
    if (from == to)
        return;
    // Qt wants the destination as the row to insert before, counted with the moved row still in
    // place: moving 1 to 3 passes 4, moving 3 to 1 passes 1. It refuses a move onto itself, hence
    // the early return.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    _rows.move(from, to);
    endMoveRows();
}

void RowModel::set(int row, const QString& role, const QVariant& value)
{
    _rows[row].insert(role, value);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, { Qt::UserRole + int(_roles.indexOf(role)) });
}

void RowModel::reset(QVector<QVariantMap> rows)
{
    beginResetModel();
    _rows = std::move(rows);
    endResetModel();
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : _rows.size();
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return _rows.at(index.row()).value(_roles.value(role - Qt::UserRole));
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < _roles.size(); ++i)
        names.insert(Qt::UserRole + i, _roles.at(i).toUtf8());
    return names;
}

} // namespace sortfilterproxy::testing
