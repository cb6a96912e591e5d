/*
 * Ties the command keys to zlib's CRC-32: fixed name and key pairs are checked against both the
 * project's own function and zlib, then the rows of the key table are recomputed from their source
 * texts. Keys that are shared on purpose are pinned at compile time.
 */
#include "commands/ShowCommandKeys.h"
#include "commands/tests/ZlibCrc.h"
#include "replication/command/MacroCommand.h"
#include "replication/command/UniqueCommand.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tesmir::command::test {
namespace {

TEST(ShowCommandKeys, AClassKeyIsZlibsCrcOfItsName)
{
    struct Case {
        std::string_view name;
        std::uint32_t key;
    };
    // The first row is the usual check string of CRC-32 with its published result, independent of
    // any command name.
    const Case cases[] = {
        {"123456789", 0xCBF43926},
        {"SetShowEnabled", 0xBA4A307C},
        {"SetTargetPrediction", 0xC85157EE},
        {"ActionListAppend", 0xFAC560A8},
        {"AreaListMergeArea", 0xFFEC3286},
        {"AreaListSplitArea", 0xFFDEACFB},
        {"AreaListAreaDragMacro", 0xF1B1ED6E},
        {"SetAreaArea", 0x2413D90B},
        {"ActionDuplicateCommand", 0x60E89F69},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(netrep::command::commandKey(test.name), test.key) << test.name;
        EXPECT_EQ(zlibCrc(test.name), test.key) << test.name;
    }
}

TEST(ShowCommandKeys, EveryRowIsKeyedByItsTextAndOnlyTheExceptionsShareAKey)
{
    for (const auto& row : SHOW_COMMAND_KEYS.entries) {
        // The key source can differ from the name: the mergeable split below has the key of
        // "AreaListSplitArea".
        EXPECT_EQ(row.key, zlibCrc(row.keySource())) << row.name;
        EXPECT_NE(row.key, netrep::command::UniqueCommand::KEY) << row.name;
        EXPECT_NE(row.key, netrep::command::MacroCommand::KEY) << row.name;
    }
    static_assert(SHOW_COMMAND_KEYS["AreaListSplitAreaMergeableWithDrag"] == SHOW_COMMAND_KEYS["AreaListSplitArea"]);
    // The value is the key of "ActionDuplicateCommand" in the table above, which both duplicate
    // commands share.
    static_assert(SHOW_COMMAND_KEYS["ActionListDuplicateActionCommand"] == 0x60E89F69u);
    static_assert(SHOW_COMMAND_KEYS["ActionGroupListDuplicateActionGroupCommand"] == 0x60E89F69u);
    // The split's id is negative, which Qt's stack merges all the same (only -1 stops it).
    static_assert(static_cast<int>(SHOW_COMMAND_KEYS["AreaListSplitArea"]) == -2183941);
}

} // namespace
} // namespace tesmir::command::test
