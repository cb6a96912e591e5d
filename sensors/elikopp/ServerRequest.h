#pragma once

#include "sensors/elikopp/DcCommand.h"
#include "sensors/elikopp/FieldlessRecord.h"
#include "sensors/elikopp/Notifications.h"
#include "sensors/elikopp/RemoveAnchor.h"
#include "sensors/elikopp/RemoveTag.h"
#include "sensors/elikopp/SetAnchor.h"
#include "sensors/elikopp/SetMathInputKey.h"
#include "sensors/elikopp/SetReportList.h"
#include "sensors/elikopp/SetTagFiltersBySamples.h"
#include "sensors/elikopp/SetTagSampleIntervals.h"

#include <variant>

namespace elikopp {

// Every request a client may send.
using ServerRequest = std::variant<GetInfo, GetTags, GetAnchors, GetBatteries, SetTagFiltersBySamples,
    SetTagSampleIntervals, SetReportList, Notifications, SetMathInputKey, SetAnchor, RemoveAllAnchors, RemoveAllTags,
    RemoveAnchor, RemoveTag, DcCommand>;

// The request named `name`, for a server, a simulator or a recording tool; errors as for
// makeServerResponse.
ServerRequest makeServerRequest(std::string_view name, Fields fields);

} // namespace elikopp
