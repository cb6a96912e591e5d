#pragma once

#include "lumivex/net/RecycledFrame.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace lumivex::testing {

using net::fbs::Format;
using net::fbs::Type;

// A frame of that configuration whose samples are `samples` (one byte, two or three per pixel
// by the depth and format).
template <class Sample>
std::shared_ptr<net::RecycledFrame> frameOf(Type type, Format format, std::uint8_t pixelDepth, std::uint32_t width,
    std::uint32_t height, const std::vector<Sample>& samples)
{
    auto frame = std::make_shared<net::RecycledFrame>(std::uint32_t(samples.size() * sizeof(Sample)));
    if (!samples.empty())
        std::memcpy(frame->buffer(), samples.data(), samples.size() * sizeof(Sample));
    frame->type = static_cast<std::uint8_t>(type);
    frame->format = static_cast<std::uint8_t>(format);
    frame->pixelDepth = pixelDepth;
    frame->width = width;
    frame->height = height;
    frame->hasConfiguration = true;
    frame->cameraUid = 3;
    frame->frameUid = 11;
    frame->deviceUid = 5;
    frame->timestamp = 1000;
    frame->deviceTimestamp = 2000;
    frame->hostTimestamp = 3000;
    return frame;
}

// A thermal 16-bit grey frame, one row holding `samples`.
inline std::shared_ptr<net::RecycledFrame> thermal16(const std::vector<std::uint16_t>& samples)
{
    return frameOf(Type::Thermal, Format::Mono, 16, std::uint32_t(samples.size()), 1, samples);
}

// Samples that vary over the whole image, so that every encoder and filter has work.
inline std::vector<std::uint8_t> gradient(std::uint32_t width, std::uint32_t height, int channels = 1)
{
    std::vector<std::uint8_t> samples(std::size_t(width) * height * channels);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width * channels; ++x)
            samples[std::size_t(y) * width * channels + x] = std::uint8_t((x * 7 + y * 3) & 0xFF);
    return samples;
}

} // namespace lumivex::testing
