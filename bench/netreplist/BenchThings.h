#pragma once

#include "bench/netreplist/Thing.h"
#include "replication/model/List.h"

#include <QAbstractListModel>

#include <vector>

namespace bench {

class ThingList : public netrep::model::List<Thing> {
    Q_OBJECT
public:
    explicit ThingList(QObject* parent = nullptr)
        : netrep::model::List<Thing>(parent)
    {
    }
};

// The baseline: the least a Qt list model over QObject items does, a vector of rows.
class PlainList : public QAbstractListModel {
    Q_OBJECT
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(_items.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.row() < 0 || index.row() >= rowCount() || role != Qt::UserRole + 5)
            return {};
        return _items[static_cast<std::size_t>(index.row())]->property("name");
    }
    Thing* append()
    {
        const int row = rowCount();
        beginInsertRows(QModelIndex(), row, row);
        _items.push_back(new Thing(this));
        endInsertRows();
        return _items.back();
    }

protected:
    const std::vector<Thing*>& items() const { return _items; }

private:
    std::vector<Thing*> _items;
};

// The fair baseline: a model that knows its item class, reading a role through the item's getter.
class DirectList : public PlainList {
    Q_OBJECT
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.row() < 0 || index.row() >= rowCount() || role != Qt::UserRole + 5)
            return {};
        return items()[static_cast<std::size_t>(index.row())]->name();
    }
};

} // namespace bench
