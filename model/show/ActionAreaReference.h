#pragma once

#include "model/show/ActionAreaList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a ActionAreaList by local uid through the list's changes.
class ActionAreaReference : public netrep::model::Reference<ActionAreaList> {
    Q_OBJECT

public:
    explicit ActionAreaReference(QObject* parent = nullptr) : netrep::model::Reference<ActionAreaList>(parent) {}
};

} // namespace tesmir
