#pragma once

#include "model/show/ModuleList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a ModuleList by local uid through the list's changes.
class ModuleReference : public netrep::model::Reference<ModuleList> {
    Q_OBJECT

public:
    explicit ModuleReference(QObject* parent = nullptr) : netrep::model::Reference<ModuleList>(parent) {}
};

} // namespace tesmir
