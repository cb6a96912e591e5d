#pragma once

#include "lumivex/CameraList.h"

#include "replication/model/Reference.h"

namespace lumivex {

// Follows one camera of a CameraList by local uid through the list's changes.
class CameraReference : public netrep::model::Reference<CameraList> {
    Q_OBJECT

public:
    explicit CameraReference(QObject* parent = nullptr)
        : netrep::model::Reference<CameraList>(parent)
    {
    }
};

} // namespace lumivex
