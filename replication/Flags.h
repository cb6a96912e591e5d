#pragma once

#include <cstddef>
#include <cstdint>

namespace netrep {

// Attribute groups (bit n = group n) or options of a write or read.
using Flags = std::uint64_t;

// Option set while an object is converted to or from JSON.
constexpr Flags JSON_FLAG = 4;
// Option set while the tree is written into a file (a show, its cache, a backup): what belongs
// to this machine only, such as a secret, stays out. Far from the libraries' own options.
constexpr Flags FILE_FLAG = Flags{1} << 40;
// Every attribute group: what a whole-tree write asks of each object.
constexpr Flags ALL_ATTRIBUTES = ~Flags{0};

// Read-only view of a finished FlatBuffers buffer; the bytes belong to the caller.
struct Buffer {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

} // namespace netrep
