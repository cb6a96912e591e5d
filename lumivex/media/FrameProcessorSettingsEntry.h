#pragma once

#include <cstdint>
#include <optional>

namespace lumivex {

// What is done to the frames of one camera. `agcWindow`, `agcPixelDepthThreshold` and
// `undistortAlpha` live in memory only: the table form leaves them out.
struct FrameProcessorSettingsEntry {
    std::uint32_t uid = 0;
    // Work on the global thread pool instead of the calling thread.
    bool useThreadPool = false;
    bool agc = true;
    // Fixed bounds instead of bounds taken from each image.
    bool agcStatic = false;
    // Fractions of the input range, 0 to 1.
    float agcLowerBound = 0.0f;
    float agcUpperBound = 1.0f;
    // Samples at or above the upper bound become white when set, black when clear.
    bool agcRenderUpperBound = true;
    // Set: 16-bit frames with dynamic bounds get the gain control around their median.
    std::optional<float> agcWindow;
    // Gain control applies only to frames of a deeper pixel depth.
    std::uint8_t agcPixelDepthThreshold = 8;
    bool debayer = true;
    // JPEG quality; 0 to 100 compress, anything else (negative included) does not.
    std::int32_t quality = 95;
    // Set: frames are undistorted with this free-scaling parameter.
    std::optional<double> undistortAlpha;
};

} // namespace lumivex
