// An imported action script's text: each header field is absent or a visible one-line text found
// in the input right after its prefix.
#include "fuzz/support/Fuzz.h"

#include "fuzz/app/ScriptHeaderBytes.h"

#include <string>
#include <string_view>

namespace tesmir::fuzz {
namespace {

// Checks one parsed field against the text it came from; an absent field passes. Emptiness is
// tested first because front() and back() need at least one character.
void checkField(std::string_view text, const std::string& prefix, const std::optional<std::string>& field)
{
    if (!field)
        return;
    constexpr std::string_view blank = " \t\n\r\f\v";
    require(!field->empty(), "a field is never empty");
    require(field->find('\n') == std::string::npos, "a field is one line");
    require(blank.find(field->front()) == std::string_view::npos && blank.find(field->back()) == std::string_view::npos,
        "a field is trimmed");
    // The first occurrence of the prefix counts, so a later line with the same prefix must not
    // supply the value.
    const auto at = text.find(prefix);
    require(at != std::string_view::npos, "a field has its prefix");
    std::string_view line = text.substr(at + prefix.size());
    // On a last line without a newline, find gives npos and substr keeps the rest of the text.
    line = line.substr(0, line.find('\n'));
    // The line still has its surrounding blanks, such as a carriage return, so the trimmed field
    // is searched for within it.
    require(line.find(*field) != std::string_view::npos, "a field comes from the line after its first prefix");
}

} // namespace

void setUp() {}

std::vector<Bytes> seeds()
{
    // The sample mixes both line endings and has code after the header.
    const std::string sample = "// Name : Follow spot\r\n// Category : Light\r\n// Description : Moves the spot\n"
                               "function onTrigger() {}\n";
    return {Bytes(sample.begin(), sample.end())};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir;
    const auto info = fuzz::parseScriptHeaderBytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::checkField(text, ScriptHeaderPrefix::NAME, info.name);
    fuzz::checkField(text, ScriptHeaderPrefix::CATEGORY, info.category);
    fuzz::checkField(text, ScriptHeaderPrefix::DESCRIPTION, info.description);
    return 0;
}
