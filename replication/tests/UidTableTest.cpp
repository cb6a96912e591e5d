#include "replication/obj/UidTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct Row {
    std::uint32_t uid;
    int value;
};
using Table = netrep::obj::UidTable<Row, &Row::uid>;

struct Layout {
    std::string name;
    std::vector<std::uint32_t> uids;
};

std::vector<std::uint32_t> range(std::uint32_t from, std::uint32_t to, std::uint32_t step = 1)
{
    std::vector<std::uint32_t> uids;
    for (std::uint32_t uid = from; uid <= to; uid += step)
        uids.push_back(uid);
    return uids;
}

std::vector<std::uint32_t> without(std::vector<std::uint32_t> uids, std::uint32_t erased)
{
    uids.erase(std::remove(uids.begin(), uids.end(), erased), uids.end());
    return uids;
}

std::vector<std::uint32_t> randomlyErased(std::uint32_t last, int keptOutOfTen)
{
    std::minstd_rand random(7);
    std::vector<std::uint32_t> uids;
    for (std::uint32_t uid = 1; uid <= last; ++uid) {
        if (int(random() % 10) < keptOutOfTen)
            uids.push_back(uid);
    }
    return uids;
}

std::vector<std::uint32_t> clustered()
{
    std::vector<std::uint32_t> uids = range(1, 50);
    const std::vector<std::uint32_t> far = range(1'000'000, 1'000'050);
    uids.insert(uids.end(), far.begin(), far.end());
    uids.push_back(2'147'483'646);
    return uids;
}

std::vector<Layout> layouts()
{
    return {
        {"one entry", {5}},
        {"two entries", {3, 9}},
        {"no gaps", range(1, 300)},
        {"every other uid", range(1, 600, 2)},
        {"one erased in the middle", without(range(1, 301), 151)},
        {"the first erased", without(range(1, 301), 1)},
        {"the last but one erased", without(range(1, 301), 300)},
        {"a tenth erased at random", randomlyErased(330, 9)},
        {"most erased at random", randomlyErased(3000, 1)},
        {"two far clusters and the highest uid", clustered()},
    };
}

Table tableOf(const std::vector<std::uint32_t>& uids)
{
    Table table;
    for (const std::uint32_t uid : uids)
        table.insert({uid, int(uid)});
    return table;
}

// Every uid from below the first to beyond the last (and the far ends of the range) is placed
// where a plain binary search over the same uids places it.
void expectSearchesAgree(const Table& table, const std::vector<std::uint32_t>& uids, const std::string& name)
{
    std::vector<std::uint32_t> probes = {0, 2'147'483'646, 2'147'483'647, 0xffffffffu};
    for (const std::uint32_t uid : uids) {
        for (const std::uint32_t near : {uid - 1, uid, uid + 1})
            probes.push_back(near);
    }
    for (const std::uint32_t uid : probes) {
        const auto expected = std::lower_bound(uids.begin(), uids.end(), uid) - uids.begin();
        ASSERT_EQ(table.lower_bound(uid) - table.begin(), expected) << name << ", uid " << uid;
        const bool present = expected < std::ptrdiff_t(uids.size()) && uids[std::size_t(expected)] == uid;
        ASSERT_EQ(table.find(uid) != table.end(), present) << name << ", uid " << uid;
        if (present)
            ASSERT_EQ(table.find(uid)->value, int(uid)) << name;
    }
}

TEST(UidTable, FindsEveryUidWhateverTheGaps)
{
    for (const Layout& layout : layouts())
        expectSearchesAgree(tableOf(layout.uids), layout.uids, layout.name);
}

// Entries leaving from the front move the first entry up, entries taking the front again reuse
// the slots before it, and one placed between others shifts those after it.
TEST(UidTable, FindsEveryUidAfterEntriesLeaveAndCome)
{
    for (const Layout& layout : layouts()) {
        Table table = tableOf(layout.uids);
        std::vector<std::uint32_t> uids = layout.uids;
        const std::size_t leaving = uids.size() / 3;
        for (std::size_t i = 0; i < leaving; ++i)
            table.erase(table.begin());
        const std::vector<std::uint32_t> kept(uids.begin() + std::ptrdiff_t(leaving), uids.end());
        expectSearchesAgree(table, kept, layout.name + ", its first third gone");
        for (std::size_t i = leaving; i > 0; --i)
            table.insert({uids[i - 1], int(uids[i - 1])});
        expectSearchesAgree(table, uids, layout.name + ", its first third back");
        if (uids.size() < 2 || uids[1] - uids[0] < 2)
            continue;
        const std::uint32_t between = uids[0] + 1;
        table.insert({between, int(between)});
        uids.insert(uids.begin() + 1, between);
        expectSearchesAgree(table, uids, layout.name + ", one placed after the first");
    }
}

} // namespace
