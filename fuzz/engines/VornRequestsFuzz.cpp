// One packet from the tracking core into a running Vorn engine: verified, handed to the handler
// of its request (trackers, detections, tracks, simulation, pose classes) with every model set,
// answered; anything the transaction layer refuses restarts the link without a read out of bounds.
#include "fuzz/support/Fuzz.h"

#include "fuzz/engines/ReceiveVornRequestBytes.h"

#include "model/Logger.h"
#include "replication/Logger.h"

namespace tesmir::fuzz {

void setUp() { routeLoggers<netrep::Logger, Logger>(); }

std::vector<Bytes> seeds() { return sampleVornRequests(); }

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tesmir::fuzz::receiveVornRequestBytes(data, size);
    return 0;
}
