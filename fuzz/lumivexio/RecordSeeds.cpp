#include "fuzz/lumivexio/RecordSeeds.h"

#include "lumivexio/tests/RecordSamples.h"
#include "lumivexio/tests/RecordTestFiles.h"

namespace tesmir::fuzz {

std::vector<Bytes> recordSeeds()
{
    using lumivexio::test::RecordTestFiles;
    RecordTestFiles files;
    const auto path = files.path("sample.lumivex");
    lumivexio::test::writeSampleRecord(path);
    const Bytes record = RecordTestFiles::read(path);
    std::vector<Bytes> seeds{record};
    for (const std::size_t size : {std::size_t(20), record.size() / 2, record.size() - 1})
        seeds.emplace_back(record.begin(), record.begin() + std::ptrdiff_t(std::min(size, record.size())));
    return seeds;
}

void requireDocumented(const std::vector<std::string>& errors)
{
    for (const auto& error : errors)
        require(lumivexio::test::isDocumentedReadError(error), error.c_str());
}

} // namespace tesmir::fuzz
