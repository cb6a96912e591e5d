#pragma once

#include "lumivexio/Schema.h"

#include <cstdint>
#include <string>

namespace lumivex::test {

namespace v1 = bapi::lumivexio::v1;

// A record written through the recorder: entries every `intervalMs` from 0 to `durationMs`,
// each with one frame per camera of device 1, an IMU beacon, a UWB tag measure and two debug
// reports ("eliko-report" and "other"); device 1, a UWB tag, system and anchor meta.
struct GeneratedRecord {
    static constexpr std::uint64_t START_MS = 1'000'000;
    static constexpr std::uint32_t DEVICE_UID = 1;

    int durationMs = 100;
    int intervalMs = 10;
    std::uint32_t cameras = 2;
    std::uint32_t frameBytes = 16;
    // The last camera records only every this many entries.
    int lastCameraEvery = 1;
    std::string serial = "rig";

    void write(const std::string& path) const;
    int entryCount() const { return durationMs / intervalMs + 1; }

    // What the entry `index` holds.
    v1::CameraFrameT frame(int index, std::uint32_t camera) const;
    static v1::ImuBeaconT beacon(int index);
    static v1::UwbTagMeasureT tagMeasure(int index);
    std::uint64_t timestampOf(int index) const { return START_MS + std::uint64_t(index) * std::uint64_t(intervalMs); }
};

} // namespace lumivex::test
