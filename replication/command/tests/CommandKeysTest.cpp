/*
 * Checks how command keys are made and how key tables detect clashes. A key is computed from the
 * text of a class name, and tables of keys are built, joined with + and looked up by name. Many
 * checks are static_asserts, so a broken table stops the build, while the EXPECT lines pin which
 * entry is reported.
 */
#include "CommandTestObjects.h"

#include "replication/command/CommandKeys.h"
#include "replication/command/MacroCommand.h"
#include "replication/command/UniqueCommand.h"

#include <gtest/gtest.h>

namespace netrep::command::test {
namespace {

TEST(CommandKeys, ClassesAreKeyedByTheCrcOfTheirName)
{
    // Keys must be computable at compile time, because the command classes take them as template
    // arguments.
    static_assert(commandKey("SetTargetPrediction") == 0xC85157EE);
    EXPECT_EQ(commandKey(""), 0u);
    EXPECT_EQ(SetPosition::KEY, commandKey("SetPosition"));
    // The id is the same 32 bits read as a signed int, so large keys give negative ids.
    EXPECT_EQ(SetPosition(obj::Path(), 0).id(), static_cast<int>(commandKey("SetPosition")));
    // The library's own classes keep their keys.
    EXPECT_EQ(UniqueCommand::KEY, 0xDA2F8FECu);
    EXPECT_EQ(MacroCommand::KEY, 0xD2F1343Cu);
}

TEST(CommandKeys, TheUniquenessCheckFindsTwoEntriesSharingAKey)
{
    constexpr auto distinct = commandKeys(namedKey("SetA"), namedKey("SetB"), CommandKey{"Other", 7});
    static_assert(distinct.unique());
    static_assert(distinct["Other"] == 7);

    // Entries 1 and 3 both hold 7. The later one of the pair is reported, hence 3.
    constexpr auto clashing = commandKeys(namedKey("SetA"), CommandKey{"Other", 7}, namedKey("SetB"), CommandKey{"Again", 7});
    static_assert(!clashing.unique());
    EXPECT_EQ(clashing.firstDuplicate(), 3u);
    // A program table is checked together with the library's.
    constexpr auto reused = commandKeys(CommandKey{"MyMacro", MacroCommand::KEY});
    // Each table can be unique alone and still clash once joined. The one program entry follows
    // the library's, at index 2.
    static_assert(reused.unique() && !(LIBRARY_COMMAND_KEYS + reused).unique());
    EXPECT_EQ((LIBRARY_COMMAND_KEYS + reused).firstDuplicate(), 2u);
}

TEST(CommandKeys, OnlyClassesKeyedByTheSameTextShareAKey)
{
    constexpr auto sharing = commandKeys(namedKey("Split"), sharedKey("SplitWithDrag", "Split"),
        sharedKey("DuplicateA", "Duplicate"), sharedKey("DuplicateB", "Duplicate"));
    static_assert(sharing.valid());
    static_assert(sharing["SplitWithDrag"] == commandKey("Split") && sharing["DuplicateB"] == commandKey("Duplicate"));

    struct Case {
        CommandKeys<2> table;
        // Index of the later clashing entry, or the table size, 2, when nothing clashes.
        std::size_t duplicate;
    };
    const Case cases[] = {
        // The same class twice, even with its own key both times.
        {commandKeys(namedKey("Split"), namedKey("Split")), 1},
        // A key shared without naming the text it comes from.
        {commandKeys(namedKey("Split"), CommandKey{"Other", commandKey("Split")}), 1},
        {commandKeys(sharedKey("A", "Split"), sharedKey("B", "Merge")), 2},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.table.firstDuplicate(), test.duplicate) << test.table.entries[1].name;

    // Id -1 would switch merging off for the class.
    constexpr auto allOnes = commandKeys(namedKey("SetA"), CommandKey{"Broken", 0xFFFFFFFFu});
    // No two keys are equal here, so unique() passes and only valid() turns the table down.
    static_assert(allOnes.unique() && !allOnes.valid());
    EXPECT_EQ(allOnes.firstAllOnes(), 1u);
}

} // namespace
} // namespace netrep::command::test
