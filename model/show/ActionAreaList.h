#pragma once

#include "model/show/ActionArea.h"

#include "replication/model/List.h"

namespace tesmir {

// The show's action areas, ordered by local uid.
class ActionAreaList : public netrep::model::List<ActionArea> {
    Q_OBJECT

public:
    explicit ActionAreaList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<ActionArea>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::ActionArea);
