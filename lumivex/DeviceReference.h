#pragma once

#include "lumivex/DeviceList.h"

#include "replication/model/Reference.h"

namespace lumivex {

// Follows one device of a DeviceList by local uid through the list's changes.
class DeviceReference : public netrep::model::Reference<DeviceList> {
    Q_OBJECT

public:
    explicit DeviceReference(QObject* parent = nullptr)
        : netrep::model::Reference<DeviceList>(parent)
    {
    }
};

} // namespace lumivex
