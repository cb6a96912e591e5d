/*
 * Divides a server's read, text and byte budgets among members that spend at the same time. In
 * each interval a member holds an equal part, capped by its own budget, and may go beyond it only
 * into what nobody holds. Public methods take the mutex and the private helpers expect it to be
 * held; as it isn't recursive, public methods can't call each other. Callers join first, move the
 * interval on with intervalAt, and spend until they leave.
 */
#include "sensors/nettcpjson/BudgetShares.h"

#include "common/Timestamp.h"

#include <algorithm>

namespace nettcpjson {

BudgetShares::Member BudgetShares::join(const ReadBudget& budget)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    const Member member = _nextMember++;
    Share& joined = _members[member];
    joined.own = {budget.readBytes, budget.texts, budget.bytes};
    joined.server = {budget.serverReadBytes, budget.serverTexts, budget.serverBytes};
    // The others' parts became smaller; the newcomer holds of its part what they leave.
    for (auto& [other, share] : _members) {
        // The newcomer already counts here. With a server budget of 100, a lone member's 100 drops
        // to 50; if it had spent 80, the newcomer gets only the 20 left.
        const Amounts part = partsOf(share);
        for (std::size_t kind = 0; kind < KINDS; ++kind)
            share.held[kind] = std::min(share.held[kind], part[kind]);
    }
    const Amounts part = partsOf(joined);
    for (std::size_t kind = 0; kind < KINDS; ++kind)
        joined.held[kind] = std::min(part[kind], unheld(joined, kind));
    return member;
}

void BudgetShares::leave(Member member)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    // What the member spent stays in _spent, while its unspent part becomes available to the
    // others at once.
    _members.erase(member);
}

std::uint64_t BudgetShares::partOf(std::uint64_t amount) const
{
    const std::lock_guard<std::mutex> lock(_mutex);
    return amount / std::max<std::size_t>(1, _members.size());
}

BudgetShares::Amounts BudgetShares::partsOf(const Share& share) const
{
    Amounts part;
    for (std::size_t kind = 0; kind < KINDS; ++kind)
        part[kind] = std::min(share.own[kind], share.server[kind] / std::max<std::size_t>(1, _members.size()));
    return part;
}

std::uint64_t BudgetShares::intervalAt(std::uint64_t now, std::uint64_t intervalMs)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    // Workers read the clock before they take the lock: a time a little behind the interval
    // another one began is that interval's, not a clock that went back.
    const bool stale = now < _intervalStart && _intervalStart - now < intervalMs;
    const std::uint64_t start = common::intervalStartAt(_intervalStart, stale ? _intervalStart : now, intervalMs);
    // The first caller in a new interval resets the tallies and deals new parts by the current
    // member count; later callers find the start unchanged.
    if (start != _intervalStart) {
        _intervalStart = start;
        _spent = {};
        for (auto& [member, share] : _members) {
            share.held = partsOf(share);
            share.spent = {};
        }
    }
    return start;
}

std::uint64_t BudgetShares::heldLeft(const Share& share, std::size_t kind)
{
    // Spending can exceed the held part, so the subtraction is clamped to keep the unsigned result
    // from wrapping.
    return share.held[kind] - std::min(share.held[kind], share.spent[kind]);
}

std::uint64_t BudgetShares::unheld(const Share& share, std::size_t kind) const
{
    const std::uint64_t server = share.server[kind];
    std::uint64_t left = server - std::min(server, _spent[kind]);
    for (const auto& [member, other] : _members)
        left -= std::min(left, heldLeft(other, kind));
    return left;
}

bool BudgetShares::fits(const Share& share, std::size_t kind, std::uint64_t amount) const
{
    // A text isn't split: beyond the held part, any unheld remainder admits it whole.
    return amount <= heldLeft(share, kind) || unheld(share, kind) > 0;
}

void BudgetShares::spend(Share& share, std::size_t kind, std::uint64_t amount)
{
    share.spent[kind] += amount;
    _spent[kind] += amount;
}

std::uint64_t BudgetShares::takeRead(Member member, std::uint64_t wanted)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    Share& share = _members.at(member);
    const std::uint64_t held = std::min(wanted, heldLeft(share, READ));
    // Wanting 80 with 50 held and 20 unheld yields 70; the result can be 0.
    const std::uint64_t taken = held == wanted ? held : held + std::min(wanted - held, unheld(share, READ));
    spend(share, READ, taken);
    return taken;
}

void BudgetShares::giveBackRead(Member member, std::uint64_t unused)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    Share& share = _members.at(member);
    // Clamped because a new interval may have reset the tallies since the read was taken.
    share.spent[READ] -= std::min(share.spent[READ], unused);
    _spent[READ] -= std::min(_spent[READ], unused);
}

bool BudgetShares::takeText(Member member, std::size_t size)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    Share& share = _members.at(member);
    // Both kinds are checked before either is spent, so a refused text costs nothing.
    if (!fits(share, TEXTS, 1) || !fits(share, BYTES, size))
        return false;
    spend(share, TEXTS, 1);
    spend(share, BYTES, size);
    return true;
}

} // namespace nettcpjson
