#pragma once

#include "common/CrcFolder.h"
#include "common/CrcParameters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace common {

// CRC-32 of any parameter record. Long inputs are folded with carry-less
// multiplication on the widest registers the CPU has for it; short inputs, tails and other CPUs use
// tables, sixteen bytes per step. Tables and fold constants are built once by the
// constructor and only read afterwards, so one instance may compute on several
// threads at once.
class Crc {
public:
    // `Table` keeps to the portable table path; `FoldN` folds on N-bit registers, which the
    // CPU must have (see `supported`). Both serve to compare against or to test a path.
    // `Fastest` takes the widest folding this CPU has, or the tables.
    enum class Method { Fastest, Table, Fold128, Fold256, Fold512 };

    // Throws std::invalid_argument for a folding method this CPU lacks.
    explicit Crc(const CrcParameters& parameters, Method method = Method::Fastest);

    static bool supported(Method method);

    const CrcParameters& parameters() const { return _parameters; }
    // The path that computes, `Fastest` resolved.
    Method method() const { return _method; }

    std::uint32_t compute(const void* data, std::size_t length) const;
    // Continues a CRC: the result equals the one-shot CRC of the earlier bytes
    // (whose CRC was `previous`) followed by these.
    std::uint32_t compute(const void* data, std::size_t length, std::uint32_t previous) const;

private:
    static constexpr std::size_t SLICES = 16;
    using Table = std::array<std::uint32_t, 256>;

    // Folding starts on four blocks at once; anything shorter stays on the tables.
    static constexpr std::size_t FOLD_MIN_LENGTH = CrcFolder::MIN_BLOCKS * CrcFolder::BLOCK;

    std::uint32_t update(std::uint32_t reg, const unsigned char* bytes, std::size_t length) const;
    std::uint32_t updateSliced(std::uint32_t reg, const unsigned char* bytes, std::size_t length) const;
    std::uint32_t updateMsbFirst(std::uint32_t reg, const unsigned char* bytes, std::size_t length) const;
    std::uint32_t updateLsbFirst(std::uint32_t reg, const unsigned char* bytes, std::size_t length) const;
    std::uint32_t finish(std::uint32_t reg) const;
    std::uint32_t unfinish(std::uint32_t crc) const;

    CrcParameters _parameters;
    Method _method;
    std::array<Table, SLICES> _tables{};
    std::optional<CrcFolder> _folder;
};

// A library's own CRC: `Owner` supplies `static constexpr common::CrcParameters PARAMETERS`.
// The engine is built on first use (thread-safe static initialisation).
template <class Owner>
class StaticCrc {
public:
    static const Crc& engine()
    {
        static const Crc crc(Owner::PARAMETERS);
        return crc;
    }
    static std::uint32_t compute(const void* data, std::size_t length) { return engine().compute(data, length); }
    static std::uint32_t compute(const void* data, std::size_t length, std::uint32_t previous)
    {
        return engine().compute(data, length, previous);
    }
};

} // namespace common
