/*
 * Computes a CRC-32 for a given parameter record, with sliced tables and, where the CPU allows it,
 * folding of long inputs. The constructor fixes the method and builds the tables; after that a
 * computation turns the start value or an earlier CRC into a raw register, runs the bytes through
 * it and applies the output form. The register is kept in input bit order throughout, so both bit
 * orders have their own tables and loops.
 */
#include "common/Crc.h"

#include <stdexcept>

namespace common {
namespace {

std::uint32_t reflect32(std::uint32_t value)
{
    // Swaps neighbouring bits, then pairs, nibbles, bytes and halves. Bit 0 travels 0x1, 0x2, 0x8,
    // 0x80, 0x8000, 0x80000000.
    value = ((value >> 1) & 0x55555555u) | ((value & 0x55555555u) << 1);
    value = ((value >> 2) & 0x33333333u) | ((value & 0x33333333u) << 2);
    value = ((value >> 4) & 0x0F0F0F0Fu) | ((value & 0x0F0F0F0Fu) << 4);
    value = ((value >> 8) & 0x00FF00FFu) | ((value & 0x00FF00FFu) << 8);
    return (value >> 16) | (value << 16);
}

std::uint32_t loadLittleEndian(const unsigned char* p)
{
    // Built from single bytes, so neither the alignment of the input nor the byte order of the
    // host matters.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint32_t loadBigEndian(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

std::optional<CrcFolder::Width> foldWidth(Crc::Method method)
{
    switch (method) {
    case Crc::Method::Fold128:
        return CrcFolder::Width::Bits128;
    case Crc::Method::Fold256:
        return CrcFolder::Width::Bits256;
    case Crc::Method::Fold512:
        return CrcFolder::Width::Bits512;
    case Crc::Method::Fastest:
    case Crc::Method::Table:
        break;
    }
    // No width means that no folder is needed; callers take it as the table path.
    return std::nullopt;
}

Crc::Method fastestMethod()
{
    // Widest first, so the first supported entry is the one to use.
    for (const auto method : {Crc::Method::Fold512, Crc::Method::Fold256, Crc::Method::Fold128})
        if (Crc::supported(method))
            return method;
    return Crc::Method::Table;
}

} // namespace

Crc::Crc(const CrcParameters& parameters, Method method)
    : _parameters(parameters), _method(method == Method::Fastest ? fastestMethod() : method)
{
    if (const auto width = foldWidth(_method)) {
        // Checked before the folder is built. `Fastest` cannot fail here, as it was resolved to a
        // method the CPU supports.
        if (!CrcFolder::supported(*width))
            throw std::invalid_argument("This CPU cannot fold a CRC on registers of that width");
        _folder.emplace(_parameters.polynomial, _parameters.reflectIn, *width);
    }
    auto& base = _tables[0];
    if (_parameters.reflectIn) {
        // Shifting right needs the mirrored polynomial: 0x04C11DB7 becomes 0xEDB88320.
        const std::uint32_t poly = reflect32(_parameters.polynomial);
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t reg = i;
            for (int bit = 0; bit < 8; ++bit)
                reg = (reg & 1u) ? (reg >> 1) ^ poly : reg >> 1;
            base[i] = reg;
        }
        // Table k holds the effect of a byte that is followed by k zero bytes; each is made from
        // the one before by running one more zero byte through the base table.
        for (std::size_t k = 1; k < SLICES; ++k)
            for (std::size_t i = 0; i < 256; ++i)
                _tables[k][i] = (_tables[k - 1][i] >> 8) ^ base[_tables[k - 1][i] & 0xFFu];
    } else {
        for (std::uint32_t i = 0; i < 256; ++i) {
            // The byte enters at the top and moves left. For 1, seven shifts bring the bit to the
            // top and the eighth leaves the polynomial itself.
            std::uint32_t reg = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                reg = (reg & 0x80000000u) ? (reg << 1) ^ _parameters.polynomial : reg << 1;
            base[i] = reg;
        }
        for (std::size_t k = 1; k < SLICES; ++k)
            for (std::size_t i = 0; i < 256; ++i)
                _tables[k][i] = (_tables[k - 1][i] << 8) ^ base[_tables[k - 1][i] >> 24];
    }
}

bool Crc::supported(Method method)
{
    const auto width = foldWidth(method);
    return !width || CrcFolder::supported(*width);
}

std::uint32_t Crc::compute(const void* data, std::size_t length) const
{
    const std::uint32_t start = _parameters.reflectIn ? reflect32(_parameters.initialValue) : _parameters.initialValue;
    return finish(update(start, static_cast<const unsigned char*>(data), length));
}

std::uint32_t Crc::compute(const void* data, std::size_t length, std::uint32_t previous) const
{
    // With no new bytes this returns `previous` unchanged, because finish undoes what unfinish
    // did.
    return finish(update(unfinish(previous), static_cast<const unsigned char*>(data), length));
}

std::uint32_t Crc::update(std::uint32_t reg, const unsigned char* bytes, std::size_t length) const
{
    if (_folder && length >= FOLD_MIN_LENGTH) {
        const std::size_t blocks = length / CrcFolder::BLOCK;
        unsigned char folded[CrcFolder::BLOCK];
        _folder->fold(reg, bytes, blocks, folded);
        // The fold has already taken in the register and reduced the whole blocks to one with the
        // same remainder, so that block starts from 0. Passing `reg` here would count it twice.
        reg = updateSliced(0, folded, sizeof folded);
        bytes += blocks * CrcFolder::BLOCK;
        length -= blocks * CrcFolder::BLOCK;
    }
    return updateSliced(reg, bytes, length);
}

std::uint32_t Crc::updateSliced(std::uint32_t reg, const unsigned char* bytes, std::size_t length) const
{
    if (length == 0)
        return reg;
    return _parameters.reflectIn ? updateLsbFirst(reg, bytes, length) : updateMsbFirst(reg, bytes, length);
}

std::uint32_t Crc::updateMsbFirst(std::uint32_t reg, const unsigned char* p, std::size_t length) const
{
    const auto& t = _tables;
    while (length >= SLICES) {
        // The register belongs to the first four bytes of the step. The very first byte uses table
        // 15 because fifteen more follow it; the last one uses table 0.
        const std::uint32_t w0 = reg ^ loadBigEndian(p);
        const std::uint32_t w1 = loadBigEndian(p + 4);
        const std::uint32_t w2 = loadBigEndian(p + 8);
        const std::uint32_t w3 = loadBigEndian(p + 12);
        reg = t[15][w0 >> 24] ^ t[14][(w0 >> 16) & 0xFF] ^ t[13][(w0 >> 8) & 0xFF] ^ t[12][w0 & 0xFF]
            ^ t[11][w1 >> 24] ^ t[10][(w1 >> 16) & 0xFF] ^ t[9][(w1 >> 8) & 0xFF] ^ t[8][w1 & 0xFF]
            ^ t[7][w2 >> 24] ^ t[6][(w2 >> 16) & 0xFF] ^ t[5][(w2 >> 8) & 0xFF] ^ t[4][w2 & 0xFF]
            ^ t[3][w3 >> 24] ^ t[2][(w3 >> 16) & 0xFF] ^ t[1][(w3 >> 8) & 0xFF] ^ t[0][w3 & 0xFF];
        p += SLICES;
        length -= SLICES;
    }
    while (length--)
        reg = (reg << 8) ^ t[0][(reg >> 24) ^ *p++];
    return reg;
}

std::uint32_t Crc::updateLsbFirst(std::uint32_t reg, const unsigned char* p, std::size_t length) const
{
    const auto& t = _tables;
    while (length >= SLICES) {
        const std::uint32_t w0 = reg ^ loadLittleEndian(p);
        const std::uint32_t w1 = loadLittleEndian(p + 4);
        const std::uint32_t w2 = loadLittleEndian(p + 8);
        const std::uint32_t w3 = loadLittleEndian(p + 12);
        // The mirror image of the other loop: the first byte of the input is the low byte of the
        // word, so it is the one that goes to table 15.
        reg = t[15][w0 & 0xFF] ^ t[14][(w0 >> 8) & 0xFF] ^ t[13][(w0 >> 16) & 0xFF] ^ t[12][w0 >> 24]
            ^ t[11][w1 & 0xFF] ^ t[10][(w1 >> 8) & 0xFF] ^ t[9][(w1 >> 16) & 0xFF] ^ t[8][w1 >> 24]
            ^ t[7][w2 & 0xFF] ^ t[6][(w2 >> 8) & 0xFF] ^ t[5][(w2 >> 16) & 0xFF] ^ t[4][w2 >> 24]
            ^ t[3][w3 & 0xFF] ^ t[2][(w3 >> 8) & 0xFF] ^ t[1][(w3 >> 16) & 0xFF] ^ t[0][w3 >> 24];
        p += SLICES;
        length -= SLICES;
    }
    while (length--)
        reg = (reg >> 8) ^ t[0][(reg ^ *p++) & 0xFF];
    return reg;
}

// The register runs in input bit order; the output order and final xor are applied last.
std::uint32_t Crc::finish(std::uint32_t reg) const
{
    // Mirrored only if input and output order differ; with equal orders the register already has
    // the output's form.
    if (_parameters.reflectIn != _parameters.reflectOut)
        reg = reflect32(reg);
    return reg ^ _parameters.finalXor;
}

std::uint32_t Crc::unfinish(std::uint32_t crc) const
{
    // The steps of finish in reverse: the xor was applied last, so it has to come off before the
    // bits are mirrored back.
    crc ^= _parameters.finalXor;
    if (_parameters.reflectIn != _parameters.reflectOut)
        crc = reflect32(crc);
    return crc;
}

} // namespace common
