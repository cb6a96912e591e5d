/*
 * Gives targets their own list class, passing the roles and display name chosen by the caller to
 * the base list.
 */
#pragma once

#include "model/show/Target.h"

#include "replication/model/List.h"

namespace tesmir {

// The show's targets, ordered by local uid.
class TargetList : public netrep::model::List<Target> {
    Q_OBJECT

public:
    explicit TargetList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<Target>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

// Pairs with NETREP_DEFINE_LIST in TargetList.cpp.
NETREP_EXTERN_LIST(tesmir::Target);
