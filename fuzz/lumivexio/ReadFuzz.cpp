// A record file read as a player reads it, with the checks on and off: whatever the bytes, every
// failure is one the record library raises by design, and nothing else escapes.
#include "fuzz/lumivexio/RecordSeeds.h"

#include "fuzz/lumivexio/ReadRecordBytes.h"

namespace tesmir::fuzz {

void setUp() {}

std::vector<Bytes> seeds()
{
    return recordSeeds();
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const auto report = lumivexio::fuzz::readRecordBytes(data, size);
    requireDocumented(report.checked.errors);
    requireDocumented(report.unchecked.errors);
    return 0;
}
