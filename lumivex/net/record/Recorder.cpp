/*
 * Appends blocks to a record file and keeps in _meta the index that says where they lie. A write
 * usually goes through writeIndexed to the file and then to an insert method, which replaces a
 * description by uid or adds a reference to the entry of a timestamp. _index holds raw pointers to
 * the entries owned by _meta.timestamp_entries, so code that removes entries has to rebuild it.
 * Appending first loads the old index, upgrading version 1, and continues from there. Erasing
 * changes _meta alone and reaches the disk when close writes the index.
 */
#include "lumivex/net/record/Recorder.h"

#include "lumivex/net/record/RecordMetaUpgrade.h"

#include <algorithm>
#include <filesystem>

namespace lumivex::net {

namespace details {

// A new kind of reference must be added to this test as well; otherwise an entry holding nothing
// but that kind would count as empty and be erased along with its references.
bool isEmpty(const fbs::RecordTimestampEntryT& entry)
{
    return entry.device_frames.empty() && entry.imu_beacons.empty() && entry.annotated_trackers.empty()
        && entry.detection_bounding_boxes.empty() && entry.depth_maps.empty();
}

} // namespace details

namespace {

// All bits set, standing for "no version-1 device block written". It is put into every fresh
// _meta, because the generated table starts with its own default instead.
constexpr std::uint64_t NO_V1_DEVICE = ~std::uint64_t {0};

// All three parts must agree: frame 1 of camera 1 and frame 1 of camera 2 on device 7 are
// different frames.
bool sameFrameUid(const fbs::FrameUid& a, const fbs::FrameUid& b)
{
    return a.frame_uid() == b.frame_uid() && a.camera_uid() == b.camera_uid() && a.device_uid() == b.device_uid();
}

} // namespace

Recorder::Recorder() { _meta.device_offset_deprecated = NO_V1_DEVICE; }

// A record still open gets its index and trailer here, but the result is dropped; a caller that
// needs to know whether they were written calls close itself.
Recorder::~Recorder() { close(); }

bool Recorder::exists(const std::string& path)
{
    RecordFile file;
    fbs::RecordMetaT meta;
    if (!file.open(path, RecordFile::OpenMode::Read))
        return false;
    // The offset alone does not tell whether the trailer could be read, so the error text is
    // tested before the offset is used.
    const std::uint64_t offset = file.readMetaOffset();
    return file.error().empty() && file.read(offset, meta);
}

bool Recorder::open(const std::string& path, bool append)
{
    // Finishes the record still open, index and trailer included, before its state is discarded.
    if (_file.isOpen())
        close();
    reset();
    _error.clear();
    std::error_code ignored;
    if (append && std::filesystem::exists(path, ignored)) {
        // The check uses its own read-only handle, so a file that is not a record is refused
        // before it is opened for writing.
        if (!exists(path))
            return fail("Fail to append to " + path + ": not a readable record");
        if (!_file.open(path, RecordFile::OpenMode::ReadWrite))
            return fail(_file.error());
        if (!inflateMeta())
            return fail(_file.error());
        return true;
    }
    if (!_file.open(path, RecordFile::OpenMode::Write))
        return fail(_file.error());
    return true;
}

// Closes the file directly rather than through close, so no index is written after a failed open.
// The reason is taken by value because callers pass _file.error(), which must outlive closing the
// file. The reset also drops an index that inflateMeta had loaded only in part.
bool Recorder::fail(std::string reason)
{
    _file.close();
    reset();
    _error = std::move(reason);
    return false;
}

bool Recorder::inflateMeta()
{
    const std::uint64_t offset = _file.readMetaOffset();
    if (!_file.error().empty() || !_file.read(offset, _meta))
        return false;
    // Version-1 frames would no longer play once the index holds anything of the current form.
    if (RecordMetaUpgrade::isV1(_meta)) {
        if (!RecordMetaUpgrade::addDevice(_file, _meta))
            return false;
        RecordMetaUpgrade::addFrames(_meta);
    }
    // Runs after the upgrade so that the entries made by addFrames can be found by timestamp too.
    rebuildIndex();
    RecordFile::Header header;
    // Reads the header of the index block again, this time for its length, which tells where that
    // block ends.
    if (!_file.read(offset, header))
        return false;
    const std::uint64_t size = _file.size();
    const bool metaIsLast = offset + RecordFile::HEADER_SIZE + header.length + RecordFile::TRAILER_SIZE == size;
    // With the index as the last block, writing resumes at its start and new blocks overwrite it;
    // from then on the index lives in _meta until close writes it again. If something else lies
    // between index and trailer, only the trailer is overwritten. The min keeps the subtraction
    // from wrapping when the file is shorter than a trailer.
    return _file.seek(metaIsLast ? offset : size - std::min(size, RecordFile::TRAILER_SIZE));
}

bool Recorder::close()
{
    if (!_file.isOpen()) {
        reset();
        return true;
    }
    // The index has to go first, since the trailer stores the offset this returns; a negative
    // offset skips the trailer.
    const std::int64_t metaOffset = _file.write(_meta);
    bool written = metaOffset >= 0 && _file.writeMetaOffset(metaOffset);
    // Position, error and name are copied while the file is still open. After the trailer, the
    // position is where the record should end.
    const std::uint64_t end = _file.pos();
    std::string reason = _file.error();
    const std::string path = _file.fileName();
    reset();
    _file.close();
    // An appended index shorter than the one it overwrote leaves old bytes behind the trailer,
    // where readers would look for it.
    std::error_code failure;
    // If the record ends at 900 in a file of 1000 bytes, the last 100 are cut. On error file_size
    // returns the largest possible value, which passes the comparison, so the test of failure is
    // what prevents the resize. Both calls report through the same variable.
    if (written && std::filesystem::file_size(path, failure) > end && !failure)
        std::filesystem::resize_file(path, end, failure);
    if (failure) {
        written = false;
        reason = "Fail to truncate " + path + " : " + failure.message();
    }
    _error = written ? std::string() : reason;
    return written;
}

// Forgets the index without touching the file. _index is cleared together with _meta, as its
// pointers refer to entries that _meta owns.
void Recorder::reset()
{
    _index.clear();
    _meta = fbs::RecordMetaT();
    _meta.device_offset_deprecated = NO_V1_DEVICE;
}

// emplace keeps the first entry of a timestamp, so with stored timestamps 100, 100, 130 the index
// finds the first 100 and the second stays reachable only by walking the list. The pointers
// survive growth of the vector, because the entries are held by shared_ptr, but not removal of an
// entry.
void Recorder::rebuildIndex()
{
    _index.clear();
    for (const auto& entry : _meta.timestamp_entries)
        _index.emplace(entry->timestamp, entry.get());
}

Recorder::TimestampEntry* Recorder::entryAt(std::uint64_t timestamp) const
{
    const auto found = _index.find(timestamp);
    return found == _index.end() ? nullptr : found->second;
}

// The callback runs before this returns, which lets the callers capture their arguments by
// reference.
template <class Object, class Index>
bool Recorder::writeIndexed(const Object& object, const Index& index)
{
    const auto offset = _file.write(object);
    if (offset < 0)
        return false;
    index(static_cast<std::uint64_t>(offset));
    return true;
}

bool Recorder::write(const fbs::DeviceT& device)
{
    return writeIndexed(device, [&](std::uint64_t offset) { insertDeviceOffset(device.uid, offset); });
}

bool Recorder::write(const DeviceFrame& frame)
{
    return writeIndexed(frame, [&](std::uint64_t offset) {
        insertFrameOffset(frame.hostTimestamp(), offset, frame.id(), frame.cameraUids());
    });
}

bool Recorder::write(const fbs::ImuBeaconT& beacon)
{
    return writeIndexed(beacon, [&](std::uint64_t offset) { insertImuBeaconOffset(beacon.timestamp, beacon.uid, offset); });
}

bool Recorder::write(const fbs::ActionAreaT& area)
{
    return writeIndexed(area, [&](std::uint64_t offset) { insertActionAreaOffset(area.uid, offset); });
}

bool Recorder::write(const fbs::AnnotatedTrackerMeasureT& measure)
{
    return writeIndexed(measure, [&](std::uint64_t offset) { insertTrackerOffset(measure.timestamp, measure.uid, offset); });
}

bool Recorder::write(const fbs::DetectionBoundingBoxT& box)
{
    return writeIndexed(box, [&](std::uint64_t offset) {
        // A box without a frame is filed under a default FrameUid, so that a later box with the
        // same uid and timestamp, also without a frame, still matches and replaces it.
        const fbs::FrameUid frameUid = box.frame_uid ? *box.frame_uid : fbs::FrameUid();
        insertDetectionBoundingBoxOffset(box.timestamp, frameUid, box.uid, offset);
    });
}

bool Recorder::write(const fbs::AnnotatedTrackerMetaT& meta)
{
    return writeIndexed(meta, [&](std::uint64_t offset) { insertTrackerMetaOffset(meta.uid, offset); });
}

bool Recorder::write(const fbs::DepthMapFrameT& depthMap)
{
    return writeIndexed(depthMap, [&](std::uint64_t offset) {
        const auto* uid = depthMap.uid.get();
        // A depth map without a uid is filed as frame 0 of camera 0.
        insertDepthMapOffset(depthMap.host_timestamp, offset, uid ? uid->frame_uid() : 0, uid ? uid->camera_uid() : 0);
    });
}

bool Recorder::writeDeprecated(const DeviceFrame& frame)
{
    return writeIndexed(frame, [&](std::uint64_t offset) { insertFrameOffsetDeprecated(frame.hostTimestamp(), offset); });
}

bool Recorder::writeDeprecated(const fbs::DeviceT& device)
{
    // There is room for one device: a second call replaces the offset of the first.
    return writeIndexed(device, [&](std::uint64_t offset) { _meta.device_offset_deprecated = offset; });
}

// Must run before the timestamp is filed, because empty lists are how it recognises the first one.
// Timestamps 130, 100, 110 give 130..130, then 100..130, then no change. Erasing does not narrow
// the range, but once both lists are empty the next timestamp starts a new one.
void Recorder::updateStartEndTimestamp(std::uint64_t timestamp)
{
    if (_meta.frames_deprecated.empty() && _meta.timestamp_entries.empty()) {
        _meta.start_timestamp = timestamp;
        _meta.end_timestamp = timestamp;
        return;
    }
    _meta.start_timestamp = std::min(_meta.start_timestamp, timestamp);
    _meta.end_timestamp = std::max(_meta.end_timestamp, timestamp);
}

// New entries go to the end in order of arrival, not of time: writing 130 and then 100 leaves 130
// first. The list and _index are extended together. The returned reference holds until that entry
// is erased. The time range is not updated here; updateRecordTimestampEntry does that.
Recorder::TimestampEntry& Recorder::getOrInsertTimestampEntry(std::uint64_t timestamp)
{
    if (auto* entry = entryAt(timestamp))
        return *entry;
    auto entry = std::make_shared<TimestampEntry>();
    entry->timestamp = timestamp;
    _meta.timestamp_entries.push_back(entry);
    _index.emplace(timestamp, entry.get());
    return *entry;
}

void Recorder::updateRecordTimestampEntry(std::uint64_t timestamp, const EntryChange& change)
{
    // An empty change would otherwise widen the range and leave an entry without references.
    if (!change)
        return;
    updateStartEndTimestamp(timestamp);
    change(getOrInsertTimestampEntry(timestamp));
}

template <class Entry>
bool Recorder::eraseUid(std::vector<std::shared_ptr<Entry>>& entries, std::uint32_t uid)
{
    const auto before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry->uid == uid; }),
        entries.end());
    return entries.size() != before;
}

