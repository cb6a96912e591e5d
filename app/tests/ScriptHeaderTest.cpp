/*
 * Tests the script header reader in two ways: a table of short texts with the exact fields
 * expected, then a sweep over damaged forms of one realistic header. The sweep has no exact
 * answers to compare with, so it holds each field to the rules in expectSane and requires its text
 * to occur in the input given. Truncations go through the fuzz helper, changed bytes straight to
 * the reader.
 */
#include "app/ScriptHeader.h"
#include "fuzz/app/ScriptHeaderBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tesmir {
namespace {

using Field = std::optional<std::string>;

TEST(ScriptHeader, ReadsTheFirstOccurrenceOfEachPrefix)
{
    struct Case {
        const char* name;
        std::string script;
        // An empty optional means that the prefix is missing or has nothing visible after it on
        // its line.
        Field name_, category, description;
    };
    // A prefix matches as a plain substring, case and spaces included: "FileName : f.js" gives
    // f.js, while "Name: A" and "name : A" give nothing.
    const Case cases[] = {
        {"comment line with CR LF", "// Name :    Follow spot  \r\n// Category : Light\n", "Follow spot", "Light", {}},
        {"any order, each from the start", "Description : d\nCategory : c\nName : n", "n", "c", "d"},
        {"prefix at the very end", "x\nName : ", {}, {}, {}},
        {"prefix followed by a line feed", "Name : \nCategory : c", {}, "c", {}},
        {"the first of two", "Name : A\nName : B\n", "A", {}, {}},
        {"lower case", "name : A\n", {}, {}, {}},
        {"no space before the colon", "Name: A\n", {}, {}, {}},
        {"only tabs after the prefix", "Description : \t\t\n", {}, {}, {}},
        {"inside a longer word", "FileName : f.js\n", "f.js", {}, {}},
        {"inner spaces stay, all white space trimmed", "Category :  \f a  b \v\r", {}, "a  b", {}},
        {"a value running to the end", "Name : end", "end", {}, {}},
        {"empty text", "", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto info = extractInfoFromScript(c.script);
        EXPECT_EQ(info.name, c.name_);
        EXPECT_EQ(info.category, c.category);
        EXPECT_EQ(info.description, c.description);
    }
}

void expectSane(const Field& field)
{
    if (!field)
        return;
    EXPECT_FALSE(field->empty());
    EXPECT_EQ(field->find('\n'), std::string::npos);
    // Only the two ends are checked, since white space inside a value is kept, as the tab in
    // "Moves\tthe spot".
    EXPECT_EQ(std::string(" \t\r\f\v").find(field->front()), std::string::npos);
    EXPECT_EQ(std::string(" \t\r\f\v").find(field->back()), std::string::npos);
}

// Every cut and every single changed byte of a real header gives fields that are absent or
// visible one-line texts taken from the input.
TEST(ScriptHeader, EveryTruncationAndCorruptionStaysSound)
{
    const std::string sample = "// Name : Follow spot\r\n// Category : Light\r\n// Description : Moves\tthe spot\n"
                               "function onTrigger() {}\n";
    const auto bytes = reinterpret_cast<const std::uint8_t*>(sample.data());
    const auto whole = fuzz::parseScriptHeaderBytes(bytes, sample.size());
    EXPECT_EQ(whole.description, "Moves\tthe spot");
    for (std::size_t size = 0; size <= sample.size(); ++size) {
        const auto info = fuzz::parseScriptHeaderBytes(bytes, size);
        for (const auto* field : {&info.name, &info.category, &info.description}) {
            expectSane(*field);
            if (*field) {
                // Searching the cut text and not the whole sample exposes a read past `size`: such
                // a value would still be found in the full sample.
                EXPECT_NE(sample.substr(0, size).find(**field), std::string::npos);
            }
        }
    }
    for (std::size_t at = 0; at < sample.size(); ++at) {
        // All 256 values include NUL and the bytes from 128 up, which are negative where char is
        // signed.
        for (int value = 0; value < 256; ++value) {
            std::string corrupted = sample;
            corrupted[at] = static_cast<char>(value);
            const auto info = extractInfoFromScript(corrupted);
            for (const auto* field : {&info.name, &info.category, &info.description}) {
                expectSane(*field);
                if (*field) {
                    EXPECT_NE(corrupted.find(**field), std::string::npos);
                }
            }
        }
    }
    EXPECT_FALSE(fuzz::parseScriptHeaderBytes(nullptr, 0).name);
}

} // namespace
} // namespace tesmir
