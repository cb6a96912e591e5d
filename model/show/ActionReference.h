#pragma once

#include "model/show/ActionList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a ActionList by local uid through the list's changes.
class ActionReference : public netrep::model::Reference<ActionList> {
    Q_OBJECT

public:
    explicit ActionReference(QObject* parent = nullptr) : netrep::model::Reference<ActionList>(parent) {}
};

} // namespace tesmir
