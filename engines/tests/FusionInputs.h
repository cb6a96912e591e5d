#pragma once

#include "model/show/ActionAreaList.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "model/Timestamp.h"
#include "model/show/TrackerList.h"
#include "model/show/UwbTagList.h"

#include "common/testing/ManualClock.h"

#include <cstdint>

namespace tesmir::testing {

using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;

// What target fusion reads, on a clock moved by hand: lists of its own and a show for the settings.
struct FusionInputs {
    Clock clock{100'000};
    Show show;
    TrackerList trackers;
    UwbTagList tags;
    TargetList targets;
    ActionAreaList areas;
};

} // namespace tesmir::testing
