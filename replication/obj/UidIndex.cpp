#include "replication/obj/UidIndex.h"

#include <algorithm>

namespace netrep::obj {

namespace {

// Below it a search over the rows stays in the fastest caches.
constexpr std::size_t INDEXED_ROWS = 1024;

} // namespace

// Built at one block per row at most, kept up to two: a table does not flip between the two
// forms on each change near the bound.
bool UidIndex::worthBuilding(std::uint32_t first, std::uint32_t last, std::size_t count)
{
    return count >= INDEXED_ROWS && std::size_t(blockOf(last) - blockOf(first)) + 1 <= count;
}

bool UidIndex::worthKeeping(std::uint32_t uid, std::size_t count) const
{
    const std::uint32_t firstBlock = std::min(_firstBlock, blockOf(uid));
    const std::uint32_t lastBlock = std::max(_firstBlock + std::uint32_t(_blocks.size()) - 1, blockOf(uid));
    return count >= INDEXED_ROWS / 2 && std::size_t(lastBlock - firstBlock) + 1 <= 2 * count;
}

void UidIndex::start(std::uint32_t uid)
{
    clear();
    _firstBlock = blockOf(uid);
    _frontBlock = _firstBlock;
    _blocks.emplace_back();
}

void UidIndex::clear()
{
    _blocks.clear();
    _firstBlock = 0;
    _frontBlock = 0;
    _leftFromFront = 0;
}

// Blocks past it are left by erases at the back, with no row.
void UidIndex::appended(std::uint32_t uid, std::size_t row)
{
    const std::size_t at = blockOf(uid) - _firstBlock;
    if (at >= _blocks.size())
        _blocks.resize(at + 1, Block{0, static_cast<std::int64_t>(row) + _leftFromFront});
    mark(_blocks[at], uid, true);
    shiftAfter(uid, 1);
}

void UidIndex::inserted(std::uint32_t uid)
{
    takeFront(uid);
    mark(_blocks[blockOf(uid) - _firstBlock], uid, true);
    shiftAfter(uid, 1);
}

// The blocks after the first row's move up a row by the counter; the blocks the front left
// behind are not read again.
void UidIndex::erasedFirst(std::uint32_t uid, std::uint32_t next)
{
    mark(_blocks[blockOf(uid) - _firstBlock], uid, false);
    ++_leftFromFront;
    _frontBlock = blockOf(next);
    _blocks[_frontBlock - _firstBlock].firstRow = _leftFromFront;
}

void UidIndex::erased(std::uint32_t uid)
{
    mark(_blocks[blockOf(uid) - _firstBlock], uid, false);
    shiftAfter(uid, -1);
}

// The blocks from `uid`'s to the former first row's start at the first row, as the new one is
// placed before them.
void UidIndex::takeFront(std::uint32_t uid)
{
    const std::uint32_t block = blockOf(uid);
    if (block >= _frontBlock)
        return;
    if (block < _firstBlock) {
        _blocks.insert(_blocks.begin(), _firstBlock - block, Block{});
        _firstBlock = block;
    }
    const auto first = _blocks.begin() + (block - _firstBlock);
    std::for_each(first, _blocks.begin() + (_frontBlock - _firstBlock) + 1, [this](Block& entry) { entry.firstRow = _leftFromFront; });
    _frontBlock = block;
}

void UidIndex::mark(Block& block, std::uint32_t uid, bool present)
{
    block.present = present ? block.present | bitOf(uid) : block.present & ~bitOf(uid);
    for (std::size_t byte = 1; byte < block.before.size(); ++byte)
        block.before[byte] = static_cast<std::uint8_t>(block.before[byte - 1] + BIT_COUNTS[(block.present >> (8 * (byte - 1))) & 0xffu]);
}

void UidIndex::shiftAfter(std::uint32_t uid, std::int64_t delta)
{
    const auto after = _blocks.begin() + (blockOf(uid) - _firstBlock) + 1;
    std::for_each(after, _blocks.end(), [delta](Block& block) { block.firstRow += delta; });
}

} // namespace netrep::obj
