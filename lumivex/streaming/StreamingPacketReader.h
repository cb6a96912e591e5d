#pragma once

#include "lumivex/net/TPacketReader.h"
#include "lumivex/streaming/StreamingCrcRule.h"
#include "lumivex/streaming/StreamingHeader.h"

namespace lumivex {

// Cuts the streaming link into packets: a 12-byte header, then a payload that may be empty
// (handed on at once, without CRC check).
using StreamingPacketReader = net::TPacketReader<StreamingHeader, StreamingCrcRule>;

} // namespace lumivex