// Keeps one entry per uid, the latest, and moves it to the end: with 7 and 8 listed, inserting 7
// again gives 8, 7. The earlier block stays in the file, no longer referenced.
template <class Entry>
void Recorder::insertUid(std::vector<std::shared_ptr<Entry>>& entries, std::uint32_t uid, std::uint64_t offset)
{
    eraseUid(entries, uid);
    auto entry = std::make_shared<Entry>();
    entry->uid = uid;
    entry->offset = offset;
    entries.push_back(std::move(entry));
}

void Recorder::insertDeviceOffset(std::uint32_t uid, std::uint64_t offset) { insertUid(_meta.devices, uid, offset); }

void Recorder::insertTrackerMetaOffset(std::uint32_t uid, std::uint64_t offset)
{
    insertUid(_meta.annotated_tracker_metas, uid, offset);
}

void Recorder::insertActionAreaOffset(std::uint32_t uid, std::uint64_t offset)
{
    insertUid(_meta.action_areas, uid, offset);
}

void Recorder::insertImuBeaconOffset(std::uint64_t timestamp, std::uint32_t uid, std::uint64_t offset)
{
    // Replaces an earlier reference with the same uid at this timestamp. The erase has to come
    // first: it may drop the whole entry when that was its last reference, which would invalidate
    // an entry already fetched. The entry is then created anew at the end of the list.
    eraseImuBeacon(timestamp, uid);
    updateRecordTimestampEntry(timestamp, [&](TimestampEntry& entry) {
        auto reference = std::make_shared<fbs::RecordTimestampImuBeaconEntryT>();
        reference->offset = offset;
        reference->uid = uid;
        entry.imu_beacons.push_back(std::move(reference));
    });
}

