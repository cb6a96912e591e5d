#pragma once

#include "common/qt/SignalMerger.h"

namespace tesmir {

using SignalMerger = common::qt::SignalMerger;

} // namespace tesmir
