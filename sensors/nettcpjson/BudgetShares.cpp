#include "sensors/nettcpjson/BudgetShares.h"

#include "common/Timestamp.h"

#include <algorithm>

namespace nettcpjson {

void BudgetShares::join()
{
    const std::lock_guard<std::mutex> lock(_mutex);
    ++_members;
}

void BudgetShares::leave()
{
    const std::lock_guard<std::mutex> lock(_mutex);
    --_members;
}

std::uint64_t BudgetShares::partOf(std::uint64_t amount) const
{
    const std::lock_guard<std::mutex> lock(_mutex);
    return amount / std::max<std::uint32_t>(1, _members);
}

std::uint64_t BudgetShares::intervalAt(std::uint64_t now, std::uint64_t intervalMs)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    const std::uint64_t start = common::intervalStartAt(_intervalStart, now, intervalMs);
    if (start != _intervalStart) {
        _intervalStart = start;
        _read = 0;
        _texts = 0;
        _bytes = 0;
    }
    return start;
}

std::uint64_t BudgetShares::takeRead(std::uint64_t wanted, std::uint64_t serverReadBytes)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    const std::uint64_t taken = std::min(wanted, serverReadBytes - std::min(serverReadBytes, _read));
    _read += taken;
    return taken;
}

void BudgetShares::giveBackRead(std::uint64_t unused)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    _read -= std::min(_read, unused);
}

bool BudgetShares::takeText(std::size_t size, std::uint32_t serverTexts, std::uint64_t serverBytes)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    if (_texts >= serverTexts || _bytes >= serverBytes)
        return false;
    ++_texts;
    _bytes += size;
    return true;
}

} // namespace nettcpjson
