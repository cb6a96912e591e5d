// Bytes from an application into the device's end of the streaming link: cut into
// packets, verified, routed and applied to the served device; acknowledgements
// counted. Nothing is read out of bounds or allocated from a peer's length.
#include "fuzz/support/Fuzz.h"

#include "fuzz/lumivexstreaming/StreamingBytes.h"

namespace tesmir::fuzz {

void setUp() {}

std::vector<Bytes> seeds() { return {lumivex::fuzz::sampleStream(true)}; }

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumivex::fuzz::streamingBytes(data, size, true);
    tesmir::fuzz::runPostedEvents();
    return 0;
}
