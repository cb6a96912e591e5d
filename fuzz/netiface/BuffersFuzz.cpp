// "NTFA" and "NTFI" buffers read into address and interface records; what was read must survive
// a buffer round trip and a JSON round trip. The first byte picks the record class.
#include "fuzz/netiface/Records.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/JsonRoundTrip.h"
#include "fuzz/support/RecordForms.h"
#include "fuzz/support/TreeState.h"

#include "net/iface/Logger.h"
#include "replication/Logger.h"

namespace tesmir::fuzz {

void setUp()
{
    routeLoggers<netrep::Logger, netiface::Logger>();
}

std::vector<Bytes> seeds()
{
    return recordSeeds(bufferForm);
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    return readSelected(data, size, [](std::uint8_t selector, const std::uint8_t* buffer, std::size_t length) {
        const auto record = makeRecord(selector);
        if (!readOwnBuffer(*record, buffer, length))
            return;
        checkBufferRoundTrip(*record, *makeRecord(selector));
        checkJsonRoundTrip(*record, *makeRecord(selector));
    });
}
