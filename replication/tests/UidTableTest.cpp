#include "replication/obj/UidTable.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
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

std::vector<std::uint32_t> randomlyKept(std::uint32_t last, unsigned oneIn)
{
    std::minstd_rand random(11);
    std::vector<std::uint32_t> uids;
    for (std::uint32_t uid = 1; uid <= last; ++uid) {
        if (random() % oneIn == 0)
            uids.push_back(uid);
    }
    return uids;
}

std::vector<std::uint32_t> with(std::vector<std::uint32_t> uids, std::uint32_t added)
{
    uids.insert(std::lower_bound(uids.begin(), uids.end(), added), added);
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

// Small tables search from the uids' spread; large ones, unless their uids are sparse, through
// their index. Each layout comes at both sizes.
std::vector<Layout> layouts(std::uint32_t n)
{
    return {
        {"one entry", {5}},
        {"two entries", {3, 9}},
        {"no gaps", range(1, n)},
        {"every other uid", range(1, 2 * n, 2)},
        {"one erased in the middle", without(range(1, n + 1), n / 2 + 1)},
        {"the first erased", without(range(1, n + 1), 1)},
        {"the last but one erased", without(range(1, n + 1), n)},
        {"a tenth erased at random", randomlyErased(n * 11 / 10, 9)},
        {"most erased at random", randomlyErased(n * 10, 1)},
        {"one uid in a hundred", range(100, 100 * n, 100)},
        {"one uid in 40 kept at random", randomlyKept(n * 40, 40)},
        {"one far uid after the others", with(range(1, n - 1), 100 * n)},
        {"one far uid before the others", with(range(1'000'000, 1'000'000 + n - 2), 7)},
        {"two far clusters and the highest uid", clustered()},
    };
}

std::vector<Layout> layouts()
{
    std::vector<Layout> all = layouts(300);
    for (Layout& large : layouts(6000)) {
        large.name += ", large";
        all.push_back(std::move(large));
    }
    return all;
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
        if (present) {
            ASSERT_EQ(table.find(uid)->value, int(uid)) << name;
        }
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

// Steps of random edits, new uids drawn from a range.
struct Phase {
    const char* name;
    int steps;
    std::uint32_t highestUid;
    int eraseOutOfTen;
    // New uids come past the last and leave from the front, as a queue.
    bool sliding = false;
    std::uint32_t lowestUid = 1;
    // One new uid in so many lies far below or far above the others.
    unsigned farOneIn = 0;
};

// Random edits of a large table, checked against an ordered map after each.
void editAtRandom(const std::vector<Phase>& phases)
{
    std::mt19937 random(20261230);
    Table table;
    std::map<std::uint32_t, int> expected;
    const auto check = [&](std::uint32_t uid, const std::string& where) {
        const auto it = expected.lower_bound(uid);
        ASSERT_EQ(table.lower_bound(uid) - table.begin(), std::distance(expected.begin(), it)) << where << ", uid " << uid;
        const bool present = it != expected.end() && it->first == uid;
        ASSERT_EQ(table.find(uid) != table.end(), present) << where << ", uid " << uid;
    };
    std::uniform_int_distribution<std::uint32_t> farBelow(1, 500);
    std::uniform_int_distribution<std::uint32_t> farAbove(2'100'000'000, 2'147'483'646);
    for (const Phase& phase : phases) {
        std::uniform_int_distribution<std::uint32_t> uids(phase.lowestUid, phase.highestUid);
        for (int step = 0; step < phase.steps; ++step) {
            const std::string where = std::string(phase.name) + ", step " + std::to_string(step);
            const int kind = int(random() % 10);
            const bool queued = phase.sliding && !expected.empty();
            std::uint32_t uid = queued ? expected.rbegin()->first + 1 + random() % 3 : uids(random);
            if (phase.farOneIn != 0 && random() % phase.farOneIn == 0)
                uid = random() % 2 == 0 ? farBelow(random) : farAbove(random);
            if (queued && kind < phase.eraseOutOfTen) {
                uid = expected.begin()->first;
                table.erase(table.begin());
                expected.erase(expected.begin());
            } else if (kind < phase.eraseOutOfTen && !expected.empty()) {
                // The first entry, or the one at or after a random uid.
                auto it = random() % 4 == 0 ? expected.begin() : expected.lower_bound(uid);
                if (it == expected.end())
                    it = std::prev(it);
                uid = it->first;
                table.erase(table.find(uid));
                expected.erase(it);
            } else if (kind == 9 && !queued && !expected.empty() && !expected.count(uid)) {
                const std::uint32_t former = expected.begin()->first;
                table.rekey(table.find(former), uid);
                expected.erase(former);
                expected.emplace(uid, int(uid));
            } else if (!expected.count(uid)) {
                table.insert({uid, int(uid)});
                expected.emplace(uid, int(uid));
            }
            ASSERT_EQ(table.size(), expected.size()) << where;
            for (const std::uint32_t probe : {uid - 1, uid, uid + 1, uids(random), 0u, 0xffffffffu})
                ASSERT_NO_FATAL_FAILURE(check(probe, where));
            if (step % 500 == 0) {
                for (const auto& [held, value] : expected)
                    ASSERT_NO_FATAL_FAILURE(check(held, where));
            }
        }
    }
}

// The index follows appends, inserts before and between entries, erases of the first and of
// other entries and new uids, is dropped when the uids spread out or the table shrinks, and is
// built again.
TEST(UidTable, RandomEditsAgreeWithAnOrderedMap)
{
    editAtRandom({
        {"growing", 6000, 8000, 2},
        {"churning", 3000, 8000, 5},
        {"shrinking", 5500, 8000, 9},
        {"growing again", 6000, 8000, 1},
        {"sliding", 6000, 8000, 4, true},
        {"spreading out", 2000, 4'000'000, 3},
    });
}

// Far uids at either end stay out of the index, which covers the others, until there are too
// many of them; uids one in 50 apart are indexed too.
TEST(UidTable, RandomEditsWithFarUidsAgreeWithAnOrderedMap)
{
    editAtRandom({
        {"one uid in 50", 8000, 3'000'000, 2, false, 2'700'000},
        {"churning with a few far uids", 4000, 3'000'000, 5, false, 2'700'000, 100},
        {"far uids piling up", 3000, 3'000'000, 3, false, 2'700'000, 4},
        {"sliding past the far uids", 6000, 3'000'000, 4, true},
        {"shrinking", 8000, 3'000'000, 9, false, 2'700'000, 50},
    });
}

// Lets the process map `more` bytes beyond what it maps now; the index's pages are mappings of
// their own, so its growth is what fails past that.
void limitAddressSpace(rlim_t more)
{
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t mapped = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = mapped + more;
    setrlimit(RLIMIT_AS, &limit);
}

// In a child process: a table growing by uids 8 apart, its entries reserved beforehand and a
// lookup after each insert, takes every entry with little address space left and finds each at
// its row.
[[noreturn]] void growWithLittleAddressSpace()
{
    constexpr std::uint32_t COUNT = 200'000;
    constexpr std::uint32_t SPACING = 8;
    Table table;
    table.reserve(COUNT);
    limitAddressSpace(1 << 20);
    int thrown = 0;
    int misplaced = 0;
    for (std::uint32_t row = 0; row < COUNT; ++row) {
        try {
            table.insert({SPACING * (row + 1), int(row)});
            misplaced += table.indexOf(SPACING * (row / 2 + 1)) != row / 2;
        } catch (const std::bad_alloc&) {
            ++thrown;
        }
    }
    for (std::uint32_t row = 0; row < COUNT; ++row) {
        const std::size_t found = table.indexOf(SPACING * (row + 1));
        misplaced += found != row || table.indexOf(SPACING * (row + 1) + 1) != netrep::obj::UidIndex::NONE;
    }
    std::fprintf(stderr, "%d inserts threw, %d uids misplaced\n", thrown, misplaced);
    _exit(thrown == 0 && misplaced == 0 && table.size() == COUNT ? 0 : 1);
}

TEST(UidTable, KeepsEveryEntryWhenItsIndexCannotGrow)
{
    EXPECT_EXIT(growWithLittleAddressSpace(), testing::ExitedWithCode(0), "");
}

} // namespace
