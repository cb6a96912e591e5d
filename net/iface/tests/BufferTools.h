#pragma once

#include "replication/Flags.h"
#include "replication/serialization/IFlatbuffersSerializable.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace netiface::test {

// The object's table finished with its identifier, copied into a buffer the test may alter.
inline std::vector<std::uint8_t> finishedBuffer(const netrep::serialization::IFlatbuffersSerializable& object,
    netrep::Flags attributes = netrep::ALL_ATTRIBUTES, bool forceDefaults = false)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.ForceDefaults(forceDefaults);
    const auto table = object.flatbuffersWrite(builder, attributes, 0);
    builder.Finish(flatbuffers::Offset<void>(table), object.flatbuffersIdentifier());
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

inline netrep::Buffer viewOf(const std::vector<std::uint8_t>& bytes) { return {bytes.data(), bytes.size()}; }

inline const flatbuffers::Table* rootTable(const std::vector<std::uint8_t>& bytes)
{
    return flatbuffers::GetRoot<flatbuffers::Table>(bytes.data());
}

// Position in the buffer of a field of the root table.
inline std::size_t fieldPosition(const std::vector<std::uint8_t>& bytes, flatbuffers::voffset_t field)
{
    const auto* table = reinterpret_cast<const std::uint8_t*>(rootTable(bytes));
    return static_cast<std::size_t>(table - bytes.data()) + rootTable(bytes)->GetOptionalFieldOffset(field);
}

// Position in the buffer of the object an offset field of the root table points to.
inline std::size_t referencedPosition(const std::vector<std::uint8_t>& bytes, flatbuffers::voffset_t field)
{
    const auto slot = fieldPosition(bytes, field);
    return slot + flatbuffers::ReadScalar<flatbuffers::uoffset_t>(bytes.data() + slot);
}

inline void writeU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    flatbuffers::WriteScalar(bytes.data() + at, value);
}

// One way of spoiling a valid buffer.
struct Damage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> apply;
};

// The object finds no root in `valid` once it suffers any damage to its frame (size,
// identifier, root offset, alignment of its start) or any of `tableDamages`.
inline void expectEveryDamageRefused(const netrep::serialization::IFlatbuffersSerializable& object,
    const std::vector<std::uint8_t>& valid, const std::vector<Damage>& tableDamages)
{
    ASSERT_NE(object.flatbuffersReadRoot(viewOf(valid)), nullptr);
    std::vector<Damage> damages = {
        {"empty", [](auto& b) { b.clear(); }},
        {"shorter than 12 bytes", [](auto& b) { b.resize(11); }},
        {"other identifier", [](auto& b) { b[7] ^= 0x20; }},
        {"cut in half", [](auto& b) { b.resize(b.size() / 2); }},
        {"root offset past the end", [](auto& b) { writeU32(b, 0, static_cast<std::uint32_t>(b.size())); }},
    };
    damages.insert(damages.end(), tableDamages.begin(), tableDamages.end());
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        auto bytes = valid;
        damage.apply(bytes);
        EXPECT_EQ(object.flatbuffersReadRoot(viewOf(bytes)), nullptr);
    }
    EXPECT_EQ(object.flatbuffersReadRoot({nullptr, 64}), nullptr);
    std::vector<std::uint8_t> shifted(valid.size() + 1);
    std::copy(valid.begin(), valid.end(), shifted.begin() + 1);
    EXPECT_EQ(object.flatbuffersReadRoot({shifted.data() + 1, valid.size()}), nullptr) << "misaligned start";
}

} // namespace netiface::test
