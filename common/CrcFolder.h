#pragma once

#include <cstddef>
#include <cstdint>

namespace common {

// Folds whole 16-byte blocks of a CRC-32 message with carry-less multiplication
// (x86-64 PCLMULQDQ), four blocks per step, in either bit order. Each fold multiplies
// a block by x^distance modulo the polynomial, so the constants depend only on the
// polynomial and the bit order. They are set by the constructor and only read
// afterwards, so one instance may fold on several threads at once.
class CrcFolder {
public:
    static constexpr std::size_t BLOCK = 16;
    static constexpr std::size_t MIN_BLOCKS = 4;

    // `polynomial` without its x^32 term, in normal (MSB-first) notation.
    CrcFolder(std::uint32_t polynomial, bool reflected);

    // Whether this CPU has the instructions folding needs.
    static bool supported();

    // Folds `blocks` (at least MIN_BLOCKS) blocks at `data`, entered with register `reg`,
    // into the 16 bytes `out`: the sliced CRC of `out` from a zero register is the
    // register after the whole input.
    void fold(std::uint32_t reg, const unsigned char* data, std::size_t blocks, unsigned char* out) const;

private:
    // Multipliers of a block's two 64-bit lanes for one fold distance, laid out as the lanes are.
    struct Multipliers {
        std::uint64_t low;
        std::uint64_t high;
    };

    Multipliers multipliersFor(unsigned distance) const;

    std::uint32_t _polynomial;
    bool _reflected;
    Multipliers _byFourBlocks;
    Multipliers _byOneBlock;
};

} // namespace common
