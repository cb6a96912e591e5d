#pragma once

#include "sensors/elikopp/Fields.h"

namespace elikopp {

// SET_REPORT_LIST: the report kinds the server is to send; names it does not know are ignored.
struct SetReportList {
    static constexpr std::string_view NAME = "SET_REPORT_LIST";

    SetReportList() = default;
    explicit SetReportList(Fields fields);

    bool rrL = false;
    bool rraL = false;
    bool coord = false;
    bool coordE = false;
    bool lr = false;
    bool lrE = false;
    bool calc = false;
};

} // namespace elikopp
