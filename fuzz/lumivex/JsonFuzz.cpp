// JSON text read into calibration markers, points, layouts, stereo pairs and cameras; the JSON of what was
// read must be stable. The first byte picks the record class.
#include "fuzz/lumivex/Records.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/RecordForms.h"

#include "lumivex/Logger.h"
#include "replication/Logger.h"


namespace tesmir::fuzz {

void setUp()
{
    routeLoggers<netrep::Logger, lumivex::Logger>();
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
        const Record record = makeRecord(selector);
        if (record.object->jsonRead(std::string(reinterpret_cast<const char*>(text), length), 0))
            checkJsonStable(*record.object, selector);
    });
}
