// Record files through the player: opened, dates and record-wide lists read, every entry read
// plainly and completed, once with the checks on and once with them off. Whatever the bytes,
// every failure is one the record library raises by design, and opening and walking do not
// depend on the checks, since the index is always read with them.
#include "fuzz/lumivexio/RecordSeeds.h"

#include "fuzz/lumivexio/PlayRecordBytes.h"

namespace tesmir::fuzz {

void setUp() {}

std::vector<Bytes> seeds()
{
    auto all = playableRecordSeeds();
    for (auto& seed : recordSeeds())
        all.push_back(std::move(seed));
    return all;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const auto report = lumivexio::fuzz::playRecordBytes(data, size);
    requireDocumentedPlay(report.checked.errors);
    requireDocumentedPlay(report.unchecked.errors);
    require(report.checked.opened == report.unchecked.opened, "opening does not depend on the checks");
    require(report.checked.entries == report.unchecked.entries, "walking does not depend on the checks");
    return 0;
}
