// "TMAR", "TPNT", "TFSM" and "TCAM" buffers read into calibration markers, points, layouts, stereo
// pairs and cameras; what was read must survive a buffer round trip, and its JSON must be stable. The first
// byte picks the record class.
#include "fuzz/lumivex/Records.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/RecordForms.h"
#include "fuzz/support/TreeState.h"

#include "lumivex/Logger.h"
#include "replication/Logger.h"

namespace tesmir::fuzz {

void setUp()
{
    routeLoggers<netrep::Logger, lumivex::Logger>();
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
        const Record record = makeRecord(selector);
        const Bytes before = ownBuffer(*record.object);
        if (!readOwnBuffer(*record.object, buffer, length)) {
            require(ownBuffer(*record.object) == before, "a refused buffer changes nothing");
            return;
        }
        dropUnwritable(*record.object);
        checkBufferRoundTrip(*record.object, *makeRecord(selector).object);
        checkJsonStable(*record.object, selector);
    });
}
