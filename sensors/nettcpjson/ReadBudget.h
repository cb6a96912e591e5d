#pragma once

#include <cstdint>

namespace nettcpjson {

// What one connection may cost the thread its texts are handled in. Within each interval of
// `intervalMs` (the transport's clock) at most `readBytes` are read from the connection; past
// them it is not read until the next interval, and what the peer writes meanwhile waits in the
// system, whose flow control slows the peer down. A read pass takes at most `passBytes` and
// leaves the rest to a later turn of the event loop. At most `texts` texts, and texts until
// `bytes` is reached, go on to the receiver in an interval; the others are cut from the stream
// as usual and dropped. The connections of one server share its `server…` amounts besides: each
// takes at most an equal part of them, so that many peers flooding together cost no more than
// those, and what the ones closed in the interval spent stays spent; what a connection has not
// spent of its part stays its own, whatever peers beside it spend or reconnect. Setting a
// connection up and closing it cost the thread too: the server takes at most `serverAccepts`
// connections an interval, accepted or refused, and the next ones wait. A phone streaming its
// sensors (about a hundred texts of well under a kilobyte a second) stays far below every
// default, also as one of 32 phones, a server's default client cap.
struct ReadBudget {
    std::uint64_t passBytes = 64 * 1024;
    std::uint64_t intervalMs = 100;
    std::uint64_t readBytes = 64 * 1024;
    std::uint32_t texts = 100;
    std::uint64_t bytes = 128 * 1024;
    std::uint64_t serverReadBytes = 256 * 1024;
    std::uint32_t serverTexts = 400;
    std::uint64_t serverBytes = 512 * 1024;
    std::uint32_t serverAccepts = 2;
};

} // namespace nettcpjson
