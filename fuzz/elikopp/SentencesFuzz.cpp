// Bytes from the RTLS server: framed into sentences and built into answer records, where only
// the errors the UWB engine reports may come out (any other exception ends the run as a crash).
// A sentence that reads is also rendered back with its checksum and must read again, the same,
// with the checksum checked.
#include "fuzz/support/Fuzz.h"

#include "fuzz/elikopp/ReadSentenceBytes.h"
#include "sensors/nmeaparserpp/ParseError.h"
#include "sensors/nmeaparserpp/Parser.h"

#include <string>

namespace tesmir::fuzz {
namespace {

// A field or talker that framing would cut differently once rendered.
bool rendersAsRead(const nmeaparserpp::Sentence& sentence)
{
    const auto plain = [](const std::string& text) { return text.find_first_of("$*,\r") == std::string::npos; };
    if (!plain(sentence.talker))
        return false;
    for (const auto& field : sentence.fields) {
        if (!plain(field))
            return false;
    }
    return true;
}

void checkRenderedChecksums(const std::uint8_t* data, std::size_t size)
{
    nmeaparserpp::Parser parser;
    parser.maxSentenceSize = 0;
    std::vector<nmeaparserpp::Sentence> sentences;
    try {
        sentences = parser.parse({data, size});
    } catch (const nmeaparserpp::ParseError&) {
        return;
    }
    nmeaparserpp::Parser checking;
    checking.validateChecksum = true;
    checking.maxSentenceSize = 0;
    for (const auto& sentence : sentences) {
        if (!rendersAsRead(sentence))
            continue;
        const std::string line = sentence.render(true) + "\r\n";
        const auto back = checking.parse({reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
        require(back.size() == 1 && back.front() == sentence, "a rendered sentence reads back with its checksum");
    }
}

} // namespace

void setUp() {}

std::vector<Bytes> seeds()
{
    const auto sample = elikopp::sampleSentences();
    std::vector<Bytes> seeds {Bytes(sample.begin(), sample.end())};
    // Each sentence alone too.
    for (std::size_t start = 0, end = sample.find("\r\n"); end != std::string::npos; end = sample.find("\r\n", start)) {
        seeds.emplace_back(sample.begin() + std::ptrdiff_t(start), sample.begin() + std::ptrdiff_t(end + 2));
        start = end + 2;
    }
    return seeds;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    elikopp::readSentenceBytes(data, size);
    tesmir::fuzz::checkRenderedChecksums(data, size);
    return 0;
}
