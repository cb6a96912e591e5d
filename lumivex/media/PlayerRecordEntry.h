#pragma once

#include "lumivexio/Schema.h"

#include <QMetaType>

#include <cstdint>
#include <memory>
#include <vector>

namespace lumivex {

// One replayed entry: camera frames, IMU beacons and UWB tag measures of one recorded
// timestamp. Shared across threads and never changed after it is emitted.
struct PlayerRecordEntry {
    std::uint64_t timestamp = 0;
    std::uint64_t relativeTimestamp = 0;
    std::vector<std::shared_ptr<bapi::lumivexio::v1::CameraFrameT>> cameraFrames;
    std::vector<std::shared_ptr<bapi::lumivexio::v1::ImuBeaconT>> imuBeacons;
    std::vector<bapi::lumivexio::v1::UwbTagMeasureT> uwbTagMeasures;
};

using PlayerRecordEntryPtr = std::shared_ptr<const PlayerRecordEntry>;
using DevicePtrs = std::vector<std::shared_ptr<bapi::lumivexio::v1::DeviceT>>;
using UwbTagMetas = std::vector<bapi::lumivexio::v1::UwbTagMetaT>;

// Makes the payloads known to Qt so they can be queued between threads; idempotent.
void registerPlayerMetaTypes();

} // namespace lumivex

Q_DECLARE_METATYPE(lumivex::PlayerRecordEntryPtr)
Q_DECLARE_METATYPE(lumivex::DevicePtrs)
Q_DECLARE_METATYPE(lumivex::UwbTagMetas)
