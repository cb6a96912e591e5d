#pragma once

#include "lumivex/CalibrationPoint.h"

#include "replication/model/List.h"

namespace lumivex {

// The points of one camera, one per calibration marker, ordered by local uid.
class CalibrationPointList : public netrep::model::List<CalibrationPoint> {
    Q_OBJECT

public:
    explicit CalibrationPointList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<CalibrationPoint>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace lumivex

NETREP_EXTERN_LIST(lumivex::CalibrationPoint);
