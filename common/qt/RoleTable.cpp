/*
 * Builds the role tables in the constructor from the class's meta-object. One pass over the
 * properties fills the names and the notify list; a second, over the sorted roles, fills the
 * lookup by name.
 */
#include "common/qt/RoleTable.h"

#include <QMetaObject>
#include <QMetaProperty>

#include <algorithm>

namespace common::qt {

RoleTable::RoleTable(const QMetaObject& itemClass, const QList<QByteArray>& exposedRoles,
    const QByteArray& displayRoleName, const std::function<void(const QByteArray& name)>& onReservedName)
{
    if (!displayRoleName.isEmpty())
        _names.insert(DISPLAY_ROLE, "display");
    _names.insert(OBJECT_ROLE, "qtObject");
    for (int i = 0; i < itemClass.propertyCount(); ++i) {
        const QMetaProperty property = itemClass.property(i);
        const QByteArray name(property.name());
        // Tested before the exposed list, so a reserved name is reported even when it is not
        // exposed.
        if (reservedNames().contains(name)) {
            onReservedName(name);
            continue;
        }
        if (!exposedRoles.isEmpty() && !exposedRoles.contains(name))
            continue;
        const int role = OBJECT_ROLE + 1 + i;
        _names.insert(role, name);
        if (property.hasNotifySignal())
            _notifying.append({ property.notifySignalIndex(), role });
    }
    // QHash gives its keys in no fixed order; sorted, role 0 takes "display" before a property of
    // that name at 260 can.
    QList<int> roles = _names.keys();
    std::sort(roles.begin(), roles.end());
    for (int role : qAsConst(roles)) {
        if (!_roleForName.contains(_names.value(role)))
            _roleForName.insert(_names.value(role), role);
    }
}

const QSet<QByteArray>& RoleTable::reservedNames()
{
    static const QSet<QByteArray> names { "id", "index", "class", "model", "modelData" };
    return names;
}

} // namespace common::qt
