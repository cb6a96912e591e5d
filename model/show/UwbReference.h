#pragma once

#include "model/show/UwbList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a UwbList by local uid through the list's changes.
class UwbReference : public netrep::model::Reference<UwbList> {
    Q_OBJECT

public:
    explicit UwbReference(QObject* parent = nullptr) : netrep::model::Reference<UwbList>(parent) {}
};

} // namespace tesmir
