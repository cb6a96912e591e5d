#pragma once

#include "model/layout/AreaList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one area of an AreaList by local uid through the list's changes.
class AreaReference : public netrep::model::Reference<AreaList> {
    Q_OBJECT

public:
    explicit AreaReference(QObject* parent = nullptr) : netrep::model::Reference<AreaList>(parent) {}
};

} // namespace tesmir
