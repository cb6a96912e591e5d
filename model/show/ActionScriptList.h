#pragma once

#include "model/show/ActionScript.h"

#include "replication/model/List.h"

namespace tesmir {

// The show's script library; it makes only scripts, never actions.
class ActionScriptList : public netrep::model::List<ActionScript> {
    Q_OBJECT

public:
    explicit ActionScriptList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<ActionScript>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::ActionScript);
