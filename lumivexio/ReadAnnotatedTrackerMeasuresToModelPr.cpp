/*
 * Shifts the time of each measure by `minimum` and moves the measure into the model, returning
 * true once the whole entry is in.
 */
#include "lumivexio/ReadAnnotatedTrackerMeasuresToModelPr.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lumivexio::utils::details {

bool ReadAnnotatedTrackerMeasuresToModelPr::operator()(PlayerRecordEntry entry) const
{
    for (auto& measure : entry.annotatedTrackers) {
        // Checked before subtracting, because the arithmetic is unsigned: 990 - 1000 would wrap to
        // a huge time.
        if (measure.timestamp < minimum)
            throw std::runtime_error(fmt::format(
                "Found a annotated tracker with timestamp {}ms which is lower that minimum absolute timestamp {}ms",
                measure.timestamp, minimum));
        measure.timestamp -= minimum;
        model.get().addMeasure(std::move(measure));
    }
    return true;
}

} // namespace lumivexio::utils::details
