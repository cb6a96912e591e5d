#pragma once

#include "psn/Tracker.h"

#include "replication/model/List.h"

#include <cstdint>

namespace psn {

// Trackers by local uid: the tracker of PosiStageNet id n sits at local uid n + 1.
class TrackerList : public netrep::model::List<Tracker> {
    Q_OBJECT

public:
    explicit TrackerList(
        QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {}, const QByteArray& displayRoleName = {});

    // Disconnects trackers silent for more than `timeout` ms and closes their counters' periods.
    void update(std::uint64_t timeout);
};

} // namespace psn

NETREP_EXTERN_LIST(psn::Tracker);
