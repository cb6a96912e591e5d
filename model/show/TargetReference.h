#pragma once

#include "model/show/TargetList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a TargetList by local uid through the list's changes.
class TargetReference : public netrep::model::Reference<TargetList> {
    Q_OBJECT

public:
    explicit TargetReference(QObject* parent = nullptr) : netrep::model::Reference<TargetList>(parent) {}
};

} // namespace tesmir
