#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#define TESMIR_CRC_FOLDING 1
#endif

// The carry-less multiplication loops behind CrcFolder, one per register width. Each is
// compiled for its own instruction set, so only call one after CrcFolder::supported says so.
namespace common::details {

// Multipliers of a block's two 64-bit lanes for one fold distance, laid out as the lanes are.
struct FoldMultipliers {
    std::uint64_t low;
    std::uint64_t high;
};

struct FoldConstants {
    // byBlocks[n - 1] moves a 16-byte block n blocks on.
    std::array<FoldMultipliers, 4> byBlocks;
    // Moves a block over one step of a wide kernel's independent accumulators.
    FoldMultipliers byStride;
};

// Blocks one step of each kernel consumes. The wide kernels keep eight registers, enough
// independent products to keep the multiplier busy through its latency.
inline constexpr std::size_t FOLD_STRIDE_BLOCKS_128 = 4;
inline constexpr std::size_t FOLD_STRIDE_BLOCKS_256 = 16;
inline constexpr std::size_t FOLD_STRIDE_BLOCKS_512 = 32;

#ifdef TESMIR_CRC_FOLDING
// Each folds `blocks` (at least 4) 16-byte blocks at `data`, entered with register `reg`, into
// the 16 bytes `out`, as CrcFolder::fold describes. Inputs shorter than a wide kernel's step
// go through the 128-bit loop.
void fold128(const FoldConstants& constants, bool reflected, std::uint32_t reg, const unsigned char* data,
             std::size_t blocks, unsigned char* out);
void fold256(const FoldConstants& constants, bool reflected, std::uint32_t reg, const unsigned char* data,
             std::size_t blocks, unsigned char* out);
void fold512(const FoldConstants& constants, bool reflected, std::uint32_t reg, const unsigned char* data,
             std::size_t blocks, unsigned char* out);
#endif

} // namespace common::details
