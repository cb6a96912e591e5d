#pragma once

#include "sensors/elikopp/Fields.h"
#include "sensors/elikopp/RangeReportAnchor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace elikopp {

// RR_L: one tag's ranges to n anchors, in 4 + 3n fields: sequence number, serial, n pairs of
// anchor and range, the time, n per-anchor values and the report's value.
struct RangeReport {
    static constexpr std::string_view NAME = "RR_L";

    RangeReport() = default;
    explicit RangeReport(Fields fields);

    std::uint8_t sequenceNumber = 0;
    std::string serial;
    std::vector<RangeReportAnchor> anchors;
    std::int64_t time = 0;
    std::uint32_t hexValue = 0;
};

} // namespace elikopp
