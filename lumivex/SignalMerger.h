#pragma once

#include "common/qt/SignalMerger.h"

namespace lumivex {

using SignalMerger = common::qt::SignalMerger;

} // namespace lumivex
