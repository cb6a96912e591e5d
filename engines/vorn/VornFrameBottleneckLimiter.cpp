/*
 * Keeps the uids of unanswered frames in a set per camera, with cameras grouped by device.
 * pushFrame adds a uid if the set has room, and popFrame takes it out when the answer comes; the
 * counts are read from the set sizes, so no separate counter can drift. Only pushFrame creates
 * entries, and only the delete methods and clear remove them.
 */
#include "engines/vorn/VornFrameBottleneckLimiter.h"

#include "model/Timestamp.h"

namespace tesmir {

bool VornFrameBottleneckLimiter::pushFrame(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint32_t frameUid)
{
    // Indexing creates the device and camera entries on first use, even if the frame is then
    // refused.
    CameraLimiter& camera = _devices[deviceUid][cameraUid];
    // A limit of 0 refuses all frames. Lowering the limit does not evict frames already held; the
    // camera just refuses new ones until enough are answered.
    if (camera.frames.size() >= _maxFramePerCamera)
        return false;
    if (!camera.frames.insert(frameUid).second)
        return false;
    // Only admitted frames move this time.
    camera.lastPushTime = Timestamp::now();
    return true;
}

bool VornFrameBottleneckLimiter::popFrame(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint32_t frameUid)
{
    const auto device = _devices.find(deviceUid);
    if (device == _devices.end())
        return false;
    const auto camera = device->second.find(cameraUid);
    return camera != device->second.end() && camera->second.frames.erase(frameUid) > 0;
}

// Looks up without creating entries, which indexing would do; null means the camera is not known.
const VornFrameBottleneckLimiter::CameraLimiter* VornFrameBottleneckLimiter::find(
    std::uint32_t deviceUid, std::uint32_t cameraUid) const
{
    const auto device = _devices.find(deviceUid);
    if (device == _devices.end())
        return nullptr;
    const auto camera = device->second.find(cameraUid);
    return camera == device->second.end() ? nullptr : &camera->second;
}

std::uint64_t VornFrameBottleneckLimiter::getCurrentPushedFrameCount(std::uint32_t deviceUid, std::uint32_t cameraUid) const
{
    const CameraLimiter* camera = find(deviceUid, cameraUid);
    return camera ? camera->frames.size() : 0;
}

std::uint64_t VornFrameBottleneckLimiter::getCurrentPushedFrameCount(std::uint32_t deviceUid) const
{
    const auto device = _devices.find(deviceUid);
    if (device == _devices.end())
        return 0;
    std::uint64_t count = 0;
    for (const auto& camera : device->second)
        count += camera.second.frames.size();
    return count;
}

std::uint64_t VornFrameBottleneckLimiter::getTotalCurrentPushedFrameCount() const
{
    std::uint64_t count = 0;
    // Device 1 with cameras holding 2 and 1 frames and device 2 with 1 frame give 4.
    for (const auto& device : _devices)
        count += getCurrentPushedFrameCount(device.first);
    return count;
}

// Unanswered frames are forgotten with the camera, so a late popFrame for one of them returns
// false.
bool VornFrameBottleneckLimiter::deleteCamera(std::uint32_t deviceUid, std::uint32_t cameraUid)
{
    const auto device = _devices.find(deviceUid);
    return device != _devices.end() && device->second.erase(cameraUid) > 0;
}

bool VornFrameBottleneckLimiter::deleteDevice(std::uint32_t deviceUid) { return _devices.erase(deviceUid) > 0; }

} // namespace tesmir
