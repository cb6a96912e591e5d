#pragma once

#include "replication/Flags.h"
#include "replication/serialization/IFlatbuffersJsonSerializable.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <vector>

namespace psn::test {

// The object's table finished with its identifier, in 8-byte aligned storage the test may alter.
class Finished {
public:
    explicit Finished(const netrep::serialization::IFlatbuffersSerializable& object,
        netrep::Flags attributes = netrep::ALL_ATTRIBUTES, bool forceDefaults = false);
    // A buffer the test finished by hand.
    explicit Finished(const flatbuffers::FlatBufferBuilder& builder);

    netrep::Buffer view() const { return {bytes(), _size}; }
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(_words.data()); }
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(_words.data()); }
    std::size_t size() const { return _size; }
    void resize(std::size_t size) { _size = size; }

private:
    std::vector<std::uint64_t> _words;
    std::size_t _size = 0;
};

// Whether the generated table holds `field` (its tables derive privately from flatbuffers::Table).
template <class T>
bool hasField(const T* table, flatbuffers::voffset_t field)
{
    return reinterpret_cast<const flatbuffers::Table*>(table)->CheckField(field);
}

// Reads `buffer` into `reader` the way a stored tree is read: verify, then apply.
bool readInto(netrep::serialization::IFlatbuffersSerializable& reader, const netrep::Buffer& buffer);

// Every truncation of `valid` is refused unless it cuts only trailing padding; every single-byte change either is refused or reads
// without fault (the sanitizers watch the read).
void expectTruncationsRefusedAndCorruptionsSafe(
    netrep::serialization::IFlatbuffersSerializable& reader, const Finished& valid);

} // namespace psn::test
