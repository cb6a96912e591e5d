#pragma once

#include "model/layout/UserScreenList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a UserScreenList by local uid through the list's changes.
class UserScreenReference : public netrep::model::Reference<UserScreenList> {
    Q_OBJECT

public:
    explicit UserScreenReference(QObject* parent = nullptr) : netrep::model::Reference<UserScreenList>(parent) {}
};

} // namespace tesmir
