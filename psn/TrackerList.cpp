/*
 * Ages the trackers in one pass per call, ending silent connections and updating whichever
 * counters exist, connected or not.
 */
#include "psn/TrackerList.h"

#include "psn/Timestamp.h"

NETREP_DEFINE_LIST(psn::Tracker);

namespace psn {

TrackerList::TrackerList(QObject* parent, const QList<QByteArray>& exposedRoles, const QByteArray& displayRoleName)
    : netrep::model::List<Tracker>(parent, exposedRoles, displayRoleName)
{
}

void TrackerList::update(std::uint64_t timeout)
{
    const std::uint64_t now = Timestamp::now();
    for (const auto& row : rows()) {
        Tracker* tracker = row.item;
        // The first comparison keeps the unsigned difference from wrapping. With a timeout of
        // 1000, a silence of 1000 ms stays connected and 1001 does not.
        if (tracker->isConnected() && tracker->lastUpdate() < now && now - tracker->lastUpdate() > timeout)
            tracker->setConnected(false);
        if (auto* counter = tracker->infoCounter())
            counter->update();
        if (auto* counter = tracker->dataCounter())
            counter->update();
    }
}

} // namespace psn
