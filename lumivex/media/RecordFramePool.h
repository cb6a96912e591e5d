#pragma once

#include "lumivexio/Schema.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace lumivex {

// Camera frames of a record worker whose pixel buffers are reused: unpacked frames are kept
// (up to MAX_RECYCLED_FRAMES) and handed back to the reader once no consumer holds them. Used
// on the worker's thread only; a frame counts as free while the pool holds its last reference,
// read from the atomic shared count, so a frame any consumer on any thread still shows is never
// reset.
class RecordFramePool {
public:
    // A camera frame that can be emptied while keeping its buffers' capacity.
    struct RecycledCameraFrameT : bapi::lumivexio::v1::CameraFrameT {
        void reset();
    };

    static constexpr std::size_t MAX_RECYCLED_FRAMES = 64;

    // What the reader unpacks into: the emptied content of a free pooled frame, buffers kept, or
    // a new frame.
    bapi::lumivexio::v1::CameraFrameT provide();
    // An unpacked frame moved (buffers included) into a shared frame, pooled while there is room.
    std::shared_ptr<bapi::lumivexio::v1::CameraFrameT> adopt(bapi::lumivexio::v1::CameraFrameT&& frame);

    std::size_t size() const { return _frames.size(); }

private:
    std::vector<std::shared_ptr<RecycledCameraFrameT>> _frames;
};

} // namespace lumivex
