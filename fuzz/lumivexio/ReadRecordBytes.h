#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumivexio::fuzz {

// What one pass over a record made of: blocks read and the texts of the failures met.
struct RecordReadPass {
    std::size_t blocksRead = 0;
    std::vector<std::string> errors;
};

struct RecordBytesReport {
    RecordReadPass checked;   // CRC and FlatBuffers verification on
    RecordReadPass unchecked; // both off
};

// Reads a record file held in memory the way a player does: the trailer, the index, then every
// block it lists, in place, unpacked and patched. Runtime errors of the record library are
// collected; any other exception escapes, and so does a failure to set up the memory file.
RecordBytesReport readRecordBytes(const std::uint8_t* data, std::size_t size);

} // namespace lumivexio::fuzz
