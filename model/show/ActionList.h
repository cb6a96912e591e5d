#pragma once

#include "model/show/Action.h"

#include "replication/model/List.h"

namespace tesmir {

// The actions of a group, or the show's debug actions; it makes only actions, never scripts.
class ActionList : public netrep::model::List<Action> {
    Q_OBJECT

public:
    explicit ActionList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<Action>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::Action);
