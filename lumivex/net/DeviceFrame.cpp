/*
 * Gathers the camera frames of a device and keeps the maximum, minimum and mean of their two
 * timestamps in step with the list. Tables come in through read, which inflates each frame and
 * hands it to append; append and remove then recompute the figures over the whole list. Lookups
 * are linear scans by camera uid.
 */
#include "lumivex/net/DeviceFrame.h"

#include <algorithm>

namespace lumivex::net {

SharedFrame DeviceFrame::get(std::uint32_t cameraUid) const
{
    for (const auto& frame : _state.frames) {
        if (frame->cameraUid == cameraUid)
            return frame;
    }
    return nullptr;
}

// The pointer carries no ownership: it is good only while some SharedFrame still holds the frame.
Frame* DeviceFrame::getPtr(std::uint32_t cameraUid) const
{
    for (const auto& frame : _state.frames) {
        if (frame->cameraUid == cameraUid)
            return frame.get();
    }
    return nullptr;
}

bool DeviceFrame::append(SharedFrame frame)
{
    // The null test comes first because isPresent needs the frame's uid.
    if (!frame || isPresent(frame->cameraUid))
        return false;
    _state.frames.push_back(std::move(frame));
    forceEvaluateMeta();
    return true;
}

bool DeviceFrame::remove(std::uint32_t cameraUid)
{
    auto& frames = _state.frames;
    frames.erase(std::remove_if(frames.begin(), frames.end(), [cameraUid](const SharedFrame& frame) { return frame->cameraUid == cameraUid; }),
        frames.end());
    // Removing the last frame sets all six timestamps back to 0.
    forceEvaluateMeta();
    return true;
}

std::vector<std::uint32_t> DeviceFrame::cameraUids() const
{
    std::vector<std::uint32_t> uids;
    uids.reserve(_state.frames.size());
    for (const auto& frame : _state.frames)
        uids.push_back(frame->cameraUid);
    return uids;
}

// Stamps 10, 20 and 34 give {34, 10, 21}, the mean 64 / 3 being cut to an integer.
DeviceFrame::Range DeviceFrame::evaluateTimestampsInternal(const std::function<std::uint64_t(const Frame&)>& value) const
{
    // front() and the division below both need at least one frame.
    if (_state.frames.empty())
        return {0, 0, 0};
    std::uint64_t maximum = value(*_state.frames.front());
    std::uint64_t minimum = maximum;
    std::uint64_t sum = 0;
    for (const auto& frame : _state.frames) {
        const auto current = value(*frame);
        maximum = std::max(maximum, current);
        minimum = std::min(minimum, current);
        sum += current;
    }
    return {maximum, minimum, sum / _state.frames.size()};
}

void DeviceFrame::evaluateTimestamps()
{
    std::tie(_state.maxTimestamp, _state.minTimestamp, _state.timestamp) = evaluateTimestampsInternal([](const Frame& frame) { return frame.timestamp; });
}

void DeviceFrame::evaluateHostTimestamps()
{
    std::tie(_state.maxHostTimestamp, _state.minHostTimestamp, _state.hostTimestamp)
        = evaluateTimestampsInternal([](const Frame& frame) { return frame.hostTimestamp; });
}

void DeviceFrame::forceEvaluateMeta()
{
    evaluateTimestamps();
    evaluateHostTimestamps();
}

bool DeviceFrame::read(const fbs::DeviceFrame* table, const SharedPacket& packet)
{
    if (!table)
        return false;
    _state.id = table->id() ? table->id() : table->id_deprecated();
    // Lasts only while the list is empty: a successful append replaces it with the mean.
    _state.timestamp = table->timestamp();
    return read(table->frames(), packet);
}

bool DeviceFrame::read(const flatbuffers::Vector<flatbuffers::Offset<fbs::Frame>>* frames, const SharedPacket& packet)
{
    if (!frames)
        return true;
    const Frame::Factory factory = [this](std::uint32_t length) {
        if (!_state.pool)
            _state.pool.emplace();
        return _state.pool->make(length);
    };
    // inflate gives null for a frame it cannot make, and append drops that as it does a repeated
    // camera.
    for (const auto* table : *frames)
        append(Frame::inflate(table, packet, factory));
    return true;
}

flatbuffers::Offset<fbs::DeviceFrame> DeviceFrame::write(flatbuffers::FlatBufferBuilder& builder) const
{
    // Reused, so that a warm writer thread does not allocate.
    thread_local std::vector<flatbuffers::Offset<fbs::Frame>> offsets;
    offsets.clear();
    for (const auto& frame : _state.frames)
        offsets.push_back(frame->write(builder));
    // The frames and their vector must be finished before the table builder starts, since
    // FlatBuffers forbids nesting.
    const auto frames = builder.CreateVector(offsets);
    fbs::DeviceFrameBuilder table(builder);
    table.add_timestamp(_state.timestamp);
    table.add_id(_state.id);
    table.add_frames(frames);
    // Keeps the low byte only, so 300 becomes 44; read turns to this field when id is 0.
    table.add_id_deprecated(static_cast<std::uint8_t>(_state.id & 0xFF));
    return table.Finish();
}

} // namespace lumivex::net
