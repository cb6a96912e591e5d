// "TMAR", "TPNT", "TFSM" and "TCAM" buffers read into calibration markers, points, layouts, stereo
// pairs and cameras; what was read must survive a buffer round trip, and its JSON must be stable. The first
// byte picks the record class.
#include "fuzz/lumivex/Records.h"
#include "fuzz/support/Fuzz.h"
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
    return recordSeeds([](const netrep::model::Object& record) {
        const Bytes own = ownBuffer(record);
        return std::string(own.begin(), own.end());
    });
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    {
        const Record record = makeRecord(data[0]);
        const Bytes before = ownBuffer(*record.object);
        if (readOwnBuffer(*record.object, data + 1, size - 1)) {
            dropUnwritable(*record.object);
            checkBufferRoundTrip(*record.object, *makeRecord(data[0]).object);
            checkJsonStable(*record.object, data[0]);
        } else {
            require(ownBuffer(*record.object) == before, "a refused buffer changes nothing");
        }
    }
    runPostedEvents();
    return 0;
}
