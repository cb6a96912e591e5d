/*
 * Checks raw bytes before they are read as a FlatBuffers table and logs why a buffer is refused.
 * AlignedBytes can first give the bytes an aligned start. The header's verifiedRoot then calls
 * frameFault and runs the FlatBuffers verifier only if the frame has no fault; otherwise the fault
 * goes to logRefusal.
 */
#include "replication/serialization/BufferCheck.h"

#include <algorithm>
#include <cstring>
#include <cctype>
#include <string>

namespace netrep::serialization {

namespace {

const char* reason(BufferFault fault)
{
    switch (fault) {
    case BufferFault::None:
        return "nothing";
    case BufferFault::Size:
        return "its size";
    case BufferFault::Alignment:
        return "its alignment";
    case BufferFault::Identifier:
        return "its identifier";
    case BufferFault::Verifier:
        return "the verifier";
    }
    return "an unknown reason";
}

} // namespace

bool isScalarAligned(const std::uint8_t* data)
{
    return reinterpret_cast<std::uintptr_t>(data) % alignof(std::uint64_t) == 0;
}

flatbuffers::uoffset_t verifierMaxTables(std::size_t size)
{
    const std::size_t words = size / sizeof(flatbuffers::uoffset_t);
    // A 40-byte buffer allows 10 tables; under 4 bytes the division gives 0, which the clamp
    // raises to 1.
    return static_cast<flatbuffers::uoffset_t>(std::clamp<std::size_t>(words, 1, FLATBUFFERS_MAX_BUFFER_SIZE));
}

flatbuffers::Verifier::Options verifierOptions(std::size_t size)
{
    flatbuffers::Verifier::Options options;
    options.max_depth = VERIFIER_MAX_DEPTH;
    options.max_tables = verifierMaxTables(size);
    options.check_alignment = true;
    return options;
}

BufferFault frameFault(const Buffer& buffer, const char* identifier)
{
    // Size comes first because the identifier test below reads bytes 4 to 7, which a shorter
    // buffer would not have.
    if (!buffer.data || buffer.size < MIN_IDENTIFIED_BUFFER_SIZE || buffer.size >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return BufferFault::Size;
    if (!isScalarAligned(buffer.data))
        return BufferFault::Alignment;
    if (identifier && !flatbuffers::BufferHasIdentifier(buffer.data, identifier))
        return BufferFault::Identifier;
    return BufferFault::None;
}

void logRefusal(
    spdlog::logger& logger, const void* reader, const Buffer& buffer, const char* identifier, BufferFault fault)
{
    // The four bytes where an identifier sits, shown printable; empty when the buffer is shorter.
    std::string found;
    if (buffer.data && buffer.size >= 2 * sizeof(flatbuffers::uoffset_t)) {
        const auto* at = buffer.data + sizeof(flatbuffers::uoffset_t);
        // The bytes are unsigned, so isprint never gets a negative value, which would be undefined
        // behaviour.
        for (std::size_t i = 0; i < flatbuffers::kFileIdentifierLength; ++i)
            found += std::isprint(at[i]) ? static_cast<char>(at[i]) : '.';
    }
    logger.error("[{}] Refused a buffer of {} bytes with identifier '{}' (expected '{}') because of {}", reader,
        buffer.size, found, identifier ? identifier : "", reason(fault));
}

Buffer AlignedBytes::of(const std::uint8_t* data, std::size_t size)
{
    // Null or empty input passes through unchanged, and frameFault then reports it as a size
    // fault.
    if (!data || size == 0 || isScalarAligned(data))
        return Buffer{data, size};
    // Rounds up to whole words: 13 bytes take 2 words. The returned size stays 13, so the padding
    // is never part of the buffer.
    _words.resize((size + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
    std::memcpy(_words.data(), data, size);
    return Buffer{reinterpret_cast<const std::uint8_t*>(_words.data()), size};
}

} // namespace netrep::serialization