void Recorder::insertTrackerOffset(std::uint64_t timestamp, std::uint32_t uid, std::uint64_t offset)
{
    eraseAnnotatedTracker(timestamp, uid);
    updateRecordTimestampEntry(timestamp, [&](TimestampEntry& entry) {
        auto reference = std::make_shared<fbs::RecordTimestampAnnotatedTrackerEntryT>();
        reference->offset = offset;
        reference->uid = uid;
        entry.annotated_trackers.push_back(std::move(reference));
    });
}

void Recorder::insertDetectionBoundingBoxOffset(
    std::uint64_t timestamp, const fbs::FrameUid& frameUid, std::uint32_t uid, std::uint64_t offset)
{
    // Here a duplicate needs the same frame as well as the same uid, so boxes numbered alike on
    // two cameras are both kept.
    eraseDetectionBoundingBox(timestamp, frameUid, uid);
    updateRecordTimestampEntry(timestamp, [&](TimestampEntry& entry) {
        auto reference = std::make_shared<fbs::RecordTimestampDetectionBoundingBoxEntryT>();
        reference->offset = offset;
        reference->uid = uid;
        reference->frame_uid = std::make_shared<fbs::FrameUid>(frameUid);
        entry.detection_bounding_boxes.push_back(std::move(reference));
    });
}

