/*
 * Keeps unpacked camera frames in a circle: adopt() shares a frame with consumers and remembers
 * it, and provide() later takes its content back for the next read. Taking a frame also frees its
 * place in the pool.
 */
#include "lumivex/media/RecordFramePool.h"

namespace lumivex {

namespace v1 = bapi::lumivexio::v1;

void RecordFramePool::RecycledCameraFrameT::reset()
{
    id_deprecated = 0;
    timestamp = 0;
    device_timestamp = 0;
    host_timestamp = 0;
    configuration.reset();
    intrinsic_parameters.reset();
    extrinsic_parameters.reset();
    agc_calibration.reset();
    uid.reset();
    data.clear();
    data2.clear();
    data4.clear();
}

v1::CameraFrameT RecordFramePool::provide()
{
    for (auto it = _frames.begin(); it != _frames.end(); ++it) {
        if (it->use_count() != 1)
            continue;
        auto frame = std::move(*it);
        _frames.erase(it);
        frame->reset();
        return std::move(static_cast<v1::CameraFrameT&>(*frame));
    }
    return {};
}

std::shared_ptr<v1::CameraFrameT> RecordFramePool::adopt(v1::CameraFrameT&& frame)
{
    auto recycled = std::make_shared<RecycledCameraFrameT>();
    static_cast<v1::CameraFrameT&>(*recycled) = std::move(frame);
    // With 64 frames pooled, a further one is still shared normally but is freed after use instead
    // of reused.
    if (_frames.size() < MAX_RECYCLED_FRAMES)
        _frames.push_back(recycled);
    return recycled;
}

} // namespace lumivex
