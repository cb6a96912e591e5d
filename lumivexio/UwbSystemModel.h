#pragma once

#include "lumivexio/UwbModel.h"
#include "lumivexio/UwbSystemModelEntry.h"

namespace lumivexio {

// The UWB systems of a recording: their descriptions.
class UwbSystemModel : public details::UwbMetaModel<UwbSystemModelEntry> {};

} // namespace lumivexio
