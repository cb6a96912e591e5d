#pragma once

#include "replication/model/List.h"
#include "replication/model/Object.h"

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace bench {

class Thing : public netrep::model::Object {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit Thing(QObject* parent = nullptr)
        : netrep::model::Object(parent)
    {
    }
    QString name() const { return _name; }
    void setName(const QString& name)
    {
        _name = name;
        emit nameChanged();
    }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled)
    {
        _enabled = enabled;
        emit enabledChanged();
    }

signals:
    void nameChanged();
    void enabledChanged();

private:
    QString _name;
    bool _enabled = false;
};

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
    void append()
    {
        const int row = rowCount();
        beginInsertRows(QModelIndex(), row, row);
        _items.push_back(new Thing(this));
        endInsertRows();
    }

private:
    std::vector<Thing*> _items;
};

} // namespace bench
