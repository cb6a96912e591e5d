#pragma once

#include "psn/Chunk.h"

namespace psn {

// A sub-chunk of an id its parent does not know: its own data is skipped, and its sub-chunks
// are unknown chunks too.
class UnknownChunk : public Chunk {
public:
    using Chunk::Chunk;
    std::string packetName() const override { return "PSN_UNKNOWN"; }
};

} // namespace psn
