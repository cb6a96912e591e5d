#pragma once

#include "lumivex/media/FrameProcessorSettingsEntry.h"
#include "lumivex/net/Frame.h"

#include <opencv2/core/mat.hpp>

#include <cstdint>
#include <utility>
#include <vector>

// Stateless image steps over one frame and one settings entry. Every function is reentrant: it
// reads the frame without changing it and writes only matrices and frames of its own.
namespace lumivex::cvproc {

// The longest side a JPEG frame decodes to (64 Mpx at most, 192 MB in colour); a frame that
// declares its size is held to that size as well. Larger ones are refused from their header.
inline constexpr std::uint32_t MAX_JPEG_SIDE = 8192;

namespace helper {
// `debayer` set and a Bayer frame of a visible camera.
bool needDebayer(const net::Frame& frame, const FrameProcessorSettingsEntry& entry);
// `agc` set and a Mono or Jpeg frame of a thermal camera deeper than `agcPixelDepthThreshold`.
bool needAgc(const net::Frame& frame, const FrameProcessorSettingsEntry& entry);
// `quality` from 0 to 100.
bool needCompression(const FrameProcessorSettingsEntry& entry);
} // namespace helper

// The frame as a matrix over its own buffer (a JPEG frame decoded); with `clone`, a deep copy.
// False for an unsupported format or depth, a buffer shorter than the image, or a JPEG frame
// whose header is no JPEG's or declares a size beyond its frame's or MAX_JPEG_SIDE.
bool createMat(const net::Frame& frame, cv::Mat& output, bool clone);

// Bayer mosaic to three channels (OpenCV conversion code 48); the output never shares the input's
// storage, and other storage of its size and type is reused.
bool doDebayer(const cv::Mat& input, cv::Mat& output, bool unused = false);

// Gain control with the variant the entry asks for: around the median for a 16-bit image with
// dynamic bounds and a window, else with bounds.
bool doAgc(const cv::Mat& input, cv::Mat& output, const FrameProcessorSettingsEntry& entry, bool allocate,
    bool rescale);
// Gain control to 8 bits with static bounds (fractions, clamped into [0, 1]) or the image's own
// extremes. `allocate` gives an 8-bit output apart from the input (storage of the output's
// own reused when it has the size), otherwise the input is mapped in place (8-bit
// only); `rescale` reads static bounds of an 8-bit image on the 0.3 to 0.4 scale. Input and
// output may be the same matrix. False for an image that is neither 8-bit nor 16-bit grey.
bool doAgc(const cv::Mat& input, cv::Mat& output, bool agcStatic, float lowerBound, float upperBound,
    bool renderUpperBound, bool allocate, bool rescale);
// Gain control of a 16-bit image over a range `window` × 65535 wide placed around its median.
bool doAgcMedian(const cv::Mat& input, cv::Mat& output, float window, bool renderUpperBound, bool allocate);

// Samples below `lower` become 0, at or above `upper` 255 (render) or 0, the others
// ((v − lower) × 65535 / (upper − lower)) >> 8. Nothing is written when lower ≥ upper.
void autoGainControl16To8(const cv::Mat& input, cv::Mat& output, std::uint16_t lower, std::uint16_t upper,
    bool renderUpperBound);
// As above on 8 bits: the others (c − lower) × 255 / (upper − lower).
void autoGainControl8To8(const cv::Mat& input, cv::Mat& output, std::uint8_t lower, std::uint8_t upper,
    bool renderUpperBound);
// (smallest, largest) sample of an 8-bit grey image, row by row through its stride; (255, 0)
// for an empty one.
std::pair<std::uint8_t, std::uint8_t> findAgcMinMax(const cv::Mat& image);

// The whole chain: matrix, gain control, debayering, undistortion; with `ownData` the result
// never points into the frame.
bool doProcess(const net::Frame& frame, cv::Mat& output, const FrameProcessorSettingsEntry& entry, bool ownData);

// JPEG bytes of the image; false (logged) when the encoder throws.
bool doJpegEncode(const cv::Mat& image, std::vector<std::uint8_t>& bytes, int quality);
// No hardware encoder is used.
bool isHwJpegEncodeAvailable();

// A frame from `factory` holding the image's pixels with the source's configuration; null
// without a factory or when it gives no frame.
net::SharedFrame createFrame(const net::Frame& source, const cv::Mat& image, const net::Frame::Factory& factory);
// doProcess and createFrame in one: gain control or debayering, when it is the last step, writes
// straight into the new frame's buffer (no image-sized matrix between them).
net::SharedFrame doProcessToFrame(const net::Frame& frame, const FrameProcessorSettingsEntry& entry,
    const net::Frame::Factory& factory);
// The source's configuration into the destination, with the width and height of the image the
// destination now holds (a source's header may claim another size).
void copy(const net::Frame& source, const cv::Mat& image, net::Frame& destination);

} // namespace lumivex::cvproc
