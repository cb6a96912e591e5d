#pragma once

#include "model/show/Tracker.h"

#include "replication/model/List.h"

namespace tesmir {

// The show's trackers, ordered by local uid (the track id).
class TrackerList : public netrep::model::List<Tracker> {
    Q_OBJECT

public:
    explicit TrackerList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<Tracker>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::Tracker);
