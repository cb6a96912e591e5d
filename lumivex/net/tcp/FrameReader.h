#pragma once

#include "lumivex/net/TPacketReader.h"
#include "lumivex/net/tcp/FrameCrcRule.h"
#include "lumivex/net/tcp/FrameHeader.h"

namespace lumivex::net::tcp {

// Cuts the tracking-core link into packets: an 8-byte header, a payload of at least one byte,
// its CRC checked unless the connection turns that off.
using FrameReader = TPacketReader<FrameHeader, FrameCrcRule>;

} // namespace lumivex::net::tcp
