#pragma once

#include "lumivexio/ForEachEntryOpt.h"
#include "lumivexio/PlayerRecordEntryFilter.h"

#include <chrono>
#include <optional>

namespace lumivexio::utils {

// A walk that reads the entry at every position it visits through `filter`, completed with the
// frames of the following entries within `completeMaxSpan` when that is set.
struct ForEachRecordEntryOpt {
    PlayerRecordEntryFilter filter;
    std::optional<std::chrono::milliseconds> completeMaxSpan;
    std::optional<double> frequency;
    OptionalPosition startPosition;
    OptionalPosition stopPosition;

    ForEachEntryOpt walk() const { return { frequency, startPosition, stopPosition }; }
};

} // namespace lumivexio::utils
