#pragma once

#include "replication/Flags.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>

namespace netrep::serialization {

// Limits of every verifier of the library.
constexpr flatbuffers::uoffset_t VERIFIER_MAX_DEPTH = 64;
constexpr flatbuffers::uoffset_t VERIFIER_MAX_TABLES = 1000000;
// Smallest finished buffer with a file identifier: root offset, identifier, one table offset.
constexpr std::size_t MIN_IDENTIFIED_BUFFER_SIZE = 12;

// Whether the bytes start on a boundary where every FlatBuffers scalar may be read in place.
bool isScalarAligned(const std::uint8_t* data);

// The root table of `buffer` when its frame holds: aligned start, `identifier` (when not null)
// at bytes 4 to 7, a root offset inside the buffer and a table whose vtable lies inside it.
// The table's fields are not looked at. Null otherwise.
const flatbuffers::Table* checkedRootTable(const Buffer& buffer, const char* identifier);

// The root table of type T when the whole buffer verifies with `identifier`; null otherwise.
template <class T>
const T* verifiedRoot(const Buffer& buffer, const char* identifier)
{
    if (!buffer.data || !isScalarAligned(buffer.data) || buffer.size < MIN_IDENTIFIED_BUFFER_SIZE)
        return nullptr;
    if (identifier && !flatbuffers::BufferHasIdentifier(buffer.data, identifier))
        return nullptr;
    flatbuffers::Verifier verifier(buffer.data, buffer.size, VERIFIER_MAX_DEPTH, VERIFIER_MAX_TABLES, true);
    if (!verifier.VerifyBuffer<T>(identifier))
        return nullptr;
    return flatbuffers::GetRoot<T>(buffer.data);
}

} // namespace netrep::serialization
