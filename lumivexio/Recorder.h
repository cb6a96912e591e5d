#pragma once

#include "lumivexio/CameraFrameSamples.h"
#include "lumivexio/Milliseconds.h"
#include "lumivexio/Schema.h"
#include "lumivexio/Uuid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace lumivexio {

class RecorderPrivate;

// Writes record files: every write appends one block and indexes it in memory; `close` appends
// the index and the trailer. Checkpoints (every `checkpointInterval`) append what changed in the
// index since the last one, and `checkpoint` the whole index, so a killed writer loses at most
// what followed the last one, and append mode recovers even that from a file that was never
// finished. Errors are exceptions whose text is for the operator. One thread at a time; no Qt,
// no threads.
class Recorder {
public:
    // Closed when `path` is empty, else opened as `open` does.
    Recorder(std::string_view const& path, bool append);
    // Finishes an open file; a failure is printed to the standard error stream.
    ~Recorder();
    Recorder(Recorder&& other) noexcept;
    Recorder& operator=(Recorder&& other) noexcept;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Finishes the open file, then starts a new record at `path`, or with `append` continues the
    // record there. A file there that is no finished record is recovered, never emptied: the
    // index of its last checkpoint and every complete block after it.
    void open(std::string_view const& path, bool append);
    // Appends the index and the trailer; the recorder stays open with its index on failure.
    void close();
    bool isOpen() const;
    std::uint64_t size() const;
    // Whether the path holds a finished record.
    static bool exists(std::string_view const& path);
    // The index version that append mode writes: 1.5.
    static std::int32_t versionMajor();
    static std::int32_t versionMinor();

    void write(v1::DeviceT const& device);
    void write(v1::AnnotatedTrackerMetaT const& meta);
    void write(v1::ActionAreaT const& area);
    void write(v1::UwbTagMetaT const& meta);
    void write(v1::UwbSystemMetaT const& meta);
    void write(v1::UwbAnchorMetaT const& meta);
    void write(v1::ImuBeaconT const& beacon);
    void write(v1::AnnotatedTrackerMeasureT const& measure);
    void write(v1::AnnotatedTrackerSegmentationT const& segmentation);
    void write(v1::UwbTagMeasureT const& measure);
    void write(v1::UwbAnchorMeasureT const& measure);
    void write(v1::CameraFrameMaskT const& mask);
    void write(v1::DebugReportT const& report);
    void write(v1::DepthMapFrameT const& frame);
    void write(v1::CameraFrameT const& frame);
    // The same with the samples held apart, standing in for the frame's vector of their width:
    // the file gets the same bytes, the samples are never copied.
    void write(v1::CameraFrameT const& frame, CameraFrameSamples const& samples);
    void write(v1::DeviceFrameT const& frame);
    // The index forms of the oldest records.
    void writeDeprecated(v1::DeviceFrameT const& frame);
    void writeDeprecated(v1::DeviceT const& device);

    Milliseconds startTimestamp() const;
    Milliseconds endTimestamp() const;
    Milliseconds duration() const;
    // The first and last indexed milliseconds.
    std::optional<Milliseconds> implicitStartTimestamp() const;
    std::optional<Milliseconds> implicitEndTimestamp() const;
    // May move the start before the first indexed millisecond, never after it.
    void overrideStartTimestamp(Milliseconds timestamp);
    // May move the end after the last indexed millisecond, never before it.
    void overrideEndTimestamp(Milliseconds timestamp);

    Uuid uuid() const;
    void setUuid(Uuid const& uuid);
    bool syncWithTimecode() const;
    void setSyncWithTimecode(bool sync);
    // An RFC 3339 text, kept as given.
    void forceCreatedAtDate(std::string_view const& date);
    // Camera frames as CameraFrame blocks (default), or wrapped in DeviceFrame blocks.
    bool writeFrameAsCameraFrame() const;
    void setWriteFrameAsCameraFrame(bool cameraFrame);

