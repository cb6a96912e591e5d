#pragma once

#include "lumivex/net/RecycledFrame.h"

#include "common/recycler/Circular.h"

namespace lumivex::net {

// Frames for tables read without their packet; slot 0 is tried first, so one buffer serves every
// frame while consumers release them promptly.
using FramePool = recycler::Circular<RecycledFrame, 10>;

} // namespace lumivex::net
