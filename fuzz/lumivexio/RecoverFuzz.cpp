// A record a writer left behind, continued as a recorder continues it after a crash: either the
// recovery is refused with its own error, or the bytes are kept as they were and grow, and the
// file reads back with only the errors the record library raises by design.
#include "fuzz/lumivexio/RecordSeeds.h"

#include "fuzz/lumivexio/RecoverRecordBytes.h"

#include <algorithm>

namespace tesmir::fuzz {

void setUp() {}

std::vector<Bytes> seeds()
{
    return recordSeeds();
}

} // namespace tesmir::fuzz

namespace {

bool isRecoveryError(const std::string& text)
{
    return text.rfind("Fail to recover record ", 0) == 0
        || text == "Fail to append to record with an incomplete version 1.0 upgrade";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const auto report = lumivexio::fuzz::recoverRecordBytes(data, size);
    if (!report.error.empty()) {
        require(isRecoveryError(report.error), report.error.c_str());
        return 0;
    }
    require(report.bytes.size() > size && std::equal(data, data + size, report.bytes.begin()),
        "recovery keeps the bytes it continues");
    requireDocumented(report.read.checked.errors);
    requireDocumented(report.read.unchecked.errors);
    return 0;
}
