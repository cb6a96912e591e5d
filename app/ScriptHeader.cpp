/*
 * Searches the whole script once for each field, so the header lines may come in any order and a
 * missing one empties only its own field.
 */
#include "app/ScriptHeader.h"

namespace tesmir {

std::optional<std::string> extractHeaderValue(std::string_view prefix, std::string_view text)
{
    const auto start = text.find(prefix);
    if (start == std::string_view::npos)
        return std::nullopt;
    std::string_view value = text.substr(start + prefix.size());
    value = value.substr(0, value.find('\n'));
    constexpr std::string_view blank = " \t\n\r\f\v";
    const auto first = value.find_first_not_of(blank);
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto last = value.find_last_not_of(blank);
    // From "Name :  Fade\r\n" the value is " Fade\r", first is 1, last is 4, and the result is the
    // 4 characters "Fade".
    return std::string(value.substr(first, last - first + 1));
}

ActionScriptIOInfo extractInfoFromScript(std::string_view script)
{
    return {extractHeaderValue(ScriptHeaderPrefix::NAME, script),
        extractHeaderValue(ScriptHeaderPrefix::CATEGORY, script),
        extractHeaderValue(ScriptHeaderPrefix::DESCRIPTION, script)};
}

} // namespace tesmir
