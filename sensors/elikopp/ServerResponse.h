#pragma once

#include "sensors/elikopp/AnchorCoord.h"
#include "sensors/elikopp/CannotUnderstand.h"
#include "sensors/elikopp/Coord.h"
#include "sensors/elikopp/CoordE.h"
#include "sensors/elikopp/DcResponse.h"
#include "sensors/elikopp/FieldlessRecord.h"
#include "sensors/elikopp/Info.h"
#include "sensors/elikopp/NotGood.h"
#include "sensors/elikopp/RangeReport.h"
#include "sensors/elikopp/Tag.h"
#include "sensors/elikopp/TagBattery.h"

#include <variant>

namespace elikopp {

// Every answer and report of the server; the index of each record is fixed (error messages name
// it).
using ServerResponse = std::variant<Ok, NotGood, Eof, CannotUnderstand, AnchorCoord, Tag, TagBattery, RangeReport,
    Coord, CoordE, LReport, LReportE, Calc, RawReportAnchor, Info, DcResponse>;

// The record named `name`, built from the fields after the name. Throws std::invalid_argument
// for an unknown name or a wrong field count, and the conversions' errors for a field that does
// not read; no partial record is returned.
ServerResponse makeServerResponse(std::string_view name, Fields fields);

} // namespace elikopp
