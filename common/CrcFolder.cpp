#include "common/CrcFolder.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TESMIR_CRC_FOLDING 1
#endif

namespace common {
namespace {

// x^power mod P, P being x^32 + polynomial.
std::uint32_t xPowerMod(std::uint32_t polynomial, unsigned power)
{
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

#ifdef TESMIR_CRC_FOLDING

// A block is held as one 128-bit polynomial, its first message bit as the x^127 term.
// MSB-first input is byte-swapped into that order (so bit n is x^n); LSB-first input is
// taken as it is (bit n is x^(127-n)).
template <bool REFLECTED>
__attribute__((target("pclmul,sse4.1"))) __m128i inMessageOrder(__m128i lanes)
{
    if constexpr (REFLECTED)
        return lanes;
    else
        return _mm_shuffle_epi8(lanes, _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
}

template <bool REFLECTED>
__attribute__((target("pclmul,sse4.1"))) __m128i load(const unsigned char* p)
{
    return inMessageOrder<REFLECTED>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// The register stands for the first 32 message bits.
template <bool REFLECTED>
__attribute__((target("pclmul,sse4.1"))) __m128i registerLanes(std::uint32_t reg)
{
    if constexpr (REFLECTED)
        return _mm_cvtsi32_si128(static_cast<int>(reg));
    else
        return _mm_set_epi32(static_cast<int>(reg), 0, 0, 0);
}

// block * x^distance, reduced to under 96 bits, added to the block that distance later.
__attribute__((target("pclmul,sse4.1"))) __m128i foldInto(__m128i block, __m128i later, __m128i multipliers)
{
    const __m128i low = _mm_clmulepi64_si128(block, multipliers, 0x00);
    const __m128i high = _mm_clmulepi64_si128(block, multipliers, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), later);
}

template <bool REFLECTED>
__attribute__((target("pclmul,sse4.1"))) void foldBlocks(std::uint32_t reg, const unsigned char* p, std::size_t blocks,
                                                        __m128i byFour, __m128i byOne, unsigned char* out)
{
    __m128i a0 = _mm_xor_si128(load<REFLECTED>(p), registerLanes<REFLECTED>(reg));
    __m128i a1 = load<REFLECTED>(p + 16);
    __m128i a2 = load<REFLECTED>(p + 32);
    __m128i a3 = load<REFLECTED>(p + 48);
    for (p += 64, blocks -= 4; blocks >= 4; p += 64, blocks -= 4) {
        a0 = foldInto(a0, load<REFLECTED>(p), byFour);
        a1 = foldInto(a1, load<REFLECTED>(p + 16), byFour);
        a2 = foldInto(a2, load<REFLECTED>(p + 32), byFour);
        a3 = foldInto(a3, load<REFLECTED>(p + 48), byFour);
    }
    a3 = foldInto(foldInto(foldInto(a0, a1, byOne), a2, byOne), a3, byOne);
    for (; blocks > 0; p += 16, --blocks)
        a3 = foldInto(a3, load<REFLECTED>(p), byOne);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), inMessageOrder<REFLECTED>(a3));
}

#endif

} // namespace

CrcFolder::CrcFolder(std::uint32_t polynomial, bool reflected)
    : _polynomial(polynomial), _reflected(reflected), _byFourBlocks(multipliersFor(4 * 128)),
      _byOneBlock(multipliersFor(128))
{
}

// A block H*x^64 + L moved `distance` bits on is H*(x^(64+distance) mod P) + L*(x^distance mod P).
// With LSB-first lanes H is the low lane, and a carry-less product of bit-reversed operands
// comes out one bit short, which taking one power less of x makes up for.
CrcFolder::Multipliers CrcFolder::multipliersFor(unsigned distance) const
{
    if (_reflected)
        return {bitReversed(xPowerMod(_polynomial, 64 + distance - 1)), bitReversed(xPowerMod(_polynomial, distance - 1))};
    return {xPowerMod(_polynomial, distance), xPowerMod(_polynomial, 64 + distance)};
}

#ifdef TESMIR_CRC_FOLDING

bool CrcFolder::supported()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

void CrcFolder::fold(std::uint32_t reg, const unsigned char* data, std::size_t blocks, unsigned char* out) const
{
    const __m128i byFour = _mm_set_epi64x(static_cast<long long>(_byFourBlocks.high),
                                          static_cast<long long>(_byFourBlocks.low));
    const __m128i byOne = _mm_set_epi64x(static_cast<long long>(_byOneBlock.high),
                                         static_cast<long long>(_byOneBlock.low));
    if (_reflected)
        foldBlocks<true>(reg, data, blocks, byFour, byOne, out);
    else
        foldBlocks<false>(reg, data, blocks, byFour, byOne, out);
}

#else

bool CrcFolder::supported() { return false; }

void CrcFolder::fold(std::uint32_t, const unsigned char*, std::size_t, unsigned char*) const {}

#endif

} // namespace common
