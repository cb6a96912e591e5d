#pragma once

#include "model/layout/User.h"

#include "replication/model/List.h"

namespace tesmir {

// The users of the show, ordered by local uid. Built without a list of exposed roles, it shows
// every property of a user but the stored password, which no view may read.
class UserList : public netrep::model::List<User> {
    Q_OBJECT

public:
    explicit UserList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<User>(
            parent, exposedRoles.isEmpty() ? User::propertiesShownToViews() : exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::User);
