#pragma once

#include "model/ActionAreaList.h"
#include "model/Show.h"
#include "model/TargetList.h"
#include "model/Timestamp.h"
#include "model/TrackerList.h"
#include "model/UwbTagList.h"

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
