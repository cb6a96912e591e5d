/*
 * Keeps a record file's index in memory and packs it into a RecordMeta table. References to timed
 * blocks live in _entries, with camera lists and report types set apart in _extras; _meta holds
 * the rest, and its own timestamp_entries are kept empty. The add overloads either replace an
 * entry in a uid list or build a reference and hand it to addTimed, which widens the time range
 * and marks the entry as changed. packChanges writes just the marked entries next to the full uid
 * lists, and applyChanges puts such a piece into another index.
 */
#include "lumivexio/RecordIndex.h"

#include <stdexcept>
#include <string>

namespace lumivexio::details {
namespace {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;
using flatbuffers::Vector;

// Keeps one entry per uid, the latest. The new one goes to the end, so replacing uid 2 in 1, 2, 3
// gives the order 1, 3, 2.
template <class Entries>
void replaceEntry(Entries& entries, std::uint32_t uid, std::uint64_t offset)
{
    eraseEntriesWithUid(entries, uid);
    auto entry = std::make_unique<typename Entries::value_type::element_type>();
    entry->uid = uid;
    entry->offset = offset;
    entries.push_back(std::move(entry));
}

// Packed as the generated object form packs it: elements first, then the vector.
template <class Entries>
auto packEntries(FlatBufferBuilder& builder, const Entries& entries)
{
    using Table = typename Entries::value_type::element_type::TableType;
    // A null offset makes the builder leave the field out, so an empty list reads back as absent.
    if (entries.empty())
        return Offset<Vector<Offset<Table>>>();
    // A FlatBufferBuilder can't start one object inside another, so the elements are finished
    // first and only their offsets are collected for the vector.
    std::vector<Offset<Table>> offsets;
    offsets.reserve(entries.size());
    for (const auto& entry : entries)
        offsets.push_back(Table::Pack(builder, entry.get()));
    return builder.CreateVector(offsets);
}

} // namespace

RecordIndex::RecordIndex(v1::RecordMetaT&& meta) : _meta(std::move(meta))
{
    // Stored order is kept and null entries are skipped. appendReferences gets _extras as well,
    // since a reference holds only a key to its camera list or report type.
    for (const auto& entry : _meta.timestamp_entries)
        if (entry)
            appendReferences(*entry, _extras, _entries.append(entry->timestamp).references);
    // From here on _entries is the one holder of the references, and packing reads them from
    // there.
    _meta.timestamp_entries.clear();
}

void RecordIndex::updateStartEndTimestamp(std::uint64_t timestamp)
{
    // The first timestamp sets both ends, because the stored ones mean nothing yet and a default
    // start could win the minimum. Timestamps 50, 30 and 70 give the ranges 50 to 50, 30 to 50 and
    // 30 to 70.
    if (_meta.frame_offsets_deprecated.empty() && _entries.empty() && !_timestampsSet) {
        _meta.start_timestamp = timestamp;
        _meta.end_timestamp = timestamp;
    } else {
        _meta.start_timestamp = std::min(_meta.start_timestamp, timestamp);
        _meta.end_timestamp = std::max(_meta.end_timestamp, timestamp);
    }
    // Remembers that the range is in use, so that it isn't started afresh when removals have left
    // _entries empty again.
    _timestampsSet = true;
}

void RecordIndex::overrideStartTimestamp(std::uint64_t timestamp)
{
    // An explicit start may lie before the current one but not after it: with 100, a value of 90
    // is taken and 110 throws. The test comes before any assignment, so a refused value changes
    // nothing.
    const auto start = implicitStartTimestamp();
    if (start && *start < timestamp)
        throw std::invalid_argument("Fail to write a start_timestamp " + std::to_string(timestamp)
            + " greater than current one " + std::to_string(*start) + ".");
    _meta.start_timestamp = timestamp;
    // Without a current start any value is accepted, so the end is raised if needed to keep it
    // from lying before the start.
    _meta.end_timestamp = std::max(_meta.end_timestamp, timestamp);
    _timestampsSet = true;
}

void RecordIndex::overrideEndTimestamp(std::uint64_t timestamp)
{
    // The mirror of the start: with a current end of 200, a value of 250 is taken and 150 throws,
    // leaving the range as it was.
    const auto end = implicitEndTimestamp();
    if (end && timestamp < *end)
        throw std::invalid_argument("Fail to write a end_timestamp " + std::to_string(timestamp)
            + " lower than current one " + std::to_string(*end) + ".");
    _meta.end_timestamp = timestamp;
    _meta.start_timestamp = std::min(_meta.start_timestamp, timestamp);
    _timestampsSet = true;
}

// A null replaces means that references pile up at a timestamp; otherwise those of the same list
// and timestamp that it matches give way to the new one.
void RecordIndex::addTimed(std::uint64_t timestamp, const TimestampReference& added, const Match& replaces)
{
    if (replaces)
        removeAt(timestamp, added.list, replaces, true);
    // Has to run before the entry is inserted, since an empty _entries is part of how the first
    // timestamp is recognised.
    updateStartEndTimestamp(timestamp);
    // Looked up after the removal above, which may have erased the entry for this timestamp.
    auto& entry = _entries.getOrInsert(timestamp);
    entry.references.push_back(added);
    _entries.markChanged(entry);
}

// For records known by uid within a timestamp: a second measure of uid 7 at time 100 replaces the
// first, while one at time 101 is kept beside it.
template <class Record>
void RecordIndex::addByUid(TimestampList list, std::uint64_t offset, const Record& record)
{
    const std::uint32_t uid = record.uid;
    addTimed(record.timestamp, makeReference(list, offset, uid),
        [uid](const TimestampReference& reference) { return reference.uid == uid; });
}

// Records filed by uid alone leave the time range as it is. They need no change mark either,
// because packChanges writes these lists in full.
void RecordIndex::add(std::uint64_t offset, const v1::DeviceT& record) { replaceEntry(_meta.devices, record.uid, offset); }

void RecordIndex::add(std::uint64_t offset, const v1::AnnotatedTrackerMetaT& record)
{
    replaceEntry(_meta.tracker_metas, record.uid, offset);
}

void RecordIndex::add(std::uint64_t offset, const v1::ActionAreaT& record)
{
    replaceEntry(_meta.action_areas, record.uid, offset);
}

void RecordIndex::add(std::uint64_t offset, const v1::UwbTagMetaT& record)
{
    replaceEntry(_meta.uwb_tag_metas, record.uid, offset);
}

void RecordIndex::add(std::uint64_t offset, const v1::UwbSystemMetaT& record)
{
    replaceEntry(_meta.uwb_system_metas, record.uid, offset);
}

void RecordIndex::add(std::uint64_t offset, const v1::UwbAnchorMetaT& record)
{
    replaceEntry(_meta.uwb_anchor_metas, record.uid, offset);
}

void RecordIndex::add(std::uint64_t offset, const v1::ImuBeaconT& record)
{
    addByUid(TimestampList::ImuBeacons, offset, record);
}

void RecordIndex::add(std::uint64_t offset, const v1::AnnotatedTrackerMeasureT& record)
{
    addByUid(TimestampList::AnnotatedTrackers, offset, record);
}

void RecordIndex::add(std::uint64_t offset, const v1::AnnotatedTrackerSegmentationT& record)
{
    auto added = makeReference(TimestampList::AnnotatedTrackerSegmentations, offset, record.tracker_uid);
    added.deviceUid = record.device_uid;
    added.cameraUid = record.camera_uid;
    // Tracker, device and camera together identify a segmentation, so views of one tracker from
    // two cameras at the same timestamp are both kept.
    addTimed(record.timestamp, added, [added](const TimestampReference& reference) {
        return reference.uid == added.uid && reference.deviceUid == added.deviceUid
            && reference.cameraUid == added.cameraUid;
    });
}

void RecordIndex::add(std::uint64_t offset, const v1::UwbTagMeasureT& record)
{
    addByUid(TimestampList::UwbTagMeasures, offset, record);
}

void RecordIndex::add(std::uint64_t offset, const v1::UwbAnchorMeasureT& record)
{
    addByUid(TimestampList::UwbAnchorMeasures, offset, record);
}

void RecordIndex::add(std::uint64_t offset, const v1::CameraFrameMaskT& record)
{
    // A mask has no uid of its own, hence the 0; nothing is replaced, so several masks of one
    // camera can share a timestamp.
    auto added = makeReference(TimestampList::CameraFrameMasks, offset, 0);
    added.deviceUid = record.device_uid;
    added.cameraUid = record.camera_uid;
    addTimed(record.timestamp, added, nullptr);
}

void RecordIndex::add(std::uint64_t offset, const v1::DebugReportT& record)
{
    auto added = makeReference(TimestampList::DebugReports, offset, 0);
    // The reference has no room for text, so the type goes into _extras and extra keeps the key
    // that reportType takes.
    added.extra = _extras.addReportType(record.type);
    addTimed(record.timestamp, added, nullptr);
}

void RecordIndex::add(std::uint64_t offset, const v1::DepthMapFrameT& record)
{
    auto added = makeReference(TimestampList::DepthMapFrames, offset, record.uid);
    added.deviceUid = record.device_uid;
    // The left camera goes into cameraUid and the right one into extra; the filter and packEntry
    // read them back from the same places.
    added.cameraUid = record.left_camera_uid;
    added.extra = record.right_camera_uid;
    addTimed(record.host_timestamp, added, nullptr);
}

void RecordIndex::add(std::uint64_t offset, const v1::CameraFrameT& record)
{
    auto added = makeReference(TimestampList::CameraFrames, offset, record.uid ? record.uid->frame_uid() : 0);
    // The flag tells a frame without uid from one whose uids are all 0; without it both would be
    // packed and filtered alike.
    if (record.uid) {
        added.hasFrameUid = true;
        added.cameraUid = record.uid->camera_uid();
        added.deviceUid = record.uid->device_uid();
    }
    addTimed(record.host_timestamp, added, nullptr);
}

void RecordIndex::add(std::uint64_t offset, const v1::DeviceFrameT& record)
{
    std::vector<std::uint32_t> cameraUids;
    // Null frames and frames without uid are left out, so the list can be shorter than the frames
    // or empty. A camera that occurs twice is listed twice.
    for (const auto& frame : record.frames)
        if (frame && frame->uid)
            cameraUids.push_back(frame->uid->camera_uid());
    // The device's uid goes into the uid field, where the filter and packEntry look for it, and
    // deviceUid isn't filled in.
    auto added = makeReference(TimestampList::DeviceFrames, offset, record.device_uid);
    added.extra = _extras.addCameraUids(std::move(cameraUids));
    addTimed(record.timestamp, added, nullptr);
}

void RecordIndex::addDeprecated(std::uint64_t offset, const v1::DeviceFrameT& record)
{
    // Comes before the new offset is stored, because a non-empty frame_offsets_deprecated would
    // make the first timestamp look like a later one.
    updateStartEndTimestamp(record.timestamp);
    _meta.frame_offsets_deprecated.emplace_back(record.timestamp, offset);
}

void RecordIndex::addDeprecated(std::uint64_t offset, const v1::DeviceT&) { _meta.device_offset_deprecated = offset; }

bool RecordIndex::removeAt(std::uint64_t timestamp, TimestampList list, const Match& match, bool cleanUp)
{
    auto* entry = _entries.find(timestamp);
    if (!entry)
        return false;
    auto& references = entry->references;
    const auto before = references.size();
    // match is asked only about references of the wanted list, so it needn't test the list itself.
    // The remaining references keep their order.
    references.erase(std::remove_if(references.begin(), references.end(),
                         [&](const TimestampReference& r) { return r.list == list && match(r); }),
        references.end());
    const bool removed = references.size() != before;
    // Marked before the clean-up, after which entry may point to something already erased.
    if (removed)
        _entries.markChanged(*entry);
    // Without clean-up an emptied entry stays and is marked, so that packChanges can carry the
    // emptied timestamp to another index.
    if (cleanUp)
        _entries.eraseIfEmpty(timestamp);
    return removed;
}

bool RecordIndex::removeEverywhere(TimestampList list, const Match& match, bool cleanUp)
{
    bool removed = false;
    _entries.forEachInTimeOrder([&](TimestampEntries::Entry& entry) {
        auto& references = entry.references;
        const auto before = references.size();
        references.erase(std::remove_if(references.begin(), references.end(),
                             [&](const TimestampReference& r) { return r.list == list && match(r); }),
            references.end());
        if (references.size() != before) {
            _entries.markChanged(entry);
            removed = true;
        }
    });
    // Empty entries are dropped only after the walk, since erasing during it would change the
    // container being visited.
    if (cleanUp)
        _entries.eraseAllEmpty();
    return removed;
}

flatbuffers::Offset<v1::RecordMeta> RecordIndex::pack(FlatBufferBuilder& builder) const
{
    return pack(builder, [this](const auto& visit) { _entries.forEachInCreationOrder(visit); }, _entries.size(), true);
}

flatbuffers::Offset<v1::RecordMeta> RecordIndex::packChanges(FlatBufferBuilder& builder) const
{
    // The number of changed entries isn't known here, so nothing is reserved. The dates are left
    // out, and applyChanges keeps those of the index it changes.
    return pack(builder, [this](const auto& visit) { _entries.forEachChanged(visit); }, 0, false);
}

// Shared by the full and the partial form, which differ in the entries visited and in the dates.
// All vectors, strings and subtables are created before CreateRecordMeta opens its table, as the
// builder requires; their order also settles where each lies in the buffer.
template <class ForEachEntry>
flatbuffers::Offset<v1::RecordMeta> RecordIndex::pack(
    FlatBufferBuilder& builder, const ForEachEntry& forEachEntry, std::size_t entries, bool withDates) const
{
    const auto& m = _meta;
    const auto frameOffsets
        = m.frame_offsets_deprecated.empty() ? 0 : builder.CreateVectorOfStructs(m.frame_offsets_deprecated);
    const auto devices = packEntries(builder, m.devices);
    Offset<Vector<Offset<v1::RecordTimestampEntry>>> timestampEntries;
    std::vector<Offset<v1::RecordTimestampEntry>> offsets;
    offsets.reserve(entries);
    // One working vector serves all lists of all entries, which saves an allocation for each of
    // them.
    std::vector<flatbuffers::uoffset_t> scratch;
    forEachEntry([&](const TimestampEntries::Entry& entry) { offsets.push_back(packEntry(builder, entry, scratch)); });
    if (!offsets.empty())
        timestampEntries = builder.CreateVector(offsets);
    const auto actionAreas = packEntries(builder, m.action_areas);
    const auto trackerMetas = packEntries(builder, m.tracker_metas);
    const auto metaTimestamp
        = withDates && m.meta_timestamp ? v1::CreateRecordMetaTimestamp(builder, m.meta_timestamp.get()) : 0;
    const auto version = m.version ? v1::CreateRecordMetaVersion(builder, m.version.get()) : 0;
    const auto uuid = m.uuid.empty() ? 0 : builder.CreateVector(m.uuid);
    const auto uwbTagMetas = packEntries(builder, m.uwb_tag_metas);
    const auto uwbSystemMetas = packEntries(builder, m.uwb_system_metas);
    const auto uwbAnchorMetas = packEntries(builder, m.uwb_anchor_metas);
    return v1::CreateRecordMeta(builder, m.start_timestamp, m.end_timestamp, frameOffsets, m.device_offset_deprecated,
        devices, timestampEntries, actionAreas, trackerMetas, metaTimestamp, version, uuid, uwbTagMetas, uwbSystemMetas,
        uwbAnchorMetas, m.sync_with_timecode);
}

void RecordIndex::applyChanges(v1::RecordMetaT&& changes)
{
    // Moved out before the rest of changes becomes _meta, because these entries belong in
    // _entries.
    const auto entries = std::move(changes.timestamp_entries);
    // Set aside and put back below, so that the assignment of changes doesn't wipe the dates.
    auto dates = std::move(_meta.meta_timestamp);
    _meta = std::move(changes);
    _meta.meta_timestamp = std::move(dates);
    _meta.timestamp_entries.clear();
    for (const auto& changed : entries) {
        if (!changed)
            continue;
        // A changed entry is the complete state of its timestamp and replaces what was there: if
        // the index has A and B and the change has B and C, the result is B and C. An entry
        // without references empties the timestamp.
        auto* entry = _entries.find(changed->timestamp);
        if (entry)
            entry->references.clear();
        else
            entry = &_entries.append(changed->timestamp);
        appendReferences(*changed, _extras, entry->references);
    }
}

namespace {

// The references of one list of an entry, packed in order; absent when there are none.
template <class Table, class Pack>
Offset<Vector<Offset<Table>>> packList(FlatBufferBuilder& builder, const TimestampEntries::Entry& entry,
    TimestampList list, std::vector<flatbuffers::uoffset_t>& scratch, const Pack& pack)
{
    // Left over from the previous list otherwise, as the vector is shared between calls.
    scratch.clear();
    for (const auto& reference : entry.references)
        if (reference.list == list)
            scratch.push_back(pack(reference).o);
    if (scratch.empty())
        return 0;
    // The vector is started only now because pack builds tables, which can't happen while another
    // object is open.
    builder.StartVector(scratch.size(), sizeof(flatbuffers::uoffset_t));
    // The builder fills its buffer from the back, so the last element is pushed first: pushing c,
    // b, a reads back as a, b, c. Wrapping the number in Offset makes the builder store it as a
    // relative offset, not as a plain integer.
    for (auto i = scratch.size(); i > 0;)
        builder.PushElement(Offset<Table>(scratch[--i]));
    return builder.EndVector(scratch.size());
}

} // namespace

// Sorts the mixed references of an entry back into one vector per list, undoing what
// appendReferences did. References of different lists lose their order relative to each other,
// those within a list keep it.
Offset<v1::RecordTimestampEntry> RecordIndex::packEntry(FlatBufferBuilder& builder,
    const TimestampEntries::Entry& entry, std::vector<flatbuffers::uoffset_t>& scratch) const
{
    using L = TimestampList;
    const auto deviceFrames = packList<v1::RecordTimestampDeviceFrameEntry>(
        builder, entry, L::DeviceFrames, scratch, [&](const TimestampReference& r) {
            // A key of 0 stands for no camera uids, and the field is then left out.
            const auto cameraUids = r.extra == 0 ? 0 : builder.CreateVector(_extras.cameraUids(r.extra));
            return v1::CreateRecordTimestampDeviceFrameEntry(builder, r.offset, r.uid, cameraUids);
        });
    const auto imuBeacons = packList<v1::RecordTimestampImuBeaconEntry>(builder, entry, L::ImuBeacons, scratch,
        [&](const TimestampReference& r) { return v1::CreateRecordTimestampImuBeaconEntry(builder, r.offset, r.uid); });
    const auto trackers = packList<v1::RecordTimestampAnnotatedTrackerEntry>(
        builder, entry, L::AnnotatedTrackers, scratch, [&](const TimestampReference& r) {
            return v1::CreateRecordTimestampAnnotatedTrackerEntry(builder, r.offset, r.uid);
        });
    const auto depthMaps = packList<v1::RecordTimestampDepthMapFrameEntry>(
        builder, entry, L::DepthMapFrames, scratch, [&](const TimestampReference& r) {
            // Here cameraUid and extra are the left and the right camera, in the order the add
            // overload for depth maps stored them.
            return v1::CreateRecordTimestampDepthMapFrameEntry(
                builder, r.offset, r.uid, r.deviceUid, r.cameraUid, r.extra);
        });
    const auto cameraFrames = packList<v1::RecordTimestampCameraFrameEntry>(
        builder, entry, L::CameraFrames, scratch, [&](const TimestampReference& r) {
            // A FrameUid is a struct stored inside the table, so its bytes are copied during the
            // call and a local is enough. A null pointer leaves the field out, which preserves the
            // difference between no uid and a uid of zeros.
            const v1::FrameUid uid(r.uid, r.cameraUid, r.deviceUid);
            return v1::CreateRecordTimestampCameraFrameEntry(builder, r.offset, r.hasFrameUid ? &uid : nullptr);
        });
    const auto masks = packList<v1::RecordTimestampCameraFrameMaskEntry>(
        builder, entry, L::CameraFrameMasks, scratch, [&](const TimestampReference& r) {
            return v1::CreateRecordTimestampCameraFrameMaskEntry(builder, r.offset, r.deviceUid, r.cameraUid);
        });
    const auto segmentations = packList<v1::RecordTimestampAnnotatedTrackerSegmentationEntry>(
        builder, entry, L::AnnotatedTrackerSegmentations, scratch, [&](const TimestampReference& r) {
            // For segmentations uid is the tracker's, and it comes last here, after device and
            // camera.
            return v1::CreateRecordTimestampAnnotatedTrackerSegmentationEntry(
                builder, r.offset, r.deviceUid, r.cameraUid, r.uid);
        });
    const auto uwbTags = packList<v1::RecordTimestampUwbTagMeasureEntry>(
        builder, entry, L::UwbTagMeasures, scratch, [&](const TimestampReference& r) {
            return v1::CreateRecordTimestampUwbTagMeasureEntry(builder, r.offset, r.uid);
        });
    const auto uwbAnchors = packList<v1::RecordTimestampUwbAnchorMeasureEntry>(
        builder, entry, L::UwbAnchorMeasures, scratch, [&](const TimestampReference& r) {
            return v1::CreateRecordTimestampUwbAnchorMeasureEntry(builder, r.offset, r.uid);
        });
    const auto reports = packList<v1::RecordTimestampDebugReportEntry>(
        builder, entry, L::DebugReports, scratch, [&](const TimestampReference& r) {
            const auto& type = _extras.reportType(r.extra);
            // An empty type is written as an absent string. The string has to be finished before
            // the entry's table is begun.
            const auto text = type.empty() ? 0 : builder.CreateString(type);
            return v1::CreateRecordTimestampDebugReportEntry(builder, r.offset, text);
        });
    return v1::CreateRecordTimestampEntry(builder, entry.timestamp, deviceFrames, imuBeacons, trackers, depthMaps,
        cameraFrames, masks, segmentations, uwbTags, uwbAnchors, reports);
}

} // namespace lumivexio::details
