#pragma once

#include "model/show/ActionScriptList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a ActionScriptList by local uid through the list's changes.
class ActionScriptReference : public netrep::model::Reference<ActionScriptList> {
    Q_OBJECT

public:
    explicit ActionScriptReference(QObject* parent = nullptr) : netrep::model::Reference<ActionScriptList>(parent) {}
};

} // namespace tesmir
