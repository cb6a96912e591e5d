#pragma once

#include <flatbuffers/flatbuffers.h>

#include <cstddef>
#include <cstdint>

namespace netsession {
class Application;
namespace fbs {
struct Notify;
}

// The announcement datagram: a FlatBuffers "NSMS" buffer followed by its CRC, little-endian.
class Announcement {
public:
    static constexpr std::size_t TRAILER_SIZE = 4;

    enum class Verdict {
        Valid,
        TooShort, // four bytes or fewer: dropped silently
        CrcMismatch, // dropped silently
        Malformed, // CRC fine but not a valid "NSMS" buffer: logged
    };

    // The finished buffer announcing `sender` at wall-clock `timestamp`, without trailer.
    static flatbuffers::DetachedBuffer build(const Application& sender, std::uint64_t timestamp);
    // Writes the CRC of the first `bufferSize` bytes of `datagram` right after them.
    static void writeTrailer(std::uint8_t* datagram, std::size_t bufferSize);
    // Checks a whole datagram; `data` must be 8-byte aligned.
    static Verdict check(const std::uint8_t* data, std::size_t length);
    // The root of a datagram that `check` found valid.
    static const fbs::Notify* root(const std::uint8_t* data);
};

} // namespace netsession
