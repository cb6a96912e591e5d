#pragma once

#include "lumivex/net/FramePool.h"
#include "lumivex/net/Frame.h"
#include "lumivex/net/fbs/DeviceFrame_generated.h"

#include <QMetaType>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace lumivex::net {

// The camera frames of one capture instant of a device, at most one per camera uid when filled
// through append, with the range and mean of their timestamps.
class DeviceFrame {
public:
    using Frames = std::vector<SharedFrame>;
    // Maximum, minimum and mean.
    using Range = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>;

    DeviceFrame() = default;
    DeviceFrame(const DeviceFrame&) = delete;
    DeviceFrame& operator=(const DeviceFrame&) = delete;

    std::uint32_t id() const { return _state.id; }
    void setId(std::uint32_t id) { _state.id = id; }

    std::uint64_t timestamp() const { return _state.timestamp; }
    std::uint64_t minTimestamp() const { return _state.minTimestamp; }
    std::uint64_t maxTimestamp() const { return _state.maxTimestamp; }
    std::uint64_t hostTimestamp() const { return _state.hostTimestamp; }
    std::uint64_t minHostTimestamp() const { return _state.minHostTimestamp; }
    std::uint64_t maxHostTimestamp() const { return _state.maxHostTimestamp; }

    SharedFrame get(std::uint32_t cameraUid) const;
    Frame* getPtr(std::uint32_t cameraUid) const;
    bool isPresent(std::uint32_t cameraUid) const { return getPtr(cameraUid) != nullptr; }

    // False for a null frame or a camera already present.
    bool append(SharedFrame frame);
    // Every frame of that camera; true whether or not one was there.
    bool remove(std::uint32_t cameraUid);
    // The frames only; id, timestamps and pool stay.
    void clear() { _state.frames.clear(); }
    // Empties the pool.
    void release() { _state.pool.reset(); }
    // As new.
    void reset() { _state = State {}; }

    void reserve(std::size_t count) { _state.frames.reserve(count); }
    std::size_t size() const { return _state.frames.size(); }
    bool empty() const { return _state.frames.empty(); }
    std::vector<std::uint32_t> cameraUids() const;
    Frames::const_iterator begin() const { return _state.frames.begin(); }
    Frames::const_iterator end() const { return _state.frames.end(); }
    Frames::iterator begin() { return _state.frames.begin(); }
    Frames::iterator end() { return _state.frames.end(); }

    void evaluateTimestamps();
    void evaluateHostTimestamps();
    void forceEvaluateMeta();
    Range evaluateTimestampsInternal(const std::function<std::uint64_t(const Frame&)>& value) const;

    // Appends the table's frames: pointing into `packet` when given, else copied into pooled
    // frames; frames that cannot be made are skipped. False only for a null table.
    bool read(const fbs::DeviceFrame* table, const SharedPacket& packet);
    bool read(const flatbuffers::Vector<flatbuffers::Offset<fbs::Frame>>* frames, const SharedPacket& packet);

    flatbuffers::Offset<fbs::DeviceFrame> write(flatbuffers::FlatBufferBuilder& builder) const;

    // Frames copied out of tables read without their packet, held for reuse.
    std::size_t pooledFrames() const { return _state.pool ? _state.pool->filled() : 0; }

private:
    struct State {
        std::uint32_t id = 0;
        Frames frames;
        std::uint64_t timestamp = 0;
        std::uint64_t minTimestamp = 0;
        std::uint64_t maxTimestamp = 0;
        std::uint64_t hostTimestamp = 0;
        std::uint64_t minHostTimestamp = 0;
        std::uint64_t maxHostTimestamp = 0;
        // Made on the first copied frame: most device frames never copy one.
        std::optional<FramePool> pool;
    };

    State _state;
};

using SharedDeviceFrame = std::shared_ptr<DeviceFrame>;
// What a sender shares: nobody may change it once handed on.
using SharedConstDeviceFrame = std::shared_ptr<const DeviceFrame>;

} // namespace lumivex::net

Q_DECLARE_METATYPE(lumivex::net::SharedDeviceFrame)
