#pragma once

#include "lumivexio/UwbTagModelEntry.h"
#include "lumivexio/UwbModel.h"

namespace lumivexio {

// The UWB tags of a recording: descriptions and measures, and where each tag was at a time.
class UwbTagModel : public details::UwbMeasureModel<UwbTagModelEntry> {};

} // namespace lumivexio
