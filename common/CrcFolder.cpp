/*
 * Prepares the fold multipliers for one polynomial, bit order and register width, and hands the
 * folding to the kernel of that width. The constructor computes the needed powers of x modulo the
 * polynomial once, and fold only reads them. Call supported for the width before fold, which makes
 * no check of its own.
 */
#include "common/CrcFolder.h"

namespace common {
namespace {

// x^power mod P, P being x^32 + polynomial.
std::uint32_t xPowerMod(std::uint32_t polynomial, unsigned power)
{
    // Each step multiplies by x; a set bit 31 would become x^32, which is congruent to the
    // polynomial. For power 32, 31 shifts give 0x80000000 and the last step yields the polynomial
    // itself.
    std::uint32_t remainder = 1;
    for (unsigned i = 0; i < power; ++i)
        remainder = (remainder & 0x80000000u) ? (remainder << 1) ^ polynomial : remainder << 1;
    return remainder;
}

std::uint64_t bitReversed(std::uint64_t value)
{
    std::uint64_t result = 0;
    for (int i = 0; i < 64; ++i, value >>= 1)
        result = (result << 1) | (value & 1u);
    return result;
}

std::size_t strideBlocks(CrcFolder::Width width)
{
    switch (width) {
    case CrcFolder::Width::Bits256:
        return details::FOLD_STRIDE_BLOCKS_256;
    case CrcFolder::Width::Bits512:
        return details::FOLD_STRIDE_BLOCKS_512;
    case CrcFolder::Width::Bits128:
        break;
    }
    return details::FOLD_STRIDE_BLOCKS_128;
}

} // namespace

CrcFolder::CrcFolder(std::uint32_t polynomial, bool reflected, Width width)
    : _polynomial(polynomial), _reflected(reflected), _width(width)
{
    for (unsigned n = 1; n <= _constants.byBlocks.size(); ++n)
        _constants.byBlocks[n - 1] = multipliersFor(n * 128);
    // The distance must equal the step of the kernel fold picks: 16 * 128 = 2048 bits for Bits256,
    // 4096 for Bits512.
    _constants.byStride = multipliersFor(static_cast<unsigned>(strideBlocks(width)) * 128);
}

// A block H*x^64 + L moved `distance` bits on is H*(x^(64+distance) mod P) + L*(x^distance mod P).
// With LSB-first lanes H is the low lane, and a carry-less product of bit-reversed operands
// comes out one bit short, which taking one power less of x makes up for.
details::FoldMultipliers CrcFolder::multipliersFor(unsigned distance) const
{
    // For distance 128 the low lane gets x^191 and the high lane x^127; MSB-first they get x^128
    // and x^192.
    if (_reflected)
        return {bitReversed(xPowerMod(_polynomial, 64 + distance - 1)), bitReversed(xPowerMod(_polynomial, distance - 1))};
    return {xPowerMod(_polynomial, distance), xPowerMod(_polynomial, 64 + distance)};
}

#ifdef TESMIR_CRC_FOLDING

bool CrcFolder::supported(Width width)
{
    __builtin_cpu_init();
    // The wider widths need these as well, since their kernels end in 128-bit folds.
    const bool clmul = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    switch (width) {
    case Width::Bits128:
        return clmul;
    case Width::Bits256:
        return clmul && __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx2");
    case Width::Bits512:
        return clmul && __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx512f")
            && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx2");
    }
    return false;
}

void CrcFolder::fold(std::uint32_t reg, const unsigned char* data, std::size_t blocks, unsigned char* out) const
{
    switch (_width) {
    case Width::Bits128:
        details::fold128(_constants, _reflected, reg, data, blocks, out);
        break;
    case Width::Bits256:
        details::fold256(_constants, _reflected, reg, data, blocks, out);
        break;
    case Width::Bits512:
        details::fold512(_constants, _reflected, reg, data, blocks, out);
        break;
    }
}

#else

bool CrcFolder::supported(Width) { return false; }

// Leaves `out` unwritten; supported is false for every width in this branch.
void CrcFolder::fold(std::uint32_t, const unsigned char*, std::size_t, unsigned char*) const {}

#endif

} // namespace common
