#pragma once

#include <cstdint>
#include <string>

namespace elikopp {

// One anchor's range in a range report.
struct RangeReportAnchor {
    std::string anchor;
    std::int32_t range = 0;
    std::uint32_t hexValue = 0;
};

} // namespace elikopp
