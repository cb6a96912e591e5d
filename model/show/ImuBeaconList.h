#pragma once

#include "model/show/ImuBeacon.h"

#include "replication/model/List.h"

namespace tesmir {

// The show's IMU beacons, ordered by local uid.
class ImuBeaconList : public netrep::model::List<ImuBeacon> {
    Q_OBJECT

public:
    explicit ImuBeaconList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<ImuBeacon>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::ImuBeacon);
