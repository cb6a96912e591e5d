#pragma once

#include "lumivexio/CameraFrameSamples.h"
#include "lumivexio/Schema.h"

#include <cstddef>
#include <optional>

namespace lumivexio::details {

// A camera frame packed with room left for its samples: the builder's bytes there are never
// written, the caller writes the samples in their place. Laid out byte for byte as the
// generated packing lays out the same frame with the samples in its vector.
class CameraFramePacking {
public:
    // The frame's own samples, when it holds them in one vector alone.
    static std::optional<CameraFrameSamples> samplesOf(const v1::CameraFrameT& frame);
    // A copy of the frame holding the samples in its vector of their width.
    static v1::CameraFrameT withSamples(const v1::CameraFrameT& frame, const CameraFrameSamples& samples);

    // Finishes `builder` (cleared first) with `frame`, the samples standing in for its vector of
    // their width; their room is at `samplesAt` in the finished buffer.
    CameraFramePacking(
        flatbuffers::FlatBufferBuilder& builder, const v1::CameraFrameT& frame, const CameraFrameSamples& samples);

    std::size_t samplesAt() const { return _samplesAt; }

private:
    flatbuffers::uoffset_t vectorOfWidth(std::uint8_t width, const CameraFrameSamples& samples,
        const v1::CameraFrameT& frame, flatbuffers::FlatBufferBuilder& builder);

    // From the end of the buffer while it is built, from its start once finished.
    std::size_t _samplesAt = 0;
};

} // namespace lumivexio::details
