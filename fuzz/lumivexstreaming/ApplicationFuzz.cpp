// Bytes from a capture device into the application's end of the streaming link: cut into
// packets, verified, routed and applied to the local device, its cameras and pairs; frames
// decoded and acknowledged. Nothing is read out of bounds or allocated from a peer's length.
#include "fuzz/support/Fuzz.h"

#include "fuzz/lumivexstreaming/StreamingBytes.h"

namespace tesmir::fuzz {

void setUp() {}

std::vector<Bytes> seeds() { return {lumivex::fuzz::sampleStream(false)}; }

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumivex::fuzz::streamingBytes(data, size, false);
    tesmir::fuzz::runPostedEvents();
    return 0;
}
