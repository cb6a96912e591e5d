// JSON text read into one of the record tables, picked by the first byte: the text is refused or
// gives a buffer that verifies as that table.
#include "fuzz/support/Fuzz.h"

#include "fuzz/lumivexio/ParseRecordJson.h"
#include "lumivexio/tests/RecordJsonSamples.h"

namespace tesmir::fuzz {

void setUp() {}

std::vector<Bytes> seeds()
{
    std::vector<Bytes> result;
    for (std::uint8_t selector = 0; selector < lumivexio::fuzz::recordJsonTableCount; ++selector) {
        for (const auto& sample : lumivexio::test::recordJsonSamples()) {
            if (sample.table == lumivexio::fuzz::recordJsonTable(selector)) {
                Bytes seed { selector };
                seed.insert(seed.end(), sample.json.begin(), sample.json.end());
                result.push_back(std::move(seed));
            }
        }
    }
    return result;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto result = lumivexio::fuzz::parseRecordJson(data, size);
    tesmir::fuzz::require(!result.parsed || result.verified, "a parsed record table verifies");
    return 0;
}
