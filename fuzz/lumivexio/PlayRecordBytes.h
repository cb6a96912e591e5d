#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumivexio::fuzz {

// What one pass of a player over a record made of.
struct PlayPass {
    bool opened = false;
    // Entries walked, each read plainly and completed.
    std::size_t entries = 0;
    // The texts of the errors met, in order.
    std::vector<std::string> errors;
};

struct PlayReport {
    PlayPass checked;   // CRC and FlatBuffers verification on
    PlayPass unchecked; // both off
};

// Plays a record file held in memory: opens it, reads its dates and every record-wide list,
// then walks every entry with a plain and a complete read, frames recycled through a provider.
// Errors derived from std::exception are collected; anything else escapes, and so does a
// failure to set up the memory file.
PlayReport playRecordBytes(const std::uint8_t* data, std::size_t size);

} // namespace lumivexio::fuzz
