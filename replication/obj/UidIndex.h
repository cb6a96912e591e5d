#pragma once

#include "common/MappedAllocator.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace netrep::obj {

// The row of any uid of a large table sorted by uid, in two loads: a byte per uid says whether
// it is present and how many uids before it in its block of 64 are, and each block keeps the row
// of its first uid. A view's row walk, a reference's lookup and a command's lookup then cost the
// same whatever the gaps and the order they come in, where a search from the uids' spread wanders
// as random erases pile up. It covers uids only while they are dense enough, up to 64 a row: the
// bytes then take a few times the room of the rows, and less than a hash map of the uids would;
// a change rewrites its block's bytes and the first row of each block after it, less than the
// rows the table shifts, and rows leaving from the front shift none.
class UidIndex {
public:
    static constexpr std::size_t NONE = ~std::size_t(0);
    // Below it a search over the rows stays in the fastest caches.
    static constexpr std::size_t INDEXED_ROWS = 1024;

    bool built() const { return !_firstRows.empty(); }
    // Whether an index over `count` uids from `first` to `last` is worth building.
    static bool worthBuilding(std::uint32_t first, std::uint32_t last, std::size_t count);
    // Whether the index, over a table of `count` rows that is to hold `uid` as well, is still
    // worth keeping.
    bool worthKeeping(std::uint32_t uid, std::size_t count) const;
    bool worthKeeping(std::size_t count) const { return worthKeeping(_firstBlock << BLOCK_BITS, count); }

    // Starts an index whose first uid is `uid`, at `row`; the rows after it come by `appended`.
    void start(std::uint32_t uid, std::size_t row);
    void clear();

    // The row of the first uid at or above `uid`, in a table of `count` rows.
    std::size_t lowerBound(std::uint32_t uid, std::size_t count) const
    {
        if (blockOf(uid) < _frontBlock)
            return 0;
        return uid > _last ? count : rowAt(offsetOf(uid));
    }
    // The row of `uid`, or NONE when the table does not hold it.
    std::size_t rowOf(std::uint32_t uid) const
    {
        const std::size_t at = offsetOf(uid);
        return at < _marks.size() && (_marks[at] & PRESENT) ? rowAt(at) : NONE;
    }

    // `uid` came after every other, at row `row`.
    void appended(std::uint32_t uid, std::size_t row);
    // `uid` came before or between others.
    void inserted(std::uint32_t uid);
    // `uid`, the first row, left, and `next` is first now.
    void erasedFirst(std::uint32_t uid, std::uint32_t next);
    // `uid`, another row than the first, left, and `last` is the last now.
    void erased(std::uint32_t uid, std::uint32_t last);
    // Rows before all of the index's came (`delta` 1) or left (-1).
    void shiftRows(std::int64_t delta) { _leftFromFront -= delta; }

private:
    static constexpr unsigned BLOCK_BITS = 6;
    static constexpr std::size_t BLOCK = std::size_t(1) << BLOCK_BITS;
    static constexpr std::uint8_t PRESENT = 0x80;
    static constexpr std::uint8_t BEFORE = 0x7f;
    static const std::array<std::uint8_t, 2 * BLOCK> ONES_AFTER;

    static std::uint32_t blockOf(std::uint32_t uid) { return uid >> BLOCK_BITS; }
    // Past the marks for a uid before the first block.
    std::size_t offsetOf(std::uint32_t uid) const { return std::size_t(uid) - (std::size_t(_firstBlock) << BLOCK_BITS); }
    std::size_t rowAt(std::size_t at) const
    {
        return static_cast<std::size_t>(_firstRows[at >> BLOCK_BITS] - _leftFromFront) + (_marks[at] & BEFORE);
    }
    // Marks `uid` present or not.
    void mark(std::uint32_t uid, bool present);
    // Makes `uid`'s block the first row's, when it lies before it.
    void takeFront(std::uint32_t uid);
    // Adds `delta` to the first row of every block after `uid`'s.
    void shiftAfter(std::uint32_t uid, std::int64_t delta);

    // A byte per uid from the first block's: PRESENT, and the uids present before it in its block.
    // The counts after the last uid are not kept: an append writes them up to itself. Both arrays
    // live outside the heap that holds the items (see common::MappedAllocator).
    std::vector<std::uint8_t, common::MappedAllocator<std::uint8_t>> _marks;
    // The last uid present.
    std::uint32_t _last = 0;
    // Per block: the row of its first uid, plus `_leftFromFront`; stale before the first row's.
    std::vector<std::int64_t, common::MappedAllocator<std::int64_t>> _firstRows;
    // The block number of the first block.
    std::uint32_t _firstBlock = 0;
    // The block number of the first row's block; the blocks before it hold no row.
    std::uint32_t _frontBlock = 0;
    // Rows that left from the front since the index was built, less those that came before
    // all of its rows: one counter for all the blocks, rather than a change to each.
    std::int64_t _leftFromFront = 0;
};

} // namespace netrep::obj
