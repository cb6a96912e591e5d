// JSON text read into the replicated objects that have a JSON form (the netiface address and
// interface records); what was read must survive a JSON round trip. The first byte picks the
// record class.
#include "fuzz/netiface/Records.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/JsonRoundTrip.h"
#include "fuzz/support/RecordForms.h"

#include "net/iface/Logger.h"
#include "replication/Logger.h"


namespace tesmir::fuzz {

void setUp()
{
    routeLoggers<netrep::Logger, netiface::Logger>();
}

std::vector<Bytes> seeds()
{
    return recordSeeds(jsonForm);
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    return readSelected(data, size, [](std::uint8_t selector, const std::uint8_t* text, std::size_t length) {
        const auto record = makeRecord(selector);
        if (record->jsonRead(std::string(reinterpret_cast<const char*>(text), length), 0))
            checkJsonRoundTrip(*record, *makeRecord(selector));
    });
}
