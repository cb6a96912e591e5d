#pragma once

#include "lumivexio/UwbAnchorModelEntry.h"
#include "lumivexio/UwbModel.h"

namespace lumivexio {

// The UWB anchors of a recording: descriptions and measures, and where each anchor was at a time.
class UwbAnchorModel : public details::UwbMeasureModel<UwbAnchorModelEntry> {};

} // namespace lumivexio
