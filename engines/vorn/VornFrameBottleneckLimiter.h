#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace tesmir {

// How many frames of one camera may be on their way to the tracking core at once: a frame is
// admitted only while its camera has fewer than `maxFramePerCamera` unanswered frames, so a slow
// core never piles up stale frames. Main thread only.
class VornFrameBottleneckLimiter {
public:
    struct CameraLimiter {
        std::uint64_t lastPushTime = 0;
        std::unordered_set<std::uint32_t> frames;
    };

    static constexpr std::uint64_t DEFAULT_MAX_FRAME_PER_CAMERA = 2;

    // False when the camera is at its limit or already holds this frame uid.
    bool pushFrame(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint32_t frameUid);
    // False when the device, camera or frame has no entry; entries themselves stay.
    bool popFrame(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint32_t frameUid);

    std::uint64_t getCurrentPushedFrameCount(std::uint32_t deviceUid, std::uint32_t cameraUid) const;
    std::uint64_t getCurrentPushedFrameCount(std::uint32_t deviceUid) const;
    std::uint64_t getTotalCurrentPushedFrameCount() const;

    bool deleteCamera(std::uint32_t deviceUid, std::uint32_t cameraUid);
    bool deleteDevice(std::uint32_t deviceUid);
    // Forgets every frame; the limit stays.
    void clear() { _devices.clear(); }

    std::uint64_t maxFramePerCamera() const { return _maxFramePerCamera; }
    void setMaxFramePerCamera(std::uint64_t value) { _maxFramePerCamera = value; }

private:
    using Cameras = std::unordered_map<std::uint32_t, CameraLimiter>;

    const CameraLimiter* find(std::uint32_t deviceUid, std::uint32_t cameraUid) const;

    std::unordered_map<std::uint32_t, Cameras> _devices;
    std::uint64_t _maxFramePerCamera = DEFAULT_MAX_FRAME_PER_CAMERA;
};

} // namespace tesmir
