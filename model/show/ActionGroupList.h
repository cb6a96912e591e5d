#pragma once

#include "model/show/ActionGroup.h"

#include "replication/model/List.h"

namespace tesmir {

// The show's action groups, ordered by local uid.
class ActionGroupList : public netrep::model::List<ActionGroup> {
    Q_OBJECT

public:
    explicit ActionGroupList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<ActionGroup>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::ActionGroup);
