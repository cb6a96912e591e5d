// JSON text read into calibration markers, points, layouts, stereo pairs and cameras; the JSON of what was
// read must be stable. The first byte picks the record class.
#include "fuzz/lumivex/Records.h"
#include "fuzz/support/Fuzz.h"

#include "lumivex/Logger.h"
#include "replication/Logger.h"

#include <string>

namespace tesmir::fuzz {

void setUp()
{
    routeLoggers<netrep::Logger, lumivex::Logger>();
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
        const Record record = makeRecord(data[0]);
        if (record.object->jsonRead(text, 0))
            checkJsonStable(*record.object, data[0]);
    }
    runPostedEvents();
    return 0;
}
