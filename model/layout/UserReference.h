#pragma once

#include "model/layout/UserList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a UserList by local uid through the list's changes.
class UserReference : public netrep::model::Reference<UserList> {
    Q_OBJECT

public:
    explicit UserReference(QObject* parent = nullptr) : netrep::model::Reference<UserList>(parent) {}
};

} // namespace tesmir
