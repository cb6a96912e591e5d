#pragma once

#include <cstdint>

namespace nettcpjson {

// What one connection may cost the thread its texts are handled in. A read pass takes at most
// `passBytes` from the connection and leaves the rest to a later turn of the event loop, so a
// peer that writes without pause does not hold the thread. Within each interval of `intervalMs`
// (the transport's clock) at most `texts` texts, and texts until `bytes` is reached, go on to
// the receiver; the others are cut from the stream as usual and dropped. A phone streaming its
// sensors stays far below the default.
struct ReadBudget {
    std::uint64_t passBytes = 64 * 1024;
    std::uint64_t intervalMs = 100;
    std::uint32_t texts = 100;
    std::uint64_t bytes = 128 * 1024;
};

} // namespace nettcpjson
