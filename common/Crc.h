#pragma once

#include "common/CrcParameters.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace common {

// Table-driven CRC-32 of any parameter record, sixteen bytes per step.
// Tables are built once by the constructor and only read afterwards, so one
// instance may compute on several threads at once.
class Crc {
public:
    explicit Crc(const CrcParameters& parameters);

    const CrcParameters& parameters() const { return _parameters; }

    std::uint32_t compute(const void* data, std::size_t length) const;
    // Continues a CRC: the result equals the one-shot CRC of the earlier bytes
    // (whose CRC was `previous`) followed by these.
    std::uint32_t compute(const void* data, std::size_t length, std::uint32_t previous) const;

private:
    static constexpr std::size_t SLICES = 16;
    using Table = std::array<std::uint32_t, 256>;

    std::uint32_t update(std::uint32_t reg, const unsigned char* bytes, std::size_t length) const;
    std::uint32_t updateMsbFirst(std::uint32_t reg, const unsigned char* bytes, std::size_t length) const;
    std::uint32_t updateLsbFirst(std::uint32_t reg, const unsigned char* bytes, std::size_t length) const;
    std::uint32_t finish(std::uint32_t reg) const;
    std::uint32_t unfinish(std::uint32_t crc) const;

    CrcParameters _parameters;
    std::array<Table, SLICES> _tables{};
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
