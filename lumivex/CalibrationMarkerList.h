#pragma once

#include "lumivex/CalibrationMarker.h"

#include "replication/model/List.h"

namespace lumivex {

// The calibration markers of a device, at local uids 1 to 6 when its layout made them, ordered by local uid.
class CalibrationMarkerList : public netrep::model::List<CalibrationMarker> {
    Q_OBJECT

public:
    explicit CalibrationMarkerList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<CalibrationMarker>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace lumivex

NETREP_EXTERN_LIST(lumivex::CalibrationMarker);
