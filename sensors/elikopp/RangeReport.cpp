/*
 * Unpacks a range report whose field count alone gives the number of anchors, filling the list in
 * two passes because pairs and per-anchor values lie in separate blocks.
 */
#include "sensors/elikopp/RangeReport.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/FieldRules.h"

#include <fmt/format.h>

#include <stdexcept>

namespace elikopp {

RangeReport::RangeReport(Fields fields)
{
    // Keeps the unsigned subtraction below from wrapping.
    expectMinFieldCount(fields, 4, "Not enough parameters for RR_L, expect at least 4");
    const std::size_t perAnchor = fields.size() - 4;
    if (perAnchor % 3 != 0) {
        throw std::invalid_argument(
            fmt::format("Invalid number of per anchors for RR_L, expected 3, got {:.6f}", double(perAnchor) / 3.0));
    }
    // Ten fields give n = 2: pairs at 2 to 5, the time at 6, anchor values at 7 and 8, the
    // report's value at 9.
    const std::size_t n = perAnchor / 3;
    sequenceNumber = strToByte(fields[0]);
    serial = fields[1];
    anchors.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        anchors[k].anchor = fields[2 + 2 * k];
        anchors[k].range = strToInt(fields[3 + 2 * k]);
    }
    time = strToI64(fields[2 * n + 2]);
    for (std::size_t k = 0; k < n; ++k)
        anchors[k].hexValue = strToHex(fields[2 * n + 3 + k]);
    hexValue = strToHex(fields[3 * n + 3]);
}

} // namespace elikopp
