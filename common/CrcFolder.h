#pragma once

#include "common/CrcFoldKernels.h"

#include <cstddef>
#include <cstdint>

namespace common {

// Folds whole 16-byte blocks of a CRC-32 message with carry-less multiplication
// (x86-64 PCLMULQDQ, or VPCLMULQDQ on 256- or 512-bit registers), in either bit order.
// Each fold multiplies a block by x^distance modulo the polynomial, so the constants
// depend only on the polynomial, the bit order and the width. They are set by the
// constructor and only read afterwards, so one instance may fold on several threads at once.
class CrcFolder {
public:
    static constexpr std::size_t BLOCK = 16;
    static constexpr std::size_t MIN_BLOCKS = 4;

    // Register widths; the wider ones keep several independent accumulators of whole
    // registers and pay off from a few hundred bytes on.
    enum class Width { Bits128, Bits256, Bits512 };

    // `polynomial` without its x^32 term, in normal (MSB-first) notation.
    CrcFolder(std::uint32_t polynomial, bool reflected, Width width);

    // Whether this CPU (and its operating system) has the instructions folding at `width` needs.
    static bool supported(Width width);

    Width width() const { return _width; }

    // Folds `blocks` (at least MIN_BLOCKS) blocks at `data`, entered with register `reg`,
    // into the 16 bytes `out`: the sliced CRC of `out` from a zero register is the
    // register after the whole input.
    void fold(std::uint32_t reg, const unsigned char* data, std::size_t blocks, unsigned char* out) const;

private:
    details::FoldMultipliers multipliersFor(unsigned distance) const;

    std::uint32_t _polynomial;
    bool _reflected;
    Width _width;
    details::FoldConstants _constants;
};

} // namespace common
