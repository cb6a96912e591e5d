#pragma once

#include "model/layout/UserPage.h"

#include "replication/model/List.h"

namespace tesmir {

// The pages of a user screen, ordered by local uid.
class UserPageList : public netrep::model::List<UserPage> {
    Q_OBJECT

public:
    explicit UserPageList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<UserPage>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::UserPage);
