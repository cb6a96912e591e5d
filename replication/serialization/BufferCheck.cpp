#include "replication/serialization/BufferCheck.h"

namespace netrep::serialization {

bool isScalarAligned(const std::uint8_t* data)
{
    return reinterpret_cast<std::uintptr_t>(data) % alignof(std::uint64_t) == 0;
}

const flatbuffers::Table* checkedRootTable(const Buffer& buffer, const char* identifier)
{
    const std::size_t minimum = identifier ? 2 * sizeof(flatbuffers::uoffset_t) : sizeof(flatbuffers::uoffset_t);
    if (!buffer.data || !isScalarAligned(buffer.data) || buffer.size < minimum
        || buffer.size >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return nullptr;
    if (identifier && !flatbuffers::BufferHasIdentifier(buffer.data, identifier))
        return nullptr;
    const auto rootOffset = flatbuffers::ReadScalar<flatbuffers::uoffset_t>(buffer.data);
    if (rootOffset == 0 || rootOffset >= buffer.size)
        return nullptr;
    flatbuffers::Verifier verifier(buffer.data, buffer.size, VERIFIER_MAX_DEPTH, VERIFIER_MAX_TABLES, true);
    const auto* table = buffer.data + rootOffset;
    if (!verifier.VerifyTableStart(table))
        return nullptr;
    return reinterpret_cast<const flatbuffers::Table*>(table);
}

} // namespace netrep::serialization
