#pragma once

#include "engines/recording/SessionRecorderEngine.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivexio/Player.h"
#include "model/show/Show.h"

#include <QString>

#include <algorithm>

#include <cstdint>
#include <vector>

namespace tesmir::test {

// A configured 8x8 frame of one camera; pixels of `depth` bits (8, 16 or 32) filled with `fill`.
inline std::shared_ptr<lumivex::net::RecycledFrame> makeFrame(std::uint32_t deviceUid, std::uint32_t cameraUid,
    std::uint32_t frameUid, lumivex::net::fbs::Format format = lumivex::net::fbs::Format::Mono,
    std::uint8_t depth = 8, std::uint8_t fill = 7)
{
    constexpr std::uint32_t side = 8;
    auto frame = std::make_shared<lumivex::net::RecycledFrame>(side * side * ((depth + 7u) / 8u));
    std::fill(frame->buffer(), frame->buffer() + frame->length(), fill);
    frame->deviceUid = deviceUid;
    frame->cameraUid = cameraUid;
    frame->frameUid = frameUid;
    frame->timestamp = 1000 + frameUid;
    frame->deviceTimestamp = 2000 + frameUid;
    frame->hostTimestamp = 3000 + frameUid;
    frame->hasConfiguration = true;
    frame->width = frame->height = side;
    frame->type = static_cast<std::uint8_t>(lumivex::net::fbs::Type::Visible);
    frame->format = static_cast<std::uint8_t>(format);
    frame->pixelDepth = depth;
    return frame;
}

// Gives the engine the show and each of its inputs, as the root engine does.
inline void connectToShow(SessionRecorderEngine& engine, Show& show)
{
    engine.setShow(&show);
    engine.setDevices(show.lumivexDeviceList());
    engine.setImuBeacons(show.imuBeaconList());
    engine.setRecorder(show.sessionRecorderObject());
    engine.setTimecode(show.timecodeObject());
    engine.setUwb(show.uwbObject());
}

// Every timestamp entry of a finished record, in order.
inline std::vector<lumivexio::PlayerRecordEntry> readEntries(const QString& path)
{
    lumivexio::Player player(path.toStdString());
    std::vector<lumivexio::PlayerRecordEntry> entries;
    player.setPosition(std::chrono::milliseconds(0));
    do
        entries.push_back(player.readRecordEntry());
    while (player.goToNext());
    if (entries.size() == 1 && entries.front().timestamp == 0 && entries.front().cameraFrames.empty())
        entries.clear();
    return entries;
}

// The camera frames of a record, in entry order.
inline std::vector<bapi::lumivexio::v1::CameraFrameT> readFrames(const QString& path)
{
    std::vector<bapi::lumivexio::v1::CameraFrameT> frames;
    for (auto& entry : readEntries(path))
        for (auto& frame : entry.cameraFrames)
            frames.push_back(std::move(frame));
    return frames;
}

} // namespace tesmir::test
