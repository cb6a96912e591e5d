// One packet from the tracking core: verified, dispatched to a handler of every request type
// that reads its whole table, an update-frame request's device frame read with and without its
// packet and written back; anything else is refused without a read out of bounds.
#include "fuzz/support/Fuzz.h"

#include "fuzz/lumivexnetmessage/ReceiveMessageBytes.h"

namespace tesmir::fuzz {

void setUp() {}

std::vector<Bytes> seeds()
{
    return lumivex::net::fuzz::sampleMessages();
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumivex::net::fuzz::receiveMessageBytes(data, size);
    return 0;
}
