#include "fuzz/elikopp/ReadSentenceBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each input in a heap block of exactly its size, so a read past its end is caught.
elikopp::SentenceBytesResult read(const std::string& text)
{
    const auto bytes = std::make_unique<std::uint8_t[]>(text.size());
    std::copy(text.begin(), text.end(), bytes.get());
    return elikopp::readSentenceBytes(bytes.get(), text.size());
}

std::size_t completeLines(const std::string& text)
{
    std::size_t lines = 0;
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

TEST(SentenceBytes, SampleReadsWhole)
{
    const auto sample = elikopp::sampleSentences();
    const auto result = read(sample);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.records, completeLines(sample));
    EXPECT_EQ(read("$GPGGA,1\r\n").error, "not a PEKIO message");
    EXPECT_EQ(read("$PEKIO\r\n").error, "not a PEKIO message");
}

// A cut sample gives the records of its complete lines; its unfinished line waits.
TEST(SentenceBytes, EveryTruncation)
{
    const auto sample = elikopp::sampleSentences();
    for (std::size_t size = 0; size < sample.size(); ++size) {
        const auto cut = sample.substr(0, size);
        const auto result = read(cut);
        EXPECT_EQ(result.error, "") << "at " << size;
        EXPECT_EQ(result.records, completeLines(cut)) << "at " << size;
    }
}

// Any byte changed to zero, all ones, one bit flipped or a delimiter of the protocol: only the
// errors the engine reports come out, never more records than lines.
TEST(SentenceBytes, EverySingleByteCorruption)
{
    const auto sample = elikopp::sampleSentences();
    const std::string delimiters = "$,*\r\n%-9x.";
    std::size_t errors = 0;
    for (std::size_t at = 0; at < sample.size(); ++at) {
        std::vector<char> values(delimiters.begin(), delimiters.end());
        values.push_back('\0');
        values.push_back(char(0xFF));
        for (int bit = 0; bit < 8; ++bit)
            values.push_back(char(sample[at] ^ (1 << bit)));
        for (const char value : values) {
            auto corrupted = sample;
            corrupted[at] = value;
            elikopp::SentenceBytesResult result;
            ASSERT_NO_THROW(result = read(corrupted)) << "at " << at << " value " << int(value);
            EXPECT_LE(result.records, completeLines(corrupted));
            errors += result.error.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(errors, 0u);
}

} // namespace
