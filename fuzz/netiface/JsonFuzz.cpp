// JSON text read into the replicated objects that have a JSON form (the netiface address and
// interface records); what was read must survive a JSON round trip. The first byte picks the
// record class.
#include "fuzz/netiface/Records.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/JsonRoundTrip.h"

#include "net/iface/Logger.h"
#include "replication/Logger.h"

#include <string>

namespace tesmir::fuzz {

void setUp()
{
    routeLoggers<netrep::Logger, netiface::Logger>();
}

std::vector<Bytes> seeds()
{
    return recordSeeds([](const netrep::model::Object& record) {
        std::string json;
        record.jsonWrite(json, netrep::ALL_ATTRIBUTES, 0);
        return json;
    });
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    {
        const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
        const auto record = makeRecord(data[0]);
        if (record->jsonRead(text, 0))
            checkJsonRoundTrip(*record, *makeRecord(data[0]));
    }
    runPostedEvents();
    return 0;
}
