#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumivex::net::fuzz {

// One pass of a legacy player over a record.
struct LegacyPlayPass {
    bool opened = false;
    // Entries walked, each read plainly and completed.
    std::size_t entries = 0;
    // The texts of the failed reads, in order.
    std::vector<std::string> errors;
};

struct LegacyPlayReport {
    LegacyPlayPass checked;   // CRC checked
    LegacyPlayPass unchecked; // CRC not checked
};

// Plays legacy record bytes held in a memory file: opened by the player, then every entry read
// plainly and completed, once with the CRC check on and once with it off.
LegacyPlayReport playLegacyRecordBytes(const std::uint8_t* data, std::size_t size);

} // namespace lumivex::net::fuzz
