#include "sensors/nmeaparserpp/Parser.h"

#include "sensors/nmeaparserpp/Checksum.h"
#include "sensors/nmeaparserpp/ChecksumError.h"
#include "sensors/nmeaparserpp/MaxSentenceSizeError.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace nmeaparserpp {
namespace {

constexpr std::string_view LINE_END = "\r\n";

std::vector<std::string> splitFields(std::string_view text)
{
    std::vector<std::string> fields;
    fields.reserve(std::size_t(std::count(text.begin(), text.end(), ',')) + 1);
    for (std::size_t start = 0;;) {
        const auto comma = text.find(',', start);
        fields.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

// The two characters after "*" as the C library reads an unsigned hexadecimal number.
unsigned long readChecksum(std::string_view digits, std::string_view sentence)
{
    const std::string text(digits.substr(0, 2));
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 16);
    std::errc error {};
    if (end == text.c_str())
        error = std::errc::invalid_argument;
    else if (value > 0xFF)
        error = std::errc::result_out_of_range;
    if (error != std::errc {})
        throw ParseError("checksum parse fail " + std::make_error_code(error).message(), std::string(sentence));
    return value;
}

// The text between "$" and "*", checked against the checksum after "*" when asked.
std::string_view bodyOf(std::string_view sentence, bool validateChecksum)
{
    const auto star = sentence.rfind('*');
    if (star == std::string_view::npos) {
        if (validateChecksum)
            throw ChecksumError("no checksum found", std::string(sentence));
        return sentence;
    }
    const auto body = sentence.substr(0, star);
    if (!validateChecksum)
        return body;
    const auto digits = sentence.substr(star + 1);
    if (digits.size() < 2)
        throw ChecksumError("checksum doesn't have 2 digit", std::string(sentence));
    const auto expected = readChecksum(digits, sentence);
    const auto actual = checksum({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
    if (expected != actual) {
        throw ChecksumError(
            "parsed checksum (" + std::to_string(expected) + ") != checksum (" + std::to_string(actual) + ")",
            std::string(sentence));
    }
    return body;
}

Sentence sentenceOf(std::string_view line, bool validateChecksum)
{
    const auto dollar = line.rfind('$');
    if (dollar == std::string_view::npos)
        throw ParseError("sentence doesn't start with $", std::string(line));
    const auto body = bodyOf(line.substr(dollar + 1), validateChecksum);
    const auto comma = body.find(',');
    Sentence sentence;
    sentence.received = line;
    sentence.talker = body.substr(0, comma);
    if (comma != std::string_view::npos)
        sentence.fields = splitFields(body.substr(comma + 1));
    return sentence;
}

} // namespace

void Parser::pushBuffer(gsl::span<const std::uint8_t> bytes)
{
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    if (maxSentenceSize != 0 && buffer.size() > maxSentenceSize) {
        throw MaxSentenceSizeError("Internal buffer size is " + std::to_string(buffer.size()) + " which is greater than "
            + std::to_string(maxSentenceSize));
    }
}

std::vector<Sentence> Parser::parse(gsl::span<const std::uint8_t> bytes)
{
    pushBuffer(bytes);
    const std::string_view text(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    std::vector<Sentence> sentences;
    std::size_t consumed = 0;
    for (auto end = text.find(LINE_END); end != std::string_view::npos; end = text.find(LINE_END, consumed)) {
        const auto line = text.substr(consumed, end - consumed);
        if (!line.empty())
            sentences.push_back(sentenceOf(line, validateChecksum));
        consumed = end + LINE_END.size();
    }
    buffer.erase(buffer.begin(), buffer.begin() + std::ptrdiff_t(consumed));
    return sentences;
}

} // namespace nmeaparserpp
