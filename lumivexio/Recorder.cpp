/*
 * Passes the calls of a recording session on to a RecorderPrivate, which owns the open file and
 * the index in memory. Writes append a block and index it, some kinds only after a validity check;
 * getters, setters and erasures work on the index and leave the blocks alone. What they change
 * reaches the file when an index is written, at a checkpoint or on finishing. Erasures of timed
 * data combine a list, one timestamp or all, and a predicate on the references. Destruction and
 * move assignment finish an open file first.
 */
#include "lumivexio/Recorder.h"

#include "lumivexio/ObjectValidity.h"
#include "lumivexio/RecordFile.h"
#include "lumivexio/RecorderPrivate.h"
#include "lumivexio/Rfc3339.h"

#include <stdexcept>

namespace lumivexio {
namespace {

using details::TimestampList;
using details::TimestampReference;

// Kinds the recorder refuses to write when they are not valid.
template <class Record>
void writeValid(RecorderPrivate& recorder, const Record& record, const char* kind)
{
    // The check comes first, so a refused record leaves neither a block in the file nor a
    // reference in the index. `kind` ends the message, as in "Fail to write invalid UwbTagMeta".
    if (!details::isObjectValid(record))
        throw std::runtime_error(std::string("Fail to write invalid ") + kind);
    recorder.write(record);
}

// Accepts each reference, which turns a filtered removal into one of the whole list or the whole
// timestamp.
bool any(const TimestampReference&) { return true; }

auto withUid(std::uint32_t uid)
{
    // Captured by value because the predicate outlives this call, and with it the parameter.
    return [uid](const TimestampReference& reference) { return reference.uid == uid; };
}

// Masks and segmentations carry a device and a camera.
auto withCamera(std::uint32_t deviceUid, std::uint32_t cameraUid)
{
    // Both uids have to match, since the camera uid alone doesn't settle the device: asked for
    // device 1 and camera 2, it passes over a reference with device 2 and camera 2.
    return [deviceUid, cameraUid](const TimestampReference& reference) {
        return reference.deviceUid == deviceUid && reference.cameraUid == cameraUid;
    };
}

auto withDevice(std::uint32_t deviceUid)
{
    return [deviceUid](const TimestampReference& reference) { return reference.deviceUid == deviceUid; };
}

} // namespace

Recorder::Recorder(std::string_view const& path, bool append) : _d(std::make_unique<RecorderPrivate>())
{
    if (!path.empty())
        open(path, append);
}

Recorder::~Recorder()
{
    // Null after this recorder was moved from, when the file belongs to another one.
    if (_d)
        _d->finishQuietly();
}

// Leaves `other` without a RecorderPrivate: it may be destroyed or assigned to, but members that
// use `_d` unchecked must not be called on it.
Recorder::Recorder(Recorder&& other) noexcept = default;

Recorder& Recorder::operator=(Recorder&& other) noexcept
{
    // Without this test, assigning a recorder to itself would append one more index and trailer to
    // its open file.
    if (this != &other) {
        // The old file has to be finished while its index is still at hand; replacing `_d` drops
        // both. A failure goes to standard error, because this operator is noexcept and cannot
        // pass it on.
        if (_d)
            _d->finishQuietly();
        _d = std::move(other._d);
    }
    return *this;
}

void Recorder::open(std::string_view const& path, bool append) { _d->open(path, append); }
void Recorder::close() { _d->close(); }
// `file` is not null even when closed: `RecorderPrivate::reset` puts a new, unopened RecordFile in
// its place.
bool Recorder::isOpen() const { return _d->file->isOpen(); }
std::uint64_t Recorder::size() const { return _d->file->size(); }
bool Recorder::exists(std::string_view const& path) { return isValidRecordFile(path); }
// `setContinuedVersion` stamps these two numbers into the index of a record that is appended to,
// whatever version it had before.
std::int32_t Recorder::versionMajor() { return 1; }
std::int32_t Recorder::versionMinor() { return 5; }

void Recorder::write(v1::DeviceT const& device) { _d->write(device); }
void Recorder::write(v1::AnnotatedTrackerMetaT const& meta) { _d->write(meta); }
void Recorder::write(v1::ActionAreaT const& area) { _d->write(area); }

void Recorder::write(v1::UwbTagMetaT const& meta) { writeValid(*_d, meta, "UwbTagMeta"); }

void Recorder::write(v1::UwbSystemMetaT const& meta) { writeValid(*_d, meta, "UwbSystemMeta"); }

void Recorder::write(v1::UwbAnchorMetaT const& meta) { writeValid(*_d, meta, "UwbAnchorMeta"); }

void Recorder::write(v1::ImuBeaconT const& beacon) { _d->write(beacon); }
void Recorder::write(v1::AnnotatedTrackerMeasureT const& measure) { _d->write(measure); }

void Recorder::write(v1::AnnotatedTrackerSegmentationT const& segmentation)
{
    writeValid(*_d, segmentation, "AnnotatedTrackerSegmentation");
}

void Recorder::write(v1::UwbTagMeasureT const& measure) { writeValid(*_d, measure, "UwbTagMeasure"); }

void Recorder::write(v1::UwbAnchorMeasureT const& measure) { writeValid(*_d, measure, "UwbAnchorMeasure"); }

void Recorder::write(v1::CameraFrameMaskT const& mask) { writeValid(*_d, mask, "CameraFrameMask"); }

void Recorder::write(v1::DebugReportT const& report) { writeValid(*_d, report, "DebugReport"); }

void Recorder::write(v1::DepthMapFrameT const& frame) { _d->write(frame); }
void Recorder::write(v1::CameraFrameT const& frame) { _d->write(frame); }
void Recorder::write(v1::CameraFrameT const& frame, CameraFrameSamples const& samples) { _d->write(frame, samples); }
void Recorder::write(v1::DeviceFrameT const& frame) { _d->write(frame); }

void Recorder::writeDeprecated(v1::DeviceFrameT const& frame) { _d->writeDeprecated(frame); }
void Recorder::writeDeprecated(v1::DeviceT const& device) { _d->writeDeprecated(device); }

Milliseconds Recorder::startTimestamp() const { return Milliseconds(_d->index.meta().start_timestamp); }
Milliseconds Recorder::endTimestamp() const { return Milliseconds(_d->index.meta().end_timestamp); }

Milliseconds Recorder::duration() const
{
    // A loaded index may say anything.
    const auto start = startTimestamp();
    const auto end = endTimestamp();
    // With start 500 and end 200 this gives 0, not -300.
    return end > start ? end - start : Milliseconds(0);
}

std::optional<Milliseconds> Recorder::implicitStartTimestamp() const
{
    const auto start = _d->index.implicitStartTimestamp();
    return start ? std::optional<Milliseconds>(*start) : std::nullopt;
}

std::optional<Milliseconds> Recorder::implicitEndTimestamp() const
{
    const auto end = _d->index.implicitEndTimestamp();
    return end ? std::optional<Milliseconds>(*end) : std::nullopt;
}

void Recorder::overrideStartTimestamp(Milliseconds timestamp) { _d->index.overrideStartTimestamp(timestamp.count()); }
void Recorder::overrideEndTimestamp(Milliseconds timestamp) { _d->index.overrideEndTimestamp(timestamp.count()); }

Uuid Recorder::uuid() const
{
    const auto& bytes = _d->index.meta().uuid;
    // `open` replaces bytes that form no valid UUID with a generated one, so the fallback matters
    // mainly while the recorder is closed.
    return isVectorValidUuid(bytes) ? createUuidFromVector(bytes) : emptyUuid();
}

void Recorder::setUuid(Uuid const& uuid)
{
    // Refused while closed because `open` starts from a fresh index and would drop the value
    // without a word.
    if (!isOpen())
        throw std::runtime_error("Fail to set uuid because the file is closed");
    _d->index.meta().uuid = uuidToVector(uuid);
}

bool Recorder::syncWithTimecode() const
{
    // A closed recorder holds an empty index, whose default would pass for the setting of a
    // record.
    if (!isOpen())
        throw std::runtime_error("Fail to get sync with timecode because the file is closed");
    return _d->index.meta().sync_with_timecode;
}

void Recorder::setSyncWithTimecode(bool sync)
{
    if (!isOpen())
        throw std::runtime_error("Fail to set sync with timecode because the file is closed");
    _d->index.meta().sync_with_timecode = sync;
}

void Recorder::forceCreatedAtDate(std::string_view const& date)
{
    if (!details::isValidRfc3339(date))
        throw std::runtime_error("invalid ISO 8601 date");
    auto& meta = _d->index.meta();
    if (!meta.meta_timestamp)
        meta.meta_timestamp = std::make_unique<v1::RecordMetaTimestampT>();
    // `updateMetaTimestamp` fills `created_at` only when it is empty, so the forced date outlives
    // each later finish.
    meta.meta_timestamp->created_at = std::string(date);
    // Changes carry no dates.
    _d->wholeIndexDue = true;
}

// The flag steers both frame kinds from the next write on: set, device frames are split into their
// camera frames; cleared, camera frames are each wrapped in a device frame. Reopening keeps it.
bool Recorder::writeFrameAsCameraFrame() const { return _d->writeFrameAsCameraFrame; }
void Recorder::setWriteFrameAsCameraFrame(bool cameraFrame) { _d->writeFrameAsCameraFrame = cameraFrame; }

void Recorder::checkpoint() { _d->checkpoint(); }
Milliseconds Recorder::checkpointInterval() const { return _d->checkpointInterval; }
void Recorder::setCheckpointInterval(Milliseconds interval) { _d->checkpointInterval = interval; }
// Counts whole indexes and change blocks alike, but not the index that `close` writes. `open` sets
// it to 0, yet a recovered file starts at 1, as recovery ends in a checkpoint.
std::uint64_t Recorder::checkpointCount() const { return _d->checkpointCount; }

// Devices and the other descriptions sit in vectors of the index meta rather than under
// timestamps, so these erasures edit the vectors directly and need no predicate.
bool Recorder::eraseDevices() { return details::eraseEntries(_d->index.meta().devices); }
bool Recorder::eraseDeviceWithUid(std::uint32_t const& uid)
{
    return details::eraseEntriesWithUid(_d->index.meta().devices, uid);
}
bool Recorder::eraseAnnotatedTrackerMetas() { return details::eraseEntries(_d->index.meta().tracker_metas); }
bool Recorder::eraseAnnotatedTrackerMetaWithUid(std::uint32_t const& uid)
{
    return details::eraseEntriesWithUid(_d->index.meta().tracker_metas, uid);
}
bool Recorder::eraseActionAreas() { return details::eraseEntries(_d->index.meta().action_areas); }
bool Recorder::eraseActionAreaWithUid(std::uint32_t const& uid)
{
    return details::eraseEntriesWithUid(_d->index.meta().action_areas, uid);
}
bool Recorder::eraseUwbTagMetas() { return details::eraseEntries(_d->index.meta().uwb_tag_metas); }
bool Recorder::eraseUwbTagMeta(std::uint32_t const& uid)
{
    return details::eraseEntriesWithUid(_d->index.meta().uwb_tag_metas, uid);
}
bool Recorder::eraseUwbSystemMetas() { return details::eraseEntries(_d->index.meta().uwb_system_metas); }
bool Recorder::eraseUwbSystemMetaWithUid(std::uint32_t const& uid)
{
    return details::eraseEntriesWithUid(_d->index.meta().uwb_system_metas, uid);
}
bool Recorder::eraseUwbAnchorMetas() { return details::eraseEntries(_d->index.meta().uwb_anchor_metas); }
bool Recorder::eraseUwbAnchorMeta(std::uint32_t const& uid)
{
    return details::eraseEntriesWithUid(_d->index.meta().uwb_anchor_metas, uid);
}

// The final `true` asks the index to drop timestamp entries that end up empty; the masks at the
// end pass `false` and keep theirs. `removeEverywhere` covers the whole record, `removeAt` a
// single millisecond.
bool Recorder::eraseImuBeacons() { return _d->index.removeEverywhere(TimestampList::ImuBeacons, any, true); }
bool Recorder::eraseImuBeaconsWithTimestamp(Milliseconds const& timestamp)
{
    return _d->index.removeAt(timestamp.count(), TimestampList::ImuBeacons, any, true);
}
bool Recorder::eraseImuBeaconWithTimestampAndUid(Milliseconds const& timestamp, std::uint32_t const& uid)
{
    return _d->index.removeAt(timestamp.count(), TimestampList::ImuBeacons, withUid(uid), true);
}

bool Recorder::eraseAnnotatedTrackers()
{
    return _d->index.removeEverywhere(TimestampList::AnnotatedTrackers, any, true);
}
bool Recorder::eraseAnnotatedTrackersWithTimestamp(Milliseconds const& timestamp)
{
    return _d->index.removeAt(timestamp.count(), TimestampList::AnnotatedTrackers, any, true);
}
bool Recorder::eraseAnnotatedTrackerWithTimestampAndUid(Milliseconds const& timestamp, std::uint32_t const& uid)
{
    return _d->index.removeAt(timestamp.count(), TimestampList::AnnotatedTrackers, withUid(uid), true);
}
bool Recorder::eraseAnnotatedTrackerWithUid(std::uint32_t const& uid)
{
    return _d->index.removeEverywhere(TimestampList::AnnotatedTrackers, withUid(uid), true);
}

bool Recorder::eraseAnnotatedTrackerSegmentations()
{
    return _d->index.removeEverywhere(TimestampList::AnnotatedTrackerSegmentations, any, true);
}
bool Recorder::eraseAnnotatedTrackerSegmentationsWithTimestamp(Milliseconds const& timestamp)
{
    return _d->index.removeAt(timestamp.count(), TimestampList::AnnotatedTrackerSegmentations, any, true);
}
// Tracker, device and camera have to match together. If tracker 7 is segmented at this time by
// cameras 2 and 3 of device 1, a call with 7, 1 and 2 leaves the reference of camera 3.
bool Recorder::eraseAnnotatedTrackerSegmentationWithTimestampWithTrackerUidWithCameraUid(Milliseconds const& timestamp,
    std::uint32_t const& trackerUid, std::uint32_t const& deviceUid, std::uint32_t const& cameraUid)
{
    const auto camera = withCamera(deviceUid, cameraUid);
    return _d->index.removeAt(timestamp.count(), TimestampList::AnnotatedTrackerSegmentations,
        [&](const TimestampReference& r) { return r.uid == trackerUid && camera(r); }, true);
}
bool Recorder::eraseAnnotatedTrackerSegmentationWithCameraUid(
    std::uint32_t const& deviceUid, std::uint32_t const& cameraUid)
{
    return _d->index.removeEverywhere(
        TimestampList::AnnotatedTrackerSegmentations, withCamera(deviceUid, cameraUid), true);
}
bool Recorder::eraseAnnotatedTrackerSegmentationWithDeviceUid(std::uint32_t const& deviceUid)
{
    return _d->index.removeEverywhere(TimestampList::AnnotatedTrackerSegmentations, withDevice(deviceUid), true);
}
bool Recorder::eraseAnnotatedTrackerSegmentationWithTrackerUid(std::uint32_t const& trackerUid)
{
    // The tracker sits in the `uid` of a segmentation reference, next to the device and camera
    // uids, so the plain uid predicate fits.
    return _d->index.removeEverywhere(TimestampList::AnnotatedTrackerSegmentations, withUid(trackerUid), true);
}

bool Recorder::eraseUwbTagMeasures() { return _d->index.removeEverywhere(TimestampList::UwbTagMeasures, any, true); }
bool Recorder::eraseUwbTagMeasureWithTimestamp(Milliseconds const& timestamp)
{
    return _d->index.removeAt(timestamp.count(), TimestampList::UwbTagMeasures, any, true);
}
bool Recorder::eraseUwbTagMeasureWithTimestampAndUid(Milliseconds const& timestamp, std::uint32_t const& uid)
{
    return _d->index.removeAt(timestamp.count(), TimestampList::UwbTagMeasures, withUid(uid), true);
}
bool Recorder::eraseUwbTagMeasureWithUid(std::uint32_t const& uid)
{
    return _d->index.removeEverywhere(TimestampList::UwbTagMeasures, withUid(uid), true);
}

bool Recorder::eraseUwbAnchorMeasures()
{
    return _d->index.removeEverywhere(TimestampList::UwbAnchorMeasures, any, true);
}
bool Recorder::eraseUwbAnchorMeasureWithTimestamp(Milliseconds const& timestamp)
{
    return _d->index.removeAt(timestamp.count(), TimestampList::UwbAnchorMeasures, any, true);
}
bool Recorder::eraseUwbAnchorMeasureWithTimestampAndUid(Milliseconds const& timestamp, std::uint32_t const& uid)
{
    return _d->index.removeAt(timestamp.count(), TimestampList::UwbAnchorMeasures, withUid(uid), true);
}
bool Recorder::eraseUwbAnchorMeasureWithUid(std::uint32_t const& uid)
{
    return _d->index.removeEverywhere(TimestampList::UwbAnchorMeasures, withUid(uid), true);
}

bool Recorder::eraseDebugReports() { return _d->index.removeEverywhere(TimestampList::DebugReports, any, true); }
bool Recorder::eraseDebugReportWithTimestamp(Milliseconds const& timestamp)
{
    return _d->index.removeAt(timestamp.count(), TimestampList::DebugReports, any, true);
}

bool Recorder::eraseCameraFrameMasks()
{
    // With `false`, a millisecond stays in the index even when a mask was all it held.
    return _d->index.removeEverywhere(TimestampList::CameraFrameMasks, any, false);
}
bool Recorder::eraseCameraFrameMaskWithTimestampAndUid(
    Milliseconds const& timestamp, std::uint32_t const& deviceUid, std::uint32_t const& cameraUid)
{
    return _d->index.removeAt(timestamp.count(), TimestampList::CameraFrameMasks, withCamera(deviceUid, cameraUid), false);
}
bool Recorder::eraseCameraFrameMasksWithUid(std::uint32_t const& deviceUid, std::uint32_t const& cameraUid)
{
    return _d->index.removeEverywhere(TimestampList::CameraFrameMasks, withCamera(deviceUid, cameraUid), false);
}
bool Recorder::eraseCameraFrameMasksWithDeviceUid(std::uint32_t const& deviceUid)
{
    return _d->index.removeEverywhere(TimestampList::CameraFrameMasks, withDevice(deviceUid), false);
}

} // namespace lumivexio
