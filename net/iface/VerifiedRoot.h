#pragma once

#include "replication/Flags.h"
#include "replication/serialization/BufferCheck.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>

namespace netiface {

// The root table of type T when the whole buffer verifies with `identifier`; null otherwise.
// The library's tables hold nothing wider than 4 bytes, and the JSON parser builds their
// buffers on 4-byte boundaries only, so that is all the start must be aligned to.
template <class T>
const flatbuffers::Table* verifiedRoot(const netrep::Buffer& buffer, const char* identifier)
{
    if (!buffer.data || reinterpret_cast<std::uintptr_t>(buffer.data) % alignof(flatbuffers::uoffset_t) != 0
        || buffer.size < netrep::serialization::MIN_IDENTIFIED_BUFFER_SIZE || buffer.size >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return nullptr;
    flatbuffers::Verifier verifier(buffer.data, buffer.size, netrep::serialization::VERIFIER_MAX_DEPTH,
        netrep::serialization::VERIFIER_MAX_TABLES, true);
    if (!verifier.VerifyBuffer<T>(identifier))
        return nullptr;
    return reinterpret_cast<const flatbuffers::Table*>(flatbuffers::GetRoot<T>(buffer.data));
}

} // namespace netiface
