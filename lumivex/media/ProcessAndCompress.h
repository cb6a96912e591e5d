#pragma once

#include "lumivex/media/FrameProcessorSettingsEntry.h"
#include "lumivex/net/Frame.h"

#include <cstdint>

namespace lumivex {

// The processed frame, JPEG-encoded when the entry asks for it, in a new frame of the
// process-wide 16-slot pool; null when the frame cannot be processed. Errors of the image
// library are caught and logged (at most once a second per camera). Reentrant.
net::SharedFrame processAndCompress(net::SharedFrame frame, FrameProcessorSettingsEntry entry);

// A frame of `length` bytes from the process-wide pool, every field reset.
net::SharedFrame makePooledFrame(std::uint32_t length);

} // namespace lumivex
