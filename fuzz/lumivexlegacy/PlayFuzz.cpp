// Legacy camera records through the legacy player: opened, then every entry read plainly and
// completed, once with the CRC checked and once without. Whatever the bytes, nothing escapes
// its bounds, and opening and walking do not depend on the setting, since the index and the
// descriptions are always read with the CRC checked.
#include "fuzz/support/Fuzz.h"

#include "fuzz/lumivexlegacy/PlayLegacyRecordBytes.h"
#include "lumivex/net/record/tests/LegacySamples.h"

namespace tesmir::fuzz {

void setUp() {}

// The sample record whole and cut where a writer may have died.
std::vector<Bytes> seeds()
{
    const lumivex::net::testing::TestFiles files;
    const Bytes record = lumivex::net::testing::sampleRecord(files);
    std::vector<Bytes> all {record};
    for (const std::size_t size : {std::size_t(20), record.size() / 2, record.size() - 1})
        all.emplace_back(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(size));
    return all;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const auto report = lumivex::net::fuzz::playLegacyRecordBytes(data, size);
    require(report.checked.opened == report.unchecked.opened, "opening does not depend on the CRC setting");
    require(report.checked.entries == report.unchecked.entries, "walking does not depend on the CRC setting");
    return 0;
}