// Nothing is replaced: device frames with an equal timestamp collect in one entry, even when their
// ids are equal. Depth maps are handled the same way.
void Recorder::insertFrameOffset(
    std::uint64_t timestamp, std::uint64_t offset, std::uint32_t id, const std::vector<std::uint32_t>& cameraUids)
{
    updateRecordTimestampEntry(timestamp, [&](TimestampEntry& entry) {
        auto reference = std::make_shared<fbs::RecordTimestampDeviceFrameEntryT>();
        reference->offset = offset;
        reference->id = id;
        reference->camera_uids = cameraUids;
        entry.device_frames.push_back(std::move(reference));
    });
}

void Recorder::insertDepthMapOffset(
    std::uint64_t timestamp, std::uint64_t offset, std::uint32_t frameUid, std::uint32_t cameraUid)
{
    updateRecordTimestampEntry(timestamp, [&](TimestampEntry& entry) {
        auto reference = std::make_shared<fbs::RecordTimestampDepthMapEntryT>();
        reference->offset = offset;
        reference->frame_uid = frameUid;
        reference->camera_uid = cameraUid;
        entry.depth_maps.push_back(std::move(reference));
    });
}

// Fills the flat version-1 list, without a timestamp entry; repeated timestamps give repeated
// items.
void Recorder::insertFrameOffsetDeprecated(std::uint64_t timestamp, std::uint64_t offset)
{
    updateStartEndTimestamp(timestamp);
    _meta.frames_deprecated.emplace_back(timestamp, static_cast<std::int64_t>(offset));
}

