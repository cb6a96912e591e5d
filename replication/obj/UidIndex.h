#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace netrep::obj {

// The row of any uid of a large table sorted by uid, in one load and a bit count: the uids are
// cut into blocks of 64, and each block keeps which of its uids are present and the row of its
// first one. A view's row walk, a reference's lookup and a command's lookup then cost the same
// whatever the gaps and the order they come in, where a search from the uids' spread wanders as
// random erases pile up. It covers a table only while its uids are dense enough for the blocks to
// take no more room than its rows; a change costs a block per 64 uids after it, less than the rows
// the table shifts, and rows leaving from the front cost nothing more.
class UidIndex {
public:
    bool built() const { return !_blocks.empty(); }
    // Whether an index over `count` uids from `first` to `last` is worth building.
    static bool worthBuilding(std::uint32_t first, std::uint32_t last, std::size_t count);
    // Whether the index, over a table of `count` rows that is to hold `uid` as well, is still
    // worth keeping.
    bool worthKeeping(std::uint32_t uid, std::size_t count) const;
    bool worthKeeping(std::size_t count) const { return worthKeeping(_firstBlock << BLOCK_BITS, count); }

    // Starts an index whose first uid is `uid`; the rows come by `appended`.
    void start(std::uint32_t uid);
    void clear();

    // The row of the first uid at or above `uid`, in a table of `count` rows.
    std::size_t lowerBound(std::uint32_t uid, std::size_t count) const
    {
        const std::size_t at = std::size_t(blockOf(uid)) - _frontBlock;
        if (at >= _blocks.size() - (_frontBlock - _firstBlock))
            return std::int64_t(blockOf(uid)) < std::int64_t(_frontBlock) ? 0 : count;
        return rowIn(_blocks[at + (_frontBlock - _firstBlock)], uid);
    }
    // The row of `uid`, or `NONE` when the table does not hold it.
    std::size_t rowOf(std::uint32_t uid) const
    {
        const std::size_t at = std::size_t(blockOf(uid)) - _firstBlock;
        if (at >= _blocks.size())
            return NONE;
        const Block& block = _blocks[at];
        return block.present & bitOf(uid) ? rowIn(block, uid) : NONE;
    }
    static constexpr std::size_t NONE = ~std::size_t(0);

    // `uid` came after every other, at row `row`.
    void appended(std::uint32_t uid, std::size_t row);
    // `uid` came before or between others.
    void inserted(std::uint32_t uid);
    // `uid`, the first row, left, and `next` is first now.
    void erasedFirst(std::uint32_t uid, std::uint32_t next);
    // `uid`, another row than the first, left.
    void erased(std::uint32_t uid);

private:
    static constexpr unsigned BLOCK_BITS = 6;

    struct Block {
        // Bit k: uid block·64 + k is present.
        std::uint64_t present = 0;
        // The row of the block's first uid, plus `_leftFromFront`; stale in a block before the
        // first row's.
        std::int64_t firstRow = 0;
        // Byte k: the uids present in the block before its k-th byte of `present`, so that a
        // row is counted from one byte (the plain x86-64 the program is built for has no
        // bit-count instruction).
        std::array<std::uint8_t, 8> before{};
    };

    // The bits set in each byte.
    static constexpr std::array<std::uint8_t, 256> BIT_COUNTS = [] {
        std::array<std::uint8_t, 256> counts{};
        for (unsigned byte = 1; byte < 256; ++byte)
            counts[byte] = static_cast<std::uint8_t>(counts[byte >> 1] + (byte & 1u));
        return counts;
    }();

    static std::uint32_t blockOf(std::uint32_t uid) { return uid >> BLOCK_BITS; }
    std::size_t rowIn(const Block& block, std::uint32_t uid) const
    {
        const auto byte = static_cast<unsigned>(block.present >> (uid & 56u)) & 0xffu;
        const unsigned below = byte & ((1u << (uid & 7u)) - 1u);
        return static_cast<std::size_t>(block.firstRow - _leftFromFront) + block.before[(uid >> 3) & 7u] + BIT_COUNTS[below];
    }
    // Sets or clears the bit of `uid` in its block.
    static void mark(Block& block, std::uint32_t uid, bool present);
    static std::uint64_t bitOf(std::uint32_t uid) { return std::uint64_t(1) << (uid & 63u); }
    // Makes `uid`'s block the first row's, when it lies before it.
    void takeFront(std::uint32_t uid);
    // Adds `delta` to the first row of every block after `uid`'s.
    void shiftAfter(std::uint32_t uid, std::int64_t delta);

    std::vector<Block> _blocks;
    // The block number of `_blocks[0]`.
    std::uint32_t _firstBlock = 0;
    // The block number of the first row's block; the blocks before it hold no row.
    std::uint32_t _frontBlock = 0;
    // Rows that left from the front since the index was built: one counter for all the blocks
    // after them, rather than a change to each.
    std::int64_t _leftFromFront = 0;
};

} // namespace netrep::obj
