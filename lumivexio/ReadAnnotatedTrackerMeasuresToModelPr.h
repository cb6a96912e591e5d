#pragma once

#include "lumivexio/AnnotatedTrackerModel.h"
#include "lumivexio/PlayerRecordEntry.h"

#include <cstdint>
#include <functional>

namespace lumivexio::utils::details {

// Adds the annotated tracker measures of each entry of a walk to a model, with `minimum`
// subtracted from their times in ms (the file's start for relative times, 0 for absolute ones).
// runtime_error for a measure before `minimum`; what came before it stays in the model.
struct ReadAnnotatedTrackerMeasuresToModelPr {
    std::reference_wrapper<AnnotatedTrackerModel> model;
    std::uint64_t minimum = 0;

    bool operator()(PlayerRecordEntry entry) const;
};

} // namespace lumivexio::utils::details