bool Recorder::eraseDevice(std::uint32_t uid) { return eraseUid(_meta.devices, uid); }
bool Recorder::eraseAnnotatedTrackerMeta(std::uint32_t uid) { return eraseUid(_meta.annotated_tracker_metas, uid); }
bool Recorder::eraseActionArea(std::uint32_t uid) { return eraseUid(_meta.action_areas, uid); }

bool Recorder::eraseDevices()
{
    const bool any = !_meta.devices.empty();
    _meta.devices.clear();
    return any;
}

bool Recorder::eraseAnnotatedTrackerMetas()
{
    const bool any = !_meta.annotated_tracker_metas.empty();
    _meta.annotated_tracker_metas.clear();
    return any;
}

bool Recorder::eraseActionAreas()
{
    const bool any = !_meta.action_areas.empty();
    _meta.action_areas.clear();
    return any;
}

// An empty predicate removes nothing here, whereas eraseAt and removeAllFromEveryEntries take it
// to mean the whole list and handle that case themselves. Null references are kept.
template <class Reference>
bool Recorder::removeIfUidMatch(References<Reference>& references, const Predicate<Reference>& predicate)
{
    if (!predicate)
        return false;
    const auto before = references.size();
    references.erase(std::remove_if(references.begin(), references.end(),
                         [&](const auto& reference) { return reference && predicate(*reference); }),
        references.end());
    return references.size() != before;
}

// Works on the entry the index finds; a second entry with the same timestamp is left alone. The
// result tells whether a reference went, not whether the entry did.
template <class Reference>
bool Recorder::eraseAt(std::uint64_t timestamp, const Select<Reference>& select, const Predicate<Reference>& predicate)
{
    auto* entry = entryAt(timestamp);
    if (!entry)
        return false;
    auto& references = select(*entry);
    bool removed = false;
    if (predicate) {
        removed = removeIfUidMatch(references, predicate);
    } else {
        removed = !references.empty();
        references.clear();
    }
    // May destroy the entry, so neither entry nor references can be used below this call.
    eraseRecordTimestampEntryIfEmpty(timestamp);
    return removed;
}

template <class Reference>
bool Recorder::removeAllFromEveryEntries(const Select<Reference>& select, const Predicate<Reference>& predicate)
{
    if (!select)
        return false;
    bool removed = false;
    for (const auto& entry : _meta.timestamp_entries) {
        auto& references = select(*entry);
        if (predicate) {
            // The call stands before the || on purpose: the other way round, the first removal
            // would short-circuit it and later entries would keep their matches.
            removed = removeIfUidMatch(references, predicate) || removed;
        } else {
            removed = removed || !references.empty();
            references.clear();
        }
    }
    // Done after the loop, since removing entries inside it would invalidate the iteration.
    eraseRecordTimestampEntryIfEmpty();
    return removed;
}

