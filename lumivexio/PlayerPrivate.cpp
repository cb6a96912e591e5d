#include "lumivexio/PlayerPrivate.h"

#include "lumivexio/MetaVersion.h"
#include "lumivexio/Patch.h"
#include "lumivexio/RecordEntryCompletion.h"
#include "lumivexio/RecordEntryFiltering.h"

#include <gsl/util>

#include <stdexcept>

namespace lumivexio {

using std::chrono::milliseconds;

void PlayerPrivate::reset()
{
    file.close();
    meta = v1::RecordMetaT();
    index.clear();
    devices.clear();
    buffer.clear();
}

void PlayerPrivate::open(std::string_view path)
{
    reset();
    try {
        // The index and the devices are read with both checks, whatever the flags say.
        file.setVerifyCrc(true);
        file.setVerifyFlatbuffers(true);
        file.open(path, OpenMode::Read);
        requireOpen();
        file.read(file.readMetaOffset(), meta);
        // A 1.0 record whose device block is unreadable plays without devices.
        details::patchMeta(file, meta);
        index.build(meta);
        // The index owns what is read; duplicates of a millisecond are never read.
        meta.timestamp_entries.clear();
        devices = readDevices();
        file.setVerifyCrc(verifyCrc);
        file.setVerifyFlatbuffers(verifyFlatbuffers);
    } catch (const std::exception&) {
        reset();
        throw;
    }
}

void PlayerPrivate::requireOpen() const
{
    if (!file.isOpen())
        throw std::runtime_error("File is closed");
}

std::vector<v1::DeviceT> PlayerPrivate::readDevices()
{
    auto read = readAll<v1::DeviceT>(meta.devices);
    for (auto& device : read)
        details::patchDevice(device);
    return read;
}

template <class Record, class References>
std::vector<Record> PlayerPrivate::readReferenced(const References& references)
{
    std::vector<Record> records(references.size());
    for (std::size_t i = 0; i < references.size(); ++i)
        file.read(references[i].get().offset, records[i]);
    return records;
}

void PlayerPrivate::readCameraFrames(const v1::RecordTimestampEntryT& entry, const PlayerRecordEntryFilter& filter,
    std::vector<v1::CameraFrameT>& frames)
{
    for (const auto& reference : details::filterEntries(entry.camera_frames, filter)) {
        const v1::CameraFrame* table = nullptr;
        file.read(reference.get().offset, table, buffer);
        frames.push_back(cameraFrameProvider ? cameraFrameProvider(table) : v1::CameraFrameT());
        details::fastUnPackTo(table, &frames.back());
        details::patchCameraFrameUid(frames.back(), 0);
    }
    for (const auto& reference : details::filterEntries(entry.device_frames, filter)) {
        const v1::DeviceFrame* table = nullptr;
        file.read(reference.get().offset, table, buffer);
        v1::DeviceFrameT deviceFrame;
        details::fastUnPackTo(table, &deviceFrame, nullptr, cameraFrameProvider);
        details::patchDeviceFrameUid(deviceFrame);
        for (auto& frame : deviceFrame.frames)
            if (frame)
                frames.push_back(std::move(*frame));
    }
    details::patchFrame(gsl::span<v1::CameraFrameT>(frames), devices);
}

PlayerRecordEntry PlayerPrivate::readRecordEntry(const PlayerRecordEntryFilter& filter)
{
    requireOpen();
    const v1::RecordTimestampEntryT* indexed = index.current();
    if (!indexed)
        return {};
    PlayerRecordEntry entry;
    readCameraFrames(*indexed, filter, entry.cameraFrames);
    using details::filterEntries;
    entry.depthMaps = readReferenced<v1::DepthMapFrameT>(filterEntries(indexed->depth_map_frames, filter));
    entry.imuBeacons = readReferenced<v1::ImuBeaconT>(filterEntries(indexed->imu_beacons, filter));
    entry.annotatedTrackers =
        readReferenced<v1::AnnotatedTrackerMeasureT>(filterEntries(indexed->annotated_trackers, filter));
    details::patchAnnotatedTrackerMeasures(entry.annotatedTrackers);
    entry.cameraFrameMasks = readReferenced<v1::CameraFrameMaskT>(filterEntries(indexed->camera_frame_masks, filter));
    entry.annotatedTrackerSegmentations = readReferenced<v1::AnnotatedTrackerSegmentationT>(
        filterEntries(indexed->annotated_tracker_segmentations, filter));
    details::patchAnnotatedTrackerSegmentations(entry.annotatedTrackerSegmentations);
    entry.uwbTagMeasures = readReferenced<v1::UwbTagMeasureT>(filterEntries(indexed->uwb_tag_measures, filter));
    entry.uwbAnchorMeasures =
        readReferenced<v1::UwbAnchorMeasureT>(filterEntries(indexed->uwb_anchor_measures, filter));
    entry.debugReports = readReferenced<v1::DebugReportT>(filterEntries(indexed->debug_reports, filter));
    entry.timestamp = indexed->timestamp;
    entry.position = index.position().count();
    return entry;
}

PlayerRecordEntry PlayerPrivate::readCompleteRecordEntry(milliseconds maxSpan, const PlayerRecordEntryFilter& filter)
{
    PlayerRecordEntry entry = readRecordEntry(filter);
    // Back where it started on every exit, a failed read or provider included.
    const auto restore = gsl::finally([this, mark = index.mark()] { index.restore(mark); });
    auto missing = details::getFilterToCompleteRecordEntry(entry, devices, filter);
    milliseconds elapsed(0);
    while (!details::isRecordEntryComplete(entry, devices, missing)) {
        const milliseconds period = index.forwardPeriod();
        // Also ends at the last entry, whose period is 0.
        if (period > maxSpan - elapsed || period == milliseconds(0))
            break;
        elapsed += period;
        index.goToNext();
        details::updateNotCompleteEntry(readRecordEntry(missing), entry, devices, filter);
        missing = details::getFilterToCompleteRecordEntry(entry, devices, missing);
    }
    return entry;
}

} // namespace lumivexio
