#pragma once

#include "model/show/ActionGroupList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a ActionGroupList by local uid through the list's changes.
class ActionGroupReference : public netrep::model::Reference<ActionGroupList> {
    Q_OBJECT

public:
    explicit ActionGroupReference(QObject* parent = nullptr) : netrep::model::Reference<ActionGroupList>(parent) {}
};

} // namespace tesmir
