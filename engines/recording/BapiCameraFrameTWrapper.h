#pragma once

#include "lumivex/media/BapiCameraFrameTWrapper.h"

namespace tvex {

// Both libraries' adapters present a replayed frame the same way.
using BapiCameraFrameTWrapper = lumivex::BapiCameraFrameTWrapper;

} // namespace tvex
