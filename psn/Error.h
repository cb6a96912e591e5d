#pragma once

#include <cstdint>

namespace psn {

// Result codes of the chunk operations, returned as int.
enum Error : int {
    OK = 0,
    FAILED = 1,          // no chunk was obtained
    NULLPTR = 2,         // a required chunk is missing
    OUT_OF_RANGE = 3,    // offset above 0xFFFF, or the buffer ends inside a leaf's data
    BAD_SIZE = 4,        // buffer too small to write, or a declared length too short to read
    ALREADY_EXISTS = 5,  // a sub-chunk with that id is attached already
    TOO_MANY_CHUNKS = 6, // the parent holds 256 sub-chunks
    NOT_FOUND = 7,       // no sub-chunk with that id
};

// Bits recorded on a chunk while it is read.
enum ChunkError : std::uint32_t {
    DATA_TRUNCATED = 1,
    SUBCHUNK_NOT_CREATED = 2,
    DATA_LENGTH_TOO_SHORT = 4,
};

} // namespace psn