namespace {

using ImuBeaconReference = fbs::RecordTimestampImuBeaconEntryT;
using TrackerReference = fbs::RecordTimestampAnnotatedTrackerEntryT;
using BoxReference = fbs::RecordTimestampDetectionBoundingBoxEntryT;

// These pick the list to work on and are passed as Select. They return references, so that erasing
// changes the entry itself.
auto& imuBeacons(fbs::RecordTimestampEntryT& entry) { return entry.imu_beacons; }
auto& trackers(fbs::RecordTimestampEntryT& entry) { return entry.annotated_trackers; }
auto& boxes(fbs::RecordTimestampEntryT& entry) { return entry.detection_bounding_boxes; }

// Captures uid by value because the returned function outlives this call.
template <class Reference>
std::function<bool(const Reference&)> uidIs(std::uint32_t uid)
{
    return [uid](const Reference& reference) { return reference.uid == uid; };
}

} // namespace

// The nullptr becomes an empty predicate, which clears the list. The template argument has to be
// spelled out, as it cannot be deduced from a plain function or nullptr.
bool Recorder::eraseImuBeacons(std::uint64_t timestamp)
{
    return eraseAt<ImuBeaconReference>(timestamp, imuBeacons, nullptr);
}

bool Recorder::eraseAnnotatedTrackers(std::uint64_t timestamp)
{
    return eraseAt<TrackerReference>(timestamp, trackers, nullptr);
}

bool Recorder::eraseDetectionBoundingBoxes(std::uint64_t timestamp)
{
    return eraseAt<BoxReference>(timestamp, boxes, nullptr);
}

bool Recorder::eraseImuBeacon(std::uint64_t timestamp, std::uint32_t uid)
{
    return eraseAt<ImuBeaconReference>(timestamp, imuBeacons, uidIs<ImuBeaconReference>(uid));
}

bool Recorder::eraseAnnotatedTracker(std::uint64_t timestamp, std::uint32_t uid)
{
    return eraseAt<TrackerReference>(timestamp, trackers, uidIs<TrackerReference>(uid));
}

// References stored without a frame uid do not match, whichever frame is asked for.
bool Recorder::eraseDetectionBoundingBox(std::uint64_t timestamp, const fbs::FrameUid& frameUid, std::uint32_t uid)
{
    return eraseAt<BoxReference>(timestamp, boxes, [&](const BoxReference& reference) {
        return reference.uid == uid && reference.frame_uid && sameFrameUid(*reference.frame_uid, frameUid);
    });
}

bool Recorder::eraseImuBeacons() { return removeAllFromEveryEntries<ImuBeaconReference>(imuBeacons, nullptr); }
bool Recorder::eraseAnnotatedTrackers() { return removeAllFromEveryEntries<TrackerReference>(trackers, nullptr); }
bool Recorder::eraseDetectionBoundingBoxes() { return removeAllFromEveryEntries<BoxReference>(boxes, nullptr); }

bool Recorder::eraseAnnotatedTracker(std::uint32_t uid)
{
    return removeAllFromEveryEntries<TrackerReference>(trackers, uidIs<TrackerReference>(uid));
}

// Only empty entries go: an older file may hold a second, non-empty entry of the same
// millisecond, which then becomes the one the index finds.
bool Recorder::eraseRecordTimestampEntryIfEmpty(std::uint64_t timestamp)
{
    const auto* entry = entryAt(timestamp);
    if (!entry || !details::isEmpty(*entry))
        return false;
    auto& entries = _meta.timestamp_entries;
    // Tests the timestamp parameter rather than the found entry, which is destroyed during this
    // very erase.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                      [&](const auto& held) { return held->timestamp == timestamp && details::isEmpty(*held); }),
        entries.end());
    // Without this, _index would keep pointers to destroyed entries.
    rebuildIndex();
    return true;
}

// Sweeps the whole list, including entries that were empty before the call, and rebuilds the index
// only if something went.
bool Recorder::eraseRecordTimestampEntryIfEmpty()
{
    auto& entries = _meta.timestamp_entries;
    const auto before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& held) { return details::isEmpty(*held); }),
        entries.end());
    if (entries.size() == before)
        return false;
    rebuildIndex();
    return true;
}

} // namespace lumivex::net
