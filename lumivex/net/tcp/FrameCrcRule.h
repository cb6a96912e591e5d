#pragma once

#include "lumivex/net/tcp/FrameHeader.h"

namespace lumivex::net::tcp {

// The tracking-core link checks every payload's CRC unless the connection turns it off.
struct FrameCrcRule {
    static constexpr bool DEFAULT_USE_CRC = true;
    static bool applies(bool useCrc, const FrameHeader&) { return useCrc; }
};

} // namespace lumivex::net::tcp
