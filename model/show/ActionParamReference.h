#pragma once

#include "model/show/ActionParamList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a ActionParamList by local uid through the list's changes.
class ActionParamReference : public netrep::model::Reference<ActionParamList> {
    Q_OBJECT

public:
    explicit ActionParamReference(QObject* parent = nullptr) : netrep::model::Reference<ActionParamList>(parent) {}
};

} // namespace tesmir
