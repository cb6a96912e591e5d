/*
 * Makes seed inputs by writing a record to a test file, reading it back and adding truncated
 * copies, and checks collected error texts against the lists of errors the record tests document.
 */
#include "fuzz/lumivexio/RecordSeeds.h"

#include "lumivexio/tests/RecordSamples.h"
#include "lumivexio/tests/RecordTestFiles.h"
#include "lumivexio/tests/TestRecordWriter.h"

#include <functional>

namespace tesmir::fuzz {
namespace {

using lumivexio::test::RecordTestFiles;

// Returns the whole record first, then its cuts: a record of 100 bytes gives seeds of 100, 20, 50
// and 99 bytes.
std::vector<Bytes> withCuts(const std::function<void(const std::string&)>& write)
{
    RecordTestFiles files;
    const auto path = files.path("sample.lumivex");
    write(path);
    const Bytes record = RecordTestFiles::read(path);
    std::vector<Bytes> seeds{record};
    // The clamp to the record's size keeps the end iterator in range when the record is shorter
    // than 20 bytes.
    for (const std::size_t size : {std::size_t(20), record.size() / 2, record.size() - 1})
        seeds.emplace_back(record.begin(), record.begin() + std::ptrdiff_t(std::min(size, record.size())));
    return seeds;
}

// The error text itself is the failure message, so a failed run shows which error was unexpected.
void requireAll(const std::vector<std::string>& errors, bool (*documented)(const std::string&))
{
    for (const auto& error : errors)
        require(documented(error), error.c_str());
}

} // namespace

std::vector<Bytes> recordSeeds()
{
    return withCuts([](const std::string& path) { lumivexio::test::writeSampleRecord(path); });
}

std::vector<Bytes> playableRecordSeeds() { return withCuts(lumivexio::test::writePlayableRecord); }

void requireDocumented(const std::vector<std::string>& errors)
{
    requireAll(errors, lumivexio::test::isDocumentedReadError);
}

void requireDocumentedPlay(const std::vector<std::string>& errors)
{
    requireAll(errors, lumivexio::test::isDocumentedPlayError);
}

} // namespace tesmir::fuzz
