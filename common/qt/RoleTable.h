#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVector>

#include <functional>

struct QMetaObject;

namespace common::qt {

// The roles of a list model whose rows are QObjects of one class: 0 "display" when a display
// property is named, 256 "qtObject" for the item itself, and 257 + i for property i of the
// class, inherited ones counted. A property whose name QML reserves in delegates gets no role
// (the model is told, to warn in its own words); one left out of a non-empty list of exposed
// names gets none either. The number advances with every property whatever became of it.
class RoleTable {
public:
    static constexpr int DISPLAY_ROLE = 0;
    static constexpr int OBJECT_ROLE = 256;

    // A property role that its property's notify signal announces.
    struct Notifying {
        int signalIndex;
        int role;
    };

    RoleTable(const QMetaObject& itemClass, const QList<QByteArray>& exposedRoles, const QByteArray& displayRoleName,
        const std::function<void(const QByteArray& name)>& onReservedName);

    // "id", "index", "class", "model" and "modelData".
    static const QSet<QByteArray>& reservedNames();

    const QHash<int, QByteArray>& names() const { return _names; }
    // The lowest role of that name (a property called "qtObject" or "display" stands twice); -1
    // for none.
    int roleForName(const QByteArray& name) const { return _roleForName.value(name, -1); }
    // The property roles that have a notify signal, in property order.
    const QVector<Notifying>& notifying() const { return _notifying; }

private:
    QHash<int, QByteArray> _names;
    QHash<QByteArray, int> _roleForName;
    QVector<Notifying> _notifying;
};

} // namespace common::qt
