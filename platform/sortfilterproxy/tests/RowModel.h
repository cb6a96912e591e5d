#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace sortfilterproxy::testing {

// A list model of plain rows, each a map from role name to value, for proxies to sit on; every
// edit announces itself as a list model does, a change of one value with that role alone.
class RowModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit RowModel(QStringList roles, QObject* parent = nullptr);

    const QVector<QVariantMap>& rows() const { return _rows; }

    void insert(int row, const QVariantMap& values);
    void remove(int row);
    // Moves a row so that it then stands at `to` (counted without it).
    void move(int from, int to);
    void set(int row, const QString& role, const QVariant& value);
    void reset(QVector<QVariantMap> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QStringList _roles;
    QVector<QVariantMap> _rows;
};

} // namespace sortfilterproxy::testing
