#pragma once

#include "psn/DataPacketBuilder.h"
#include "psn/LockableObject.h"

namespace psn {

// Shared by its owner and the sender: the owner calls `update` holding the mutex, the sender
// holds it while it reads `packets` and the destination. The setters touch only pending state,
// which only `update` turns into packet content, so the owner calls them without the mutex.
class LockableDataPacketBuilder : public DataPacketBuilder, public LockableObject {
};

} // namespace psn
