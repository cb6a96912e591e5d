#pragma once

#include "replication/Flags.h"

#include <flatbuffers/flatbuffers.h>
#include <spdlog/logger.h>

#include <cstdint>
#include <vector>

namespace netrep::serialization {

// Nesting limit of every verifier of the library.
constexpr flatbuffers::uoffset_t VERIFIER_MAX_DEPTH = 64;
// Smallest finished buffer with a file identifier: root offset, identifier, one table offset.
constexpr std::size_t MIN_IDENTIFIED_BUFFER_SIZE = 12;

// Why a reader refused a buffer.
enum class BufferFault { None, Size, Alignment, Identifier, Verifier };

// Whether the bytes start on a boundary where every FlatBuffers scalar may be read in place.
bool isScalarAligned(const std::uint8_t* data);

// The number of tables a verifier may visit in a buffer of `size` bytes. Each visit of a
// well-formed buffer goes through a 4-byte offset of its own, so no such buffer is refused for
// its size, while a buffer whose offsets share tables over and over stays linear to check.
flatbuffers::uoffset_t verifierMaxTables(std::size_t size);

// The limits of every verifier of outside bytes: the nesting limit, the table count for a buffer
// of `size` bytes, and aligned scalars (misaligned ones would be read through misaligned pointers).
flatbuffers::Verifier::Options verifierOptions(std::size_t size);

// What the frame of `buffer` lacks before the verifier runs: data, room for `identifier`, an
// aligned start, a size FlatBuffers can address, and the identifier when it is not null.
BufferFault frameFault(const Buffer& buffer, const char* identifier);

// One line on `logger`: who refused which buffer and why.
void logRefusal(spdlog::logger& logger, const void* reader, const Buffer& buffer, const char* identifier,
    BufferFault fault);

// The root table of type T when the whole buffer verifies with `identifier`; null otherwise,
// after logging the reason on `logger` with the reader's address.
template <class T>
const T* verifiedRoot(const Buffer& buffer, const char* identifier, spdlog::logger& logger, const void* reader)
{
    BufferFault fault = frameFault(buffer, identifier);
    if (fault == BufferFault::None) {
        flatbuffers::Verifier verifier(
            buffer.data, buffer.size, VERIFIER_MAX_DEPTH, verifierMaxTables(buffer.size), true);
        if (verifier.VerifyBuffer<T>(identifier))
            return flatbuffers::GetRoot<T>(buffer.data);
        fault = BufferFault::Verifier;
    }
    logRefusal(logger, reader, buffer, identifier, fault);
    return nullptr;
}

// A FlatBuffers table handed out as the untyped table the serialisation interfaces pass. The
// generated tables derive privately from flatbuffers::Table, so the conversion lives here once.
template <class T>
const flatbuffers::Table* untypedTable(const T* table)
{
    return reinterpret_cast<const flatbuffers::Table*>(table);
}

template <class T>
const T* typedTable(const flatbuffers::Table* table)
{
    return reinterpret_cast<const T*>(table);
}

// Bytes that may start anywhere, seen from an 8-byte boundary: in place when they already
// start on one, else from a copy that lives as long as this object or its next use.
class AlignedBytes {
public:
    Buffer of(const std::uint8_t* data, std::size_t size);

private:
    std::vector<std::uint64_t> _words;
};

} // namespace netrep::serialization
