#pragma once

#include "lumivex/net/Frame.h"
#include "lumivexio/Schema.h"

#include <QMetaType>

#include <atomic>
#include <cstdint>
#include <memory>
#include <variant>

namespace tesmir {

// One prepared record on its way to the session writer.
using SessionRecorderEngineData = std::variant<bapi::lumivexio::v1::DeviceT, bapi::lumivexio::v1::ImuBeaconT,
    bapi::lumivexio::v1::CameraFrameT, bapi::lumivexio::v1::UwbTagMetaT, bapi::lumivexio::v1::UwbTagMeasureT,
    bapi::lumivexio::v1::DebugReportT>;

// Holds one place of a camera's backlog while the frame it travels with is alive in the writer
// (queued, encoding or being written); the place frees when the last copy goes.
class QueuedFrameTicket {
public:
    explicit QueuedFrameTicket(std::shared_ptr<std::atomic<std::uint32_t>> backlog)
        : _backlog(std::move(backlog))
    {
        ++*_backlog;
    }
    ~QueuedFrameTicket() { --*_backlog; }
    QueuedFrameTicket(const QueuedFrameTicket&) = delete;
    QueuedFrameTicket& operator=(const QueuedFrameTicket&) = delete;

private:
    std::shared_ptr<std::atomic<std::uint32_t>> _backlog;
};

// One camera frame for the session writer with the choices that govern its encoding, sampled
// when the engine received it.
struct SessionRecordEngineWriteFrameRequest {
    std::uint32_t deviceUid = 0;
    lumivex::net::SharedFrame frame;
    bool recordLowFps = false;
    bool recordAllJpeg = false;
    std::int32_t jpegCompression = 90;
    bool syncWithTimecode = false;
    // The timecode when `syncWithTimecode`, else the application's steady clock: every record of
    // a file is stamped on one clock.
    std::uint64_t hostMs = 0;
    std::shared_ptr<QueuedFrameTicket> ticket;
};

} // namespace tesmir

Q_DECLARE_METATYPE(tesmir::SessionRecorderEngineData)
Q_DECLARE_METATYPE(tesmir::SessionRecordEngineWriteFrameRequest)
