/*
 * Adds up the bytes and frames delivered for each camera and, on each timer tick, writes the
 * totals to the matching cameras and starts again from nothing. The totals are rates only because
 * the interval is one second: 25 frames in it are written as 25 fps.
 */
#include "engines/recording/PlayerToDevicesAdapter.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/Device.h"

namespace tvex {

PlayerToDevicesAdapter::PlayerToDevicesAdapter(QObject* parent)
    : AbstractPlayerToDevicesAdapter(parent)
{
    registerPlayerMetaTypes();
    connect(&_bandwidthTimer, &QTimer::timeout, this, &PlayerToDevicesAdapter::publishBandwidths);
    _bandwidthTimer.start(BANDWIDTH_INTERVAL_MS);
}

PlayerToDevicesAdapter::~PlayerToDevicesAdapter() = default;

bool PlayerToDevicesAdapter::setPlayer(Player* player)
{
    return replacePlayer(_player, player, &PlayerToDevicesAdapter::playerChanged);
}

void PlayerToDevicesAdapter::onFrameDelivered(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t bytes)
{
    for (auto& b : _bandwidths) {
        if (b.deviceUid == deviceUid && b.cameraUid == cameraUid) {
            b.bytes += bytes;
            ++b.frames;
            return;
        }
    }
    _bandwidths.push_back({deviceUid, cameraUid, bytes, 1});
}

void PlayerToDevicesAdapter::publishBandwidths()
{
    if (!devices())
        return;
    // A camera without an entry is not touched and keeps its last figures; an entry whose device
    // or camera is gone is dropped with the rest.
    for (const auto& b : _bandwidths) {
        auto* device = devices()->item(b.deviceUid);
        auto* camera = device ? device->cameras()->item(b.cameraUid) : nullptr;
        if (!camera)
            continue;
        camera->setBandwidth(b.bytes);
        camera->setFps(float(b.frames));
        camera->setMeasuredFps(float(b.frames));
    }
    _bandwidths.clear();
}

} // namespace tvex
