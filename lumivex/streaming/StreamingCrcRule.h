#pragma once

#include "lumivex/streaming/StreamingHeader.h"

namespace lumivex {

// The streaming link checks CRCs only when the connection asks, except that type 1 carries its
// CRC whatever the setting; an empty payload has none.
struct StreamingCrcRule {
    static constexpr bool DEFAULT_USE_CRC = false;
    static bool applies(bool useCrc, const StreamingHeader& header)
    {
        return header.length != 0 && (useCrc || header.type == 1);
    }
};

} // namespace lumivex
