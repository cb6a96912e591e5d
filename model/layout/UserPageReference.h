#pragma once

#include "model/layout/UserPageList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a UserPageList by local uid through the list's changes.
class UserPageReference : public netrep::model::Reference<UserPageList> {
    Q_OBJECT

public:
    explicit UserPageReference(QObject* parent = nullptr) : netrep::model::Reference<UserPageList>(parent) {}
};

} // namespace tesmir
