#pragma once

#include "replication/Flags.h"
#include "replication/serialization/BufferCheck.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>

namespace netrep::obj {

class ObjectNode;

// An object's own finished buffer carried as a byte vector inside an outer buffer (the whole
// tree, the Register and Replicate messages).
class NestedBuffer {
public:
    using Bytes = flatbuffers::Vector<std::uint8_t>;

    // Finishes the object's table, all attribute groups, in `scratch` (cleared first); false
    // when the object writes nothing.
    static bool finish(flatbuffers::FlatBufferBuilder& scratch, const ObjectNode& object, const Flags& flags);
    // Copies the buffer finished in `scratch` into `builder` as a byte vector that starts on the
    // buffer's own alignment, so that a reader can use it in place.
    static flatbuffers::Offset<Bytes> copy(
        flatbuffers::FlatBufferBuilder& builder, const flatbuffers::FlatBufferBuilder& scratch);
    // The object's own table from the bytes, as its reader verifies it; null when it refuses.
    // Bytes the outer buffer does not align are read from a copy in `aligned`.
    static const flatbuffers::Table* table(
        const ObjectNode& object, const Bytes& bytes, serialization::AlignedBytes& aligned);
};

} // namespace netrep::obj
