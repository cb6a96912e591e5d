// "NTFA" and "NTFI" buffers read into address and interface records; what was read must survive
// a buffer round trip and a JSON round trip. The first byte picks the record class.
#include "fuzz/netiface/Records.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/JsonRoundTrip.h"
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
        const auto record = makeRecord(data[0]);
        if (readOwnBuffer(*record, data + 1, size - 1)) {
            checkBufferRoundTrip(*record, *makeRecord(data[0]));
            checkJsonRoundTrip(*record, *makeRecord(data[0]));
        }
    }
    runPostedEvents();
    return 0;
}
