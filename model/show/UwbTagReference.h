#pragma once

#include "model/show/UwbTagList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a UwbTagList by local uid through the list's changes.
class UwbTagReference : public netrep::model::Reference<UwbTagList> {
    Q_OBJECT

public:
    explicit UwbTagReference(QObject* parent = nullptr) : netrep::model::Reference<UwbTagList>(parent) {}
};

} // namespace tesmir