    // Appends the index and its trailer now and hands the file to the system: from here on the
    // file reads back as a complete record. Nothing while closed.
    void checkpoint();
    // Writes check whether a checkpoint is due: this long after the last one (monotonic clock),
    // once at least as many bytes as the last index block followed it. It appends the entries
    // created or changed since then, as an index block without trailer that only recovery reads;
    // the whole index instead while the file holds none, or after an entry went or the creation
    // date was forced. 0 turns them off.
    Milliseconds checkpointInterval() const;
    void setCheckpointInterval(Milliseconds interval);
    // Checkpoints made since the file was opened.
    std::uint64_t checkpointCount() const;

    // Erasure edits the index only; blocks stay in the file. Each returns whether a reference
    // went. Timed erasures leave no emptied timestamp entry behind, except the mask ones.
    bool eraseDevices();
    bool eraseDeviceWithUid(std::uint32_t const& uid);
    bool eraseAnnotatedTrackerMetas();
    bool eraseAnnotatedTrackerMetaWithUid(std::uint32_t const& uid);
    bool eraseActionAreas();
    bool eraseActionAreaWithUid(std::uint32_t const& uid);
    bool eraseUwbTagMetas();
    bool eraseUwbTagMeta(std::uint32_t const& uid);
    bool eraseUwbSystemMetas();
    bool eraseUwbSystemMetaWithUid(std::uint32_t const& uid);
    bool eraseUwbAnchorMetas();
    bool eraseUwbAnchorMeta(std::uint32_t const& uid);

    bool eraseImuBeacons();
    bool eraseImuBeaconsWithTimestamp(Milliseconds const& timestamp);
    bool eraseImuBeaconWithTimestampAndUid(Milliseconds const& timestamp, std::uint32_t const& uid);

    bool eraseAnnotatedTrackers();
    bool eraseAnnotatedTrackersWithTimestamp(Milliseconds const& timestamp);
    bool eraseAnnotatedTrackerWithTimestampAndUid(Milliseconds const& timestamp, std::uint32_t const& uid);
    bool eraseAnnotatedTrackerWithUid(std::uint32_t const& uid);

    bool eraseAnnotatedTrackerSegmentations();
    bool eraseAnnotatedTrackerSegmentationsWithTimestamp(Milliseconds const& timestamp);
    bool eraseAnnotatedTrackerSegmentationWithTimestampWithTrackerUidWithCameraUid(Milliseconds const& timestamp,
        std::uint32_t const& trackerUid, std::uint32_t const& deviceUid, std::uint32_t const& cameraUid);
    bool eraseAnnotatedTrackerSegmentationWithCameraUid(std::uint32_t const& deviceUid, std::uint32_t const& cameraUid);
    bool eraseAnnotatedTrackerSegmentationWithDeviceUid(std::uint32_t const& deviceUid);
    bool eraseAnnotatedTrackerSegmentationWithTrackerUid(std::uint32_t const& trackerUid);

    bool eraseUwbTagMeasures();
    bool eraseUwbTagMeasureWithTimestamp(Milliseconds const& timestamp);
    bool eraseUwbTagMeasureWithTimestampAndUid(Milliseconds const& timestamp, std::uint32_t const& uid);
    bool eraseUwbTagMeasureWithUid(std::uint32_t const& uid);

    bool eraseUwbAnchorMeasures();
    bool eraseUwbAnchorMeasureWithTimestamp(Milliseconds const& timestamp);
    bool eraseUwbAnchorMeasureWithTimestampAndUid(Milliseconds const& timestamp, std::uint32_t const& uid);
    bool eraseUwbAnchorMeasureWithUid(std::uint32_t const& uid);

    bool eraseDebugReports();
    bool eraseDebugReportWithTimestamp(Milliseconds const& timestamp);

    // Masks: entries they leave empty stay in the index.
    bool eraseCameraFrameMasks();
    bool eraseCameraFrameMaskWithTimestampAndUid(
        Milliseconds const& timestamp, std::uint32_t const& deviceUid, std::uint32_t const& cameraUid);
    bool eraseCameraFrameMasksWithUid(std::uint32_t const& deviceUid, std::uint32_t const& cameraUid);
    bool eraseCameraFrameMasksWithDeviceUid(std::uint32_t const& deviceUid);

private:
    std::unique_ptr<RecorderPrivate> _d;
};

} // namespace lumivexio
