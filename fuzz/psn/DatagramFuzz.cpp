// One datagram as the receiving worker reads it, read twice into the same recycled packet: both
// reads agree, or the entry point aborts.
#include "fuzz/support/Fuzz.h"

#include "fuzz/psn/FuzzDeserialize.h"
#include "psn/tests/PacketSamples.h"

namespace tesmir::fuzz {

void setUp() {}

std::vector<Bytes> seeds()
{
    return {psn::test::workedDataBytes(), psn::test::workedInfoBytes(),
        psn::test::serialized(*psn::test::thirteenTrackerPacket())};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the datagram's size, so that a read past its end is caught.
    const tesmir::fuzz::Bytes datagram(data, data + size);
    psn::fuzzDeserialize(datagram.data(), datagram.size());
    return 0;
}
