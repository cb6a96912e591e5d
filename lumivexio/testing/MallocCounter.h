#pragma once

#include "common/testing/MallocCounter.h"

namespace lumivexio::testing {

using MallocCounter = common::testing::MallocCounter;

} // namespace lumivexio::testing
