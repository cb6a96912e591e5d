#include "sensors/nettcpjson/BudgetShares.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using nettcpjson::BudgetShares;

namespace {

constexpr std::uint64_t SHARES_INTERVAL_MS = 100;
constexpr std::uint64_t SHARED_AMOUNT = 300;
constexpr std::uint64_t SHARED_PART = SHARED_AMOUNT / 3;

// One server amount bounded to SHARED_AMOUNT, the others unbounded, and how a member spends it.
struct SharedAmount {
    const char* name;
    void (*bound)(nettcpjson::ReadBudget&);
    // How much of `wanted` the member got, one read or texts of one byte.
    std::uint64_t (*take)(BudgetShares&, BudgetShares::Member, std::uint64_t wanted);
};

std::uint64_t readOf(BudgetShares& shares, BudgetShares::Member member, std::uint64_t wanted)
{
    return shares.takeRead(member, wanted);
}

std::uint64_t textsOf(BudgetShares& shares, BudgetShares::Member member, std::uint64_t wanted)
{
    std::uint64_t passed = 0;
    for (std::uint64_t i = 0; i < wanted; ++i)
        passed += shares.takeText(member, 1) ? 1 : 0;
    return passed;
}

nettcpjson::ReadBudget unboundedBudget()
{
    nettcpjson::ReadBudget budget;
    budget.readBytes = budget.bytes = std::numeric_limits<std::uint64_t>::max();
    budget.serverReadBytes = budget.serverBytes = std::numeric_limits<std::uint64_t>::max();
    budget.texts = budget.serverTexts = std::numeric_limits<std::uint32_t>::max();
    return budget;
}

const SharedAmount SHARED_AMOUNTS[] = {
    {"read bytes", [](nettcpjson::ReadBudget& budget) { budget.serverReadBytes = SHARED_AMOUNT; }, readOf},
    {"texts", [](nettcpjson::ReadBudget& budget) { budget.serverTexts = SHARED_AMOUNT; }, textsOf},
    {"bytes of texts", [](nettcpjson::ReadBudget& budget) { budget.serverBytes = SHARED_AMOUNT; }, textsOf},
};

// Two peers that take more than their part of an interval, close and join again to take as much,
// beside a member that took nothing yet: its part is still its own, the newcomers get only what
// nobody spent or held, and the interval's total stays the server's. The next interval gives
// every member its part again.
TEST(BudgetShares, AMemberKeepsItsPartWhateverThePeersSpendOrRenew)
{
    for (const SharedAmount& c : SHARED_AMOUNTS) {
        SCOPED_TRACE(c.name);
        nettcpjson::ReadBudget budget = unboundedBudget();
        c.bound(budget);
        BudgetShares shares;
        const BudgetShares::Member phone = shares.join(budget);
        BudgetShares::Member peers[] = {shares.join(budget), shares.join(budget)};
        std::uint64_t now = 1000;
        shares.intervalAt(now, SHARES_INTERVAL_MS);
        std::uint64_t total = 0;
        for (auto& peer : peers) {
            EXPECT_EQ(c.take(shares, peer, 2 * SHARED_PART), SHARED_PART) << "its part, and nothing that others hold";
            total += SHARED_PART;
        }
        for (auto& peer : peers) {
            shares.leave(peer);
            peer = shares.join(budget);
            total += c.take(shares, peer, 2 * SHARED_PART);
        }
        EXPECT_EQ(c.take(shares, phone, SHARED_PART), SHARED_PART);
        total += SHARED_PART;
        EXPECT_LE(total, SHARED_AMOUNT);

        now += SHARES_INTERVAL_MS;
        shares.intervalAt(now, SHARES_INTERVAL_MS);
        for (const auto member : {phone, peers[0], peers[1]})
            EXPECT_EQ(c.take(shares, member, 2 * SHARED_PART), SHARED_PART) << "a new interval";
    }
}

// A worker that read the clock just before another began the interval comes in with a time a
// little behind it: the interval's spending stands. A clock that went back further begins one.
TEST(BudgetShares, ATimeReadJustBeforeTheIntervalBeganRenewsNothing)
{
    nettcpjson::ReadBudget budget = unboundedBudget();
    budget.serverTexts = SHARED_AMOUNT;
    BudgetShares shares;
    const BudgetShares::Member member = shares.join(budget);
    const std::uint64_t begun = 1000 + SHARES_INTERVAL_MS;
    shares.intervalAt(1000, SHARES_INTERVAL_MS);
    EXPECT_EQ(textsOf(shares, member, SHARED_AMOUNT), SHARED_AMOUNT);
    EXPECT_EQ(shares.intervalAt(begun, SHARES_INTERVAL_MS), begun);
    EXPECT_EQ(textsOf(shares, member, SHARED_AMOUNT), SHARED_AMOUNT) << "a new interval";
    EXPECT_EQ(shares.intervalAt(begun - 1, SHARES_INTERVAL_MS), begun);
    EXPECT_EQ(textsOf(shares, member, 1), 0u) << "the interval's texts are spent";
    EXPECT_EQ(shares.intervalAt(begun - SHARES_INTERVAL_MS, SHARES_INTERVAL_MS), begun - SHARES_INTERVAL_MS);
    EXPECT_EQ(textsOf(shares, member, 1), 1u) << "the clock went back an interval";
}

} // namespace
