#pragma once

#include "model/show/UwbAnchorList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a UwbAnchorList by local uid through the list's changes.
class UwbAnchorReference : public netrep::model::Reference<UwbAnchorList> {
    Q_OBJECT

public:
    explicit UwbAnchorReference(QObject* parent = nullptr) : netrep::model::Reference<UwbAnchorList>(parent) {}
};

} // namespace tesmir
