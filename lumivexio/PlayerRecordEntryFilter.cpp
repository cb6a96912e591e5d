/*
 * Builds the filter that refuses by naming nothing: emplace() makes each selection present but
 * empty.
 */
#include "lumivexio/PlayerRecordEntryFilter.h"

namespace lumivexio {

PlayerRecordEntryFilter PlayerRecordEntryFilter::filterAll()
{
    PlayerRecordEntryFilter filter;
    // A selection left out here would stay absent and let its whole kind through.
    filter.cameraFrames.emplace();
    filter.depthMapFrames.emplace();
    filter.imuBeacons.emplace();
    filter.annotatedTrackers.emplace();
    filter.cameraFrameMasks.emplace();
    filter.annotatedTrackerSegmentations.emplace();
    filter.uwbTagMeasures.emplace();
    filter.uwbAnchorMeasures.emplace();
    filter.debugReports.emplace();
    return filter;
}

} // namespace lumivexio
