#pragma once

#include "lumivexio/Schema.h"

#include <QMetaType>

#include <cstdint>
#include <memory>
#include <vector>

namespace tvex {

// One replayed entry. Shared across threads and never changed after it is emitted.
struct PlayerRecordEntry {
    std::uint64_t timestamp = 0;
    std::uint64_t relativeTimestamp = 0;
    std::vector<std::shared_ptr<bapi::lumivexio::v1::CameraFrameT>> cameraFrames;
    std::vector<std::shared_ptr<bapi::lumivexio::v1::ImuBeaconT>> imuBeacons;
    std::vector<bapi::lumivexio::v1::UwbTagMeasureT> uwbTagMeasures;
    // Always empty: anchor measures are not replayed.
    std::vector<bapi::lumivexio::v1::UwbAnchorMeasureT> uwbAnchorMeasures;
    std::vector<bapi::lumivexio::v1::DebugReportT> debugReports;
};

using PlayerRecordEntryPtr = std::shared_ptr<const PlayerRecordEntry>;
using DevicePtrs = std::vector<std::shared_ptr<bapi::lumivexio::v1::DeviceT>>;
using UwbTagMetas = std::vector<bapi::lumivexio::v1::UwbTagMetaT>;
using UwbSystemMetas = std::vector<bapi::lumivexio::v1::UwbSystemMetaT>;
using UwbAnchorMetas = std::vector<bapi::lumivexio::v1::UwbAnchorMetaT>;

// Makes the payloads known to Qt so they can be queued between threads; idempotent.
void registerPlayerMetaTypes();

} // namespace tvex

Q_DECLARE_METATYPE(tvex::PlayerRecordEntryPtr)
Q_DECLARE_METATYPE(tvex::DevicePtrs)
Q_DECLARE_METATYPE(tvex::UwbTagMetas)
Q_DECLARE_METATYPE(tvex::UwbSystemMetas)
Q_DECLARE_METATYPE(tvex::UwbAnchorMetas)
