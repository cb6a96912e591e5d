/*
 * Shrinks a run of 16-byte message blocks to a single block with the same CRC remainder, by
 * carry-less multiplication in 128-, 256- or 512-bit registers. The entry points at the end turn
 * the bit order into a template argument and start the loop of their width. That loop XORs the
 * incoming register into the first block, advances several accumulators side by side, merges them
 * earliest first and leaves the remaining blocks and the store to finish. Nothing is kept between
 * calls; the caller supplies the multipliers.
 */
#include "common/CrcFoldKernels.h"

#ifdef TESMIR_CRC_FOLDING

#include <immintrin.h>

// Per-function instruction sets keep the rest of the program runnable on any x86-64.
#define TESMIR_CLMUL_128 __attribute__((target("pclmul,sse4.1")))
#define TESMIR_CLMUL_256 __attribute__((target("avx2,vpclmulqdq,pclmul,sse4.1")))
#define TESMIR_CLMUL_512 __attribute__((target("avx512f,avx512bw,vpclmulqdq,avx2,pclmul,sse4.1")))

namespace common::details {
namespace {

// A block is held as one 128-bit polynomial, its first message bit as the x^127 term.
// MSB-first input is byte-swapped into that order (so bit n is x^n); LSB-first input is
// taken as it is (bit n is x^(127-n)). Wider registers hold consecutive blocks in their
// 128-bit lanes, the earliest in the lowest lane.
TESMIR_CLMUL_128 __m128i byteReversal()
{
    // Arguments run from byte 15 down to byte 0, so result byte 15 takes source byte 0. The
    // mapping is its own inverse, which lets finish apply it again to restore input order.
    return _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

template <bool REFLECTED>
TESMIR_CLMUL_128 __m128i inMessageOrder(__m128i lanes)
{
    if constexpr (REFLECTED)
        return lanes;
    else
        return _mm_shuffle_epi8(lanes, byteReversal());
}

template <bool REFLECTED>
TESMIR_CLMUL_128 __m128i load(const unsigned char* p)
{
    return inMessageOrder<REFLECTED>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// The register stands for the first 32 message bits.
template <bool REFLECTED>
TESMIR_CLMUL_128 __m128i registerLanes(std::uint32_t reg)
{
    // Message byte 0 sits in the lowest byte for LSB-first input and in the highest after the
    // swap, so the register goes to the low or the top 32 bits. The other 96 bits are zero and
    // change nothing under XOR.
    if constexpr (REFLECTED)
        return _mm_cvtsi32_si128(static_cast<int>(reg));
    else
        return _mm_set_epi32(static_cast<int>(reg), 0, 0, 0);
}

TESMIR_CLMUL_128 __m128i lanesOf(const FoldMultipliers& m)
{
    return _mm_set_epi64x(static_cast<long long>(m.high), static_cast<long long>(m.low));
}

// block * x^distance, reduced to under 96 bits, added to the block that distance later.
TESMIR_CLMUL_128 __m128i foldInto(__m128i block, __m128i later, __m128i multipliers)
{
    // Low lane times low multiplier, then high times high. A 64-bit lane times a remainder below
    // x^32 has degree at most 63 + 31 = 94, so the sum fits one block with no further reduction.
    const __m128i low = _mm_clmulepi64_si128(block, multipliers, 0x00);
    const __m128i high = _mm_clmulepi64_si128(block, multipliers, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), later);
}

// Folds the blocks left after `folded`, one at a time, and stores the result in input order.
template <bool REFLECTED>
TESMIR_CLMUL_128 void finish(__m128i folded, const unsigned char* p, std::size_t blocks, const FoldConstants& c,
                             unsigned char* out)
{
    const __m128i byOne = lanesOf(c.byBlocks[0]);
    for (; blocks > 0; p += 16, --blocks)
        folded = foldInto(folded, load<REFLECTED>(p), byOne);
    // Stored after the last load, in the byte order of the input. The 16 bytes are congruent to
    // the message, not yet its CRC.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), inMessageOrder<REFLECTED>(folded));
}

template <bool REFLECTED>
TESMIR_CLMUL_128 void foldBlocks128(std::uint32_t reg, const unsigned char* p, std::size_t blocks,
                                    const FoldConstants& c, unsigned char* out)
{
    const __m128i byFour = lanesOf(c.byBlocks[3]);
    const __m128i byOne = lanesOf(c.byBlocks[0]);
    // Only the first block takes the register; folding is linear over XOR, so its effect is
    // carried through to the end.
    __m128i a0 = _mm_xor_si128(load<REFLECTED>(p), registerLanes<REFLECTED>(reg));
    __m128i a1 = load<REFLECTED>(p + 16);
    __m128i a2 = load<REFLECTED>(p + 32);
    __m128i a3 = load<REFLECTED>(p + 48);
    // The first subtraction relies on at least 4 blocks, as the unsigned count would wrap below
    // that. With 11 blocks, 4 are loaded, one pass takes 4 more, and 3 go to finish.
    for (p += 64, blocks -= 4; blocks >= 4; p += 64, blocks -= 4) {
        a0 = foldInto(a0, load<REFLECTED>(p), byFour);
        a1 = foldInto(a1, load<REFLECTED>(p + 16), byFour);
        a2 = foldInto(a2, load<REFLECTED>(p + 32), byFour);
        a3 = foldInto(a3, load<REFLECTED>(p + 48), byFour);
    }
    // a0 holds the earliest block, so it moves one block onto a1, that sum onto a2, and then onto
    // a3, which lies directly before the leftovers at p.
    finish<REFLECTED>(foldInto(foldInto(foldInto(a0, a1, byOne), a2, byOne), a3, byOne), p, blocks, c, out);
}

template <bool REFLECTED>
TESMIR_CLMUL_256 __m256i load256(const unsigned char* p)
{
    const __m256i lanes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    // The shuffle works inside each 128-bit lane, so bytes reverse within a block while the blocks
    // keep their order.
    if constexpr (REFLECTED)
        return lanes;
    else
        return _mm256_shuffle_epi8(lanes, _mm256_broadcastsi128_si256(byteReversal()));
}

TESMIR_CLMUL_256 __m256i lanesOf256(const FoldMultipliers& m)
{
    return _mm256_broadcastsi128_si256(lanesOf(m));
}

TESMIR_CLMUL_256 __m256i foldInto256(__m256i block, __m256i later, __m256i multipliers)
{
    const __m256i low = _mm256_clmulepi64_epi128(block, multipliers, 0x00);
    const __m256i high = _mm256_clmulepi64_epi128(block, multipliers, 0x11);
    return _mm256_xor_si256(_mm256_xor_si256(low, high), later);
}

// The first lane moved one block on, onto the second.
TESMIR_CLMUL_256 __m128i joinLanes(__m256i lanes, const FoldConstants& c)
{
    return foldInto(_mm256_castsi256_si128(lanes), _mm256_extracti128_si256(lanes, 1), lanesOf(c.byBlocks[0]));
}

template <bool REFLECTED>
TESMIR_CLMUL_256 void foldBlocks256(std::uint32_t reg, const unsigned char* p, std::size_t blocks,
                                    const FoldConstants& c, unsigned char* out)
{
    constexpr std::size_t VECTOR_BLOCKS = 2;
    constexpr std::size_t ACCUMULATORS = FOLD_STRIDE_BLOCKS_256 / VECTOR_BLOCKS;
    // The 128-bit loop reads only byBlocks, which do not vary with the width, so constants built
    // for 256 bits serve it too.
    if (blocks < FOLD_STRIDE_BLOCKS_256)
        return foldBlocks128<REFLECTED>(reg, p, blocks, c, out);
    __m256i a[ACCUMULATORS];
    // Zero-extension keeps the upper lane clear, so the register alters the first block alone.
    a[0] = _mm256_xor_si256(load256<REFLECTED>(p), _mm256_zextsi128_si256(registerLanes<REFLECTED>(reg)));
    for (std::size_t k = 1; k < ACCUMULATORS; ++k)
        a[k] = load256<REFLECTED>(p + 32 * k);
    const __m256i byStride = lanesOf256(c.byStride);
    for (p += 16 * FOLD_STRIDE_BLOCKS_256, blocks -= FOLD_STRIDE_BLOCKS_256; blocks >= FOLD_STRIDE_BLOCKS_256;
         p += 16 * FOLD_STRIDE_BLOCKS_256, blocks -= FOLD_STRIDE_BLOCKS_256)
        for (std::size_t k = 0; k < ACCUMULATORS; ++k)
            a[k] = foldInto256(a[k], load256<REFLECTED>(p + 32 * k), byStride);
    const __m256i byVector = lanesOf256(c.byBlocks[VECTOR_BLOCKS - 1]);
    // Neighbouring accumulators lie two blocks apart. Going upwards matters: a[k - 1] must already
    // hold the sum of those before it when it moves on.
    for (std::size_t k = 1; k < ACCUMULATORS; ++k)
        a[k] = foldInto256(a[k - 1], a[k], byVector);
    __m256i folded = a[ACCUMULATORS - 1];
    for (; blocks >= VECTOR_BLOCKS; p += 32, blocks -= VECTOR_BLOCKS)
        folded = foldInto256(folded, load256<REFLECTED>(p), byVector);
    finish<REFLECTED>(joinLanes(folded, c), p, blocks, c, out);
}

// Built from 64-bit halves: GCC 12 warns on its own 512-bit broadcast and extract intrinsics.
TESMIR_CLMUL_512 __m512i lanesOf512(std::uint64_t low, std::uint64_t high)
{
    const auto l = static_cast<long long>(low);
    const auto h = static_cast<long long>(high);
    return _mm512_set_epi64(h, l, h, l, h, l, h, l);
}

TESMIR_CLMUL_512 __m512i lanesOf512(const FoldMultipliers& m) { return lanesOf512(m.low, m.high); }

template <int UPPER>
TESMIR_CLMUL_512 __m256i half(__m512i lanes)
{
    return _mm512_maskz_extracti64x4_epi64(0xF, lanes, UPPER);
}

template <bool REFLECTED>
TESMIR_CLMUL_512 __m512i load512(const unsigned char* p)
{
    const __m512i lanes = _mm512_loadu_si512(p);
    // The two constants spell the byteReversal mask for every lane: the lowest byte is 0x0F, so
    // byte 0 takes byte 15 of its own lane.
    if constexpr (REFLECTED)
        return lanes;
    else
        return _mm512_shuffle_epi8(lanes, lanesOf512(0x08090A0B0C0D0E0Full, 0x0001020304050607ull));
}

TESMIR_CLMUL_512 __m512i foldInto512(__m512i block, __m512i later, __m512i multipliers)
{
    const __m512i low = _mm512_clmulepi64_epi128(block, multipliers, 0x00);
    const __m512i high = _mm512_clmulepi64_epi128(block, multipliers, 0x11);
    // Truth table 0x96 has bits 1, 2, 4 and 7 set, the indices with an odd number of ones.
    return _mm512_ternarylogic_epi64(low, high, later, 0x96); // low ^ high ^ later
}

template <bool REFLECTED>
TESMIR_CLMUL_512 void foldBlocks512(std::uint32_t reg, const unsigned char* p, std::size_t blocks,
                                    const FoldConstants& c, unsigned char* out)
{
    constexpr std::size_t VECTOR_BLOCKS = 4;
    constexpr std::size_t ACCUMULATORS = FOLD_STRIDE_BLOCKS_512 / VECTOR_BLOCKS;
    if (blocks < FOLD_STRIDE_BLOCKS_512)
        return foldBlocks128<REFLECTED>(reg, p, blocks, c, out);
    __m512i a[ACCUMULATORS];
    a[0] = _mm512_xor_si512(load512<REFLECTED>(p), _mm512_zextsi128_si512(registerLanes<REFLECTED>(reg)));
    for (std::size_t k = 1; k < ACCUMULATORS; ++k)
        a[k] = load512<REFLECTED>(p + 64 * k);
    const __m512i byStride = lanesOf512(c.byStride);
    // With 75 blocks, 32 are loaded and one pass takes 32, leaving 11; the four-block loop below
    // takes 8 and finish the last 3.
    for (p += 16 * FOLD_STRIDE_BLOCKS_512, blocks -= FOLD_STRIDE_BLOCKS_512; blocks >= FOLD_STRIDE_BLOCKS_512;
         p += 16 * FOLD_STRIDE_BLOCKS_512, blocks -= FOLD_STRIDE_BLOCKS_512)
        for (std::size_t k = 0; k < ACCUMULATORS; ++k)
            a[k] = foldInto512(a[k], load512<REFLECTED>(p + 64 * k), byStride);
    const __m512i byVector = lanesOf512(c.byBlocks[VECTOR_BLOCKS - 1]);
    for (std::size_t k = 1; k < ACCUMULATORS; ++k)
        a[k] = foldInto512(a[k - 1], a[k], byVector);
    __m512i folded = a[ACCUMULATORS - 1];
    for (; blocks >= VECTOR_BLOCKS; p += 64, blocks -= VECTOR_BLOCKS)
        folded = foldInto512(folded, load512<REFLECTED>(p), byVector);
    // Lower half moved two blocks on, onto the upper half; then its two lanes likewise.
    const __m256i halves = foldInto256(half<0>(folded), half<1>(folded), lanesOf256(c.byBlocks[1]));
    finish<REFLECTED>(joinLanes(halves, c), p, blocks, c, out);
}

} // namespace

void fold128(const FoldConstants& constants, bool reflected, std::uint32_t reg, const unsigned char* data,
             std::size_t blocks, unsigned char* out)
{
    if (reflected)
        foldBlocks128<true>(reg, data, blocks, constants, out);
    else
        foldBlocks128<false>(reg, data, blocks, constants, out);
}

// The constants must come from a folder built for this width: byStride has to span 16 blocks, or
// the main loop folds by a wrong distance.
void fold256(const FoldConstants& constants, bool reflected, std::uint32_t reg, const unsigned char* data,
             std::size_t blocks, unsigned char* out)
{
    if (reflected)
        foldBlocks256<true>(reg, data, blocks, constants, out);
    else
        foldBlocks256<false>(reg, data, blocks, constants, out);
}

void fold512(const FoldConstants& constants, bool reflected, std::uint32_t reg, const unsigned char* data,
             std::size_t blocks, unsigned char* out)
{
    if (reflected)
        foldBlocks512<true>(reg, data, blocks, constants, out);
    else
        foldBlocks512<false>(reg, data, blocks, constants, out);
}

} // namespace common::details

#endif
