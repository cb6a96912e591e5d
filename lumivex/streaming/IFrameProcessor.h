#pragma once

#include "lumivex/net/Frame.h"

#include <functional>

namespace lumivex {

// What a device-side streaming socket does to a camera frame before sending it (gain control,
// debayering...). `done` is called once, on the socket's thread, with the frame to send, or with
// null when the frame is dropped. Without a processor frames go out as they are.
class IFrameProcessor {
public:
    using Done = std::function<void(net::SharedFrame processed)>;

    virtual ~IFrameProcessor() = default;
    virtual void process(const net::SharedFrame& frame, Done done) = 0;
};

} // namespace lumivex
