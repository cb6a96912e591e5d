#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace lumivex::cvproc {

struct JpegSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The image size a JPEG declares, read from its header alone (nothing is decoded); none unless
// the bytes begin with the start-of-image marker and a marker (FF D8 FF: what OpenCV takes for a
// JPEG, else it tries its other decoders, some through a temporary file) and a readable header.
std::optional<JpegSize> readJpegSize(const std::uint8_t* data, std::size_t size);

} // namespace lumivex::cvproc
