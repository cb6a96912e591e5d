/*
 * Looks up an anchor's measure through the shared UWB lookup; the empty callback leaves position
 * alone to be interpolated.
 */
#include "lumivexio/UwbAnchorModelEntry.h"

#include "lumivexio/UwbMeasureAt.h"

namespace lumivexio {

UwbAnchorModelEntry::Measure UwbAnchorModelEntry::getMeasure(Milliseconds time) const
{
    return details::uwbMeasureAt(measures, meta.uid, time, [](const Measure&, const Measure&, double, Measure&) {});
}

} // namespace lumivexio
