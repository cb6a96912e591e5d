#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tesmir {

// The name, category and description an action script declares in its text.
struct ActionScriptIOInfo {
    std::optional<std::string> name;
    std::optional<std::string> category;
    std::optional<std::string> description;
};

// The prefixes of the three header lines.
struct ScriptHeaderPrefix {
    static inline const std::string NAME = "Name : ";
    static inline const std::string CATEGORY = "Category : ";
    static inline const std::string DESCRIPTION = "Description : ";
};

// Each field from the first occurrence of its prefix anywhere in the text to the next line feed,
// trimmed of white space; absent when the prefix is missing or nothing visible follows it.
ActionScriptIOInfo extractInfoFromScript(std::string_view script);

// The value after the first occurrence of `prefix`, as for one header field.
std::optional<std::string> extractHeaderValue(std::string_view prefix, std::string_view text);

} // namespace tesmir
