#pragma once

#include "model/layout/UserScreen.h"

#include "replication/model/List.h"

namespace tesmir {

// The screens of a user, ordered by local uid.
class UserScreenList : public netrep::model::List<UserScreen> {
    Q_OBJECT

public:
    explicit UserScreenList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<UserScreen>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::UserScreen);
