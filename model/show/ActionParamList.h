#pragma once

#include "model/show/ActionParam.h"

#include "replication/model/List.h"

namespace tesmir {

// The parameters of one action or module, ordered by local uid.
class ActionParamList : public netrep::model::List<ActionParam> {
    Q_OBJECT

public:
    explicit ActionParamList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<ActionParam>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::ActionParam);
