#include "replication/obj/UidIndex.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace netrep::obj {

namespace {

// The uids a row may take in the index, a byte each: with one uid in 40 or 60 kept, a table's
// marks take about the room a hash map of its uids would.
constexpr std::size_t UIDS_PER_ROW = 64;
// The pages of a mapping that are never touched cost nothing: with each array mapped this large
// from the start, a table of up to tens of thousands of rows maps each once rather than at every
// doubling.
constexpr std::size_t FIRST_MAPPING = 64 * 1024;

} // namespace

// 0 for a block's length, then 1 for as long.
const std::array<std::uint8_t, 2 * UidIndex::BLOCK> UidIndex::ONES_AFTER = [] {
    std::array<std::uint8_t, 2 * BLOCK> ones{};
    std::fill(ones.begin() + BLOCK, ones.end(), std::uint8_t(1));
    return ones;
}();

// Built at up to 64 uids a row, kept up to twice that: a table does not flip between the two
// forms on each change near the bound.
bool UidIndex::worthBuilding(std::uint32_t first, std::uint32_t last, std::size_t count)
{
    const std::size_t blocks = std::size_t(blockOf(last) - blockOf(first)) + 1;
    return count >= INDEXED_ROWS && blocks * BLOCK <= UIDS_PER_ROW * count;
}

bool UidIndex::worthKeeping(std::uint32_t uid, std::size_t count) const
{
    const std::uint32_t firstBlock = std::min(_firstBlock, blockOf(uid));
    const std::uint32_t lastBlock = std::max(_firstBlock + std::uint32_t(_firstRows.size()) - 1, blockOf(uid));
    const std::size_t blocks = std::size_t(lastBlock - firstBlock) + 1;
    return count >= INDEXED_ROWS / 2 && blocks * BLOCK <= 2 * UIDS_PER_ROW * count;
}

void UidIndex::start(std::uint32_t uid, std::size_t row)
{
    clear();
    _firstBlock = blockOf(uid);
    _frontBlock = _firstBlock;
    _marks.reserve(FIRST_MAPPING);
    _firstRows.reserve(FIRST_MAPPING / sizeof(std::int64_t));
    _marks.resize(BLOCK);
    _firstRows.push_back(static_cast<std::int64_t>(row));
    _marks[offsetOf(uid)] = PRESENT;
    _last = uid;
}

// The memory goes back at once.
void UidIndex::clear()
{
    decltype(_marks)().swap(_marks);
    decltype(_firstRows)().swap(_firstRows);
    _firstBlock = 0;
    _frontBlock = 0;
    _leftFromFront = 0;
    _last = 0;
}

// Blocks past it are left by erases at the back, with no row. The counts from the last uid to
// it are written, so that an append costs its gap rather than a block.
void UidIndex::appended(std::uint32_t uid, std::size_t row)
{
    const std::size_t block = blockOf(uid) - _firstBlock;
    if (block >= _firstRows.size()) {
        _firstRows.resize(block + 1, static_cast<std::int64_t>(row) + _leftFromFront);
        _marks.resize(_firstRows.size() * BLOCK);
    }
    const std::size_t at = offsetOf(uid);
    const std::size_t last = offsetOf(_last);
    const std::size_t lastBlockEnd = (last | (BLOCK - 1)) + 1;
    const std::size_t from = std::min(lastBlockEnd, at);
    std::uint8_t before = static_cast<std::uint8_t>((_marks[last] & BEFORE) + 1);
    std::fill(_marks.begin() + std::ptrdiff_t(last + 1), _marks.begin() + std::ptrdiff_t(from), before);
    if (at >= lastBlockEnd)
        before = 0;
    std::fill(_marks.begin() + std::ptrdiff_t(from), _marks.begin() + std::ptrdiff_t(at), std::uint8_t(0));
    _marks[at] = static_cast<std::uint8_t>(PRESENT | before);
    _last = uid;
    shiftAfter(uid, 1);
}

void UidIndex::inserted(std::uint32_t uid)
{
    takeFront(uid);
    mark(uid, true);
    shiftAfter(uid, 1);
}

// The blocks after the first row's move up a row by the counter; the blocks the front left
// behind are not read again.
void UidIndex::erasedFirst(std::uint32_t uid, std::uint32_t next)
{
    mark(uid, false);
    ++_leftFromFront;
    _frontBlock = blockOf(next);
    _firstRows[_frontBlock - _firstBlock] = _leftFromFront;
}

void UidIndex::erased(std::uint32_t uid, std::uint32_t last)
{
    mark(uid, false);
    shiftAfter(uid, -1);
    _last = last;
}

// The uids after it in its block, up to the last, count one more or one fewer before them, eight
// at a time: a count stays below PRESENT's bit and above 0 where it is lowered, so no byte
// carries into the next.
void UidIndex::mark(std::uint32_t uid, bool present)
{
    std::uint8_t* const block = _marks.data() + (offsetOf(uid) & ~(BLOCK - 1));
    const std::size_t at = offsetOf(uid) & (BLOCK - 1);
    const std::size_t last = blockOf(_last) > blockOf(uid) ? BLOCK - 1 : offsetOf(_last) & (BLOCK - 1);
    block[at] = static_cast<std::uint8_t>(present ? block[at] | PRESENT : block[at] & BEFORE);
    // Byte k of the first is 1 where k > at, of the second where k > last.
    const std::uint8_t* const after = ONES_AFTER.data() + BLOCK - 1 - at;
    const std::uint8_t* const beyondLast = ONES_AFTER.data() + BLOCK - 1 - last;
    for (std::size_t word = 0; word < BLOCK; word += sizeof(std::uint64_t)) {
        std::uint64_t marks = 0;
        std::uint64_t step = 0;
        std::uint64_t beyond = 0;
        std::memcpy(&marks, block + word, sizeof marks);
        std::memcpy(&step, after + word, sizeof step);
        std::memcpy(&beyond, beyondLast + word, sizeof beyond);
        step &= ~beyond;
        marks = present ? marks + step : marks - step;
        std::memcpy(block + word, &marks, sizeof marks);
    }
}

// The blocks from `uid`'s to the former first row's start at the first row, as the new one is
// placed before them.
void UidIndex::takeFront(std::uint32_t uid)
{
    const std::uint32_t block = blockOf(uid);
    if (block >= _frontBlock)
        return;
    if (block < _firstBlock) {
        const std::size_t added = _firstBlock - block;
        _firstRows.insert(_firstRows.begin(), added, 0);
        _marks.insert(_marks.begin(), added * BLOCK, 0);
        _firstBlock = block;
    }
    const auto first = _firstRows.begin() + (block - _firstBlock);
    std::fill(first, _firstRows.begin() + (_frontBlock - _firstBlock) + 1, _leftFromFront);
    _frontBlock = block;
}

void UidIndex::shiftAfter(std::uint32_t uid, std::int64_t delta)
{
    const auto after = _firstRows.begin() + (blockOf(uid) - _firstBlock) + 1;
    std::for_each(after, _firstRows.end(), [delta](std::int64_t& firstRow) { firstRow += delta; });
}

} // namespace netrep::obj
