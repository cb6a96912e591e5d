#pragma once

#include "lumivexio/PlayerRecordEntry.h"
#include "lumivexio/PlayerRecordEntryFilter.h"

#include <gsl/span>

// Complete reads: an entry is complete when, for every device, it holds a frame of every
// camera the filter asks of that device. A frame belongs to the device and camera of its uid;
// one without uid to device 0 and the camera of its deprecated id. Uids compare in 32 bits.
namespace lumivexio::details {

bool isRecordEntryComplete(const PlayerRecordEntry& entry, gsl::span<const v1::DeviceT> devices,
    const PlayerRecordEntryFilter& filter);
// A filter that lets through only the camera frames `entry` still lacks, nothing else.
PlayerRecordEntryFilter getFilterToCompleteRecordEntry(const PlayerRecordEntry& entry,
    gsl::span<const v1::DeviceT> devices, const PlayerRecordEntryFilter& filter);
// Moves into `entry` the first frame of each camera it lacks that `following` holds.
void updateNotCompleteEntry(PlayerRecordEntry following, PlayerRecordEntry& entry,
    gsl::span<const v1::DeviceT> devices, const PlayerRecordEntryFilter& filter);

} // namespace lumivexio::details
