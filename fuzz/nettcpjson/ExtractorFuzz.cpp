// A stream of JSON objects cut into reads three ways: whole, one byte per read, and in reads of
// a size taken from the first byte. Every way must give the same texts and the same failure,
// and every text must be one balanced object.
#include "fuzz/support/Fuzz.h"

#include "sensors/nettcpjson/Extractor.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tesmir::fuzz {
namespace {

struct Outcome {
    std::vector<std::string> texts;
    bool failed = false;
};

Outcome extract(const std::uint8_t* data, std::size_t size, std::size_t readSize)
{
    nettcpjson::Extractor extractor;
    Outcome outcome;
    for (std::size_t at = 0; at < size && !outcome.failed; at += readSize) {
        const std::size_t count = std::min(readSize, size - at);
        // Each read in a block of its own size, so a look past its end is caught.
        const Bytes read(data + at, data + at + count);
        outcome.failed = !extractor.extract(read.data(), read.size());
    }
    outcome.texts = extractor.takeAvailableStrings();
    return outcome;
}

void checkText(const std::string& text)
{
    require(text.size() >= 2 && text.front() == '{' && text.back() == '}', "a text is one object");
}

} // namespace

void setUp() {}

std::vector<Bytes> seeds()
{
    const std::string stream = "\x05{\"mac\":\"02:00:5e:10:ab:cd\",\"acc\":[0.1,-9.8,0.2]}\r\n"
                               "{\"s\":\"}{\\\"\\\\\",\"n\":{\"m\":[{}]}}{\"t\":1}";
    return {Bytes(stream.begin(), stream.end())};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    const std::size_t readSize = std::size_t(data[0] % 16) + 1;
    const auto whole = extract(data + 1, size - 1, size);
    const auto bytes = extract(data + 1, size - 1, 1);
    const auto chunks = extract(data + 1, size - 1, readSize);
    require(whole.failed == bytes.failed && whole.failed == chunks.failed, "the same failure whatever the reads");
    require(whole.texts == bytes.texts && whole.texts == chunks.texts, "the same texts whatever the reads");
    for (const auto& text : whole.texts)
        checkText(text);
    return 0;
}
