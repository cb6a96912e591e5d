/*
 * Looks up a tag's measure through the shared UWB lookup, adding the position deviation to what is
 * interpolated.
 */
#include "lumivexio/UwbTagModelEntry.h"

#include "lumivexio/UwbMeasureAt.h"

namespace lumivexio {

UwbTagModelEntry::Measure UwbTagModelEntry::getMeasure(Milliseconds time) const
{
    return details::uwbMeasureAt(
        measures, meta.uid, time, [](const Measure& previous, const Measure& next, double f, Measure& result) {
            // Checked apart from the position: either may be interpolated without the other.
            if (previous.position_std && next.position_std)
                result.position_std = details::interpolate(*previous.position_std, *next.position_std, f);
        });
}

} // namespace lumivexio
