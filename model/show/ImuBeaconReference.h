#pragma once

#include "model/show/ImuBeaconList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a ImuBeaconList by local uid through the list's changes.
class ImuBeaconReference : public netrep::model::Reference<ImuBeaconList> {
    Q_OBJECT

public:
    explicit ImuBeaconReference(QObject* parent = nullptr) : netrep::model::Reference<ImuBeaconList>(parent) {}
};

} // namespace tesmir
