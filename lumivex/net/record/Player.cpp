/*
 * Plays back a record file as a sorted map of timestamps, each pointing to the entry that lists
 * the file offsets of its data. Opening reads the record's meta, builds the map and loads the
 * record-wide descriptions; the data of an entry is read from the file only when asked for. The
 * position is relative to the first timestamp, and stepping, counting and reading all start from
 * the entry found at it. Reading can also merge device frames split over several references or
 * over the following entries.
 */
#include "lumivex/net/record/Player.h"

#include "lumivex/net/record/RecordMetaUpgrade.h"

#include <algorithm>

namespace lumivex::net {

Player::~Player() { close(); }

bool Player::open(const std::string& path)
{
    if (_file.isOpen())
        close();
    _error.clear();
    // The index and the record-wide descriptions are always read with the CRC checked.
    _file.setVerifyCrc(true);
    _file.setVerifyFlatbuffers(_verifyFlatbuffers);
    if (!_file.open(path, RecordFile::OpenMode::Read)) {
        _error = _file.error();
        return false;
    }
    // The meta comes first: the three lists are read through offsets it holds.
    if (!readMeta() || !read(_devices) || !read(_actionAreas) || !read(_trackerMetas))
        return fail();
    // From here on the caller's choice applies, so entries read during playback may skip the CRC.
    _file.setVerifyCrc(_verifyCrc);
    _position = 0;
    return true;
}

bool Player::fail()
{
    // The error is taken before the file is closed, so it does not depend on what closing leaves
    // there.
    _error = _file.error();
    _file.close();
    reset();
    return false;
}

bool Player::close()
{
    _file.close();
    reset();
    return true;
}

void Player::reset()
{
    // The map holds raw pointers to entries owned by _meta, so it is emptied before _meta is
    // replaced.
    _timestamps.clear();
    _meta = fbs::RecordMetaT();
    _position = 0;
    _devices.clear();
    _actionAreas.clear();
    _trackerMetas.clear();
}

// The choice is remembered for the next open; true means that it also took effect on an open file.
bool Player::setVerifyCrc(bool verify)
{
    _verifyCrc = verify;
    if (_file.isOpen())
        _file.setVerifyCrc(verify);
    return _file.isOpen();
}

bool Player::setVerifyFlatbuffers(bool verify)
{
    _verifyFlatbuffers = verify;
    if (_file.isOpen())
        _file.setVerifyFlatbuffers(verify);
    return _file.isOpen();
}

bool Player::readMeta()
{
    const std::uint64_t offset = _file.readMetaOffset();
    // A failed offset read shows in the error text, not in the offset, so the text is checked
    // before the offset is used.
    if (!_file.error().empty() || !_file.read(offset, _meta))
        return false;
    _v1 = RecordMetaUpgrade::isV1(_meta);
    if (_v1)
        updateMetaFromV1();
    // Has to follow the upgrade, because the map points to the entries as they finally stand in
    // _meta.
    updateTimestampMap();
    return true;
}

// Indexes the entries by timestamp and derives the range from them. Null entries are skipped, and
// of several with one timestamp the first stays. Timestamps 500, 300, 300, 900 give three map
// entries, start 300 and end 900. Without entries, the start and end stored in the meta stay.
void Player::updateTimestampMap()
{
    _timestamps.clear();
    for (const auto& entry : _meta.timestamp_entries) {
        if (!entry || _timestamps.count(entry->timestamp))
            continue;
        // The first entry replaces the stored range, so that the minimum and maximum below come
        // from real timestamps alone.
        if (_timestamps.empty()) {
            _meta.start_timestamp = entry->timestamp;
            _meta.end_timestamp = entry->timestamp;
        }
        _meta.start_timestamp = std::min(_meta.start_timestamp, entry->timestamp);
        _meta.end_timestamp = std::max(_meta.end_timestamp, entry->timestamp);
        _timestamps.emplace(entry->timestamp, entry.get());
    }
}

// Moves to an entry near the wanted position, rounding in the direction of travel. With entries at
// 1000, 1040 and 1080 and a duration of 80, asking for 50 from position 0 looks for 1050 and lands
// on 1080; asking for 50 from 80 steps back to 1040. An exact match is taken in both directions.
void Player::setPosition(std::uint64_t position)
{
    const std::uint64_t value = std::min(position, duration());
    if (value == _position)
        return;
    // Zero needs no search: the start is the smallest timestamp in the map, and an empty record
    // may also stand at 0.
    if (value == 0) {
        _position = 0;
        return;
    }
    if (_timestamps.empty())
        return;
    const std::uint64_t target = toAbsoluteTimestamp(static_cast<std::int64_t>(value));
    auto found = _timestamps.lower_bound(target);
    const bool backwards = value < _position;
    // Past the last entry there is nothing to round up to, so the last one is taken; the map is
    // not empty here, so the step back is valid.
    if (found == _timestamps.end() || (backwards && found->first != target && found != _timestamps.begin()))
        --found;
    moveTo(found);
}

// An exact lookup: the end iterator means that no entry lies at the position, as in an empty
// record, and the callers check for it before they use the result.
Player::TimestampMap::const_iterator Player::currentEntry() const { return _timestamps.find(absolutePosition()); }

// Time to the following entry, and 0 when there is none; readComplete relies on that 0 to stop at
// the end of the record.
std::uint64_t Player::forwardPeriod() const
{
    const auto current = currentEntry();
    if (_position == duration() || current == _timestamps.end())
        return 0;
    const auto next = std::next(current);
    return next == _timestamps.end() ? 0 : next->first - current->first;
}

std::uint64_t Player::backwardPeriod() const
{
    const auto current = currentEntry();
    if (_position == 0 || current == _timestamps.end() || current == _timestamps.begin())
        return 0;
    return current->first - std::prev(current)->first;
}

bool Player::goToNext()
{
    const auto current = currentEntry();
    if (_position == duration() || current == _timestamps.end() || std::next(current) == _timestamps.end())
        return false;
    moveTo(std::next(current));
    return true;
}

bool Player::goToPrevious()
{
    const auto current = currentEntry();
    if (_position == 0 || current == _timestamps.end() || current == _timestamps.begin())
        return false;
    moveTo(std::prev(current));
    return true;
}

// The search starts after the current entry, so repeated calls advance even if the current one
// matches. When nothing later matches, the position stays where it was.
bool Player::goToNextWithPredicate(const EntryPredicate& predicate)
{
    auto candidate = currentEntry();
    if (!predicate || candidate == _timestamps.end())
        return false;
    while (++candidate != _timestamps.end()) {
        if (predicate(*candidate->second)) {
            moveTo(candidate);
            return true;
        }
    }
    return false;
}

bool Player::goToNextFramesAvailable()
{
    return goToNextWithPredicate([](const auto& entry) { return !entry.device_frames.empty(); });
}

bool Player::goToNextDepthMapAvailable()
{
    return goToNextWithPredicate([](const auto& entry) { return !entry.depth_maps.empty(); });
}

bool Player::goToNextImuBeaconsAvailable()
{
    return goToNextWithPredicate([](const auto& entry) { return !entry.imu_beacons.empty(); });
}

bool Player::goToNextAnnotatedTrackerAvailable()
{
    return goToNextWithPredicate([](const auto& entry) { return !entry.annotated_trackers.empty(); });
}

bool Player::goToNextDetectionBoundingBoxAvailable()
{
    return goToNextWithPredicate([](const auto& entry) { return !entry.detection_bounding_boxes.empty(); });
}

std::uint64_t Player::toAbsoluteTimestamp(std::int64_t relative) const
{
    // Adding 1 before the negation keeps the smallest int64 from overflowing. For -5 this gives 4
    // + 1 = 5: with a start of 3 the result is held at 0, with a start of 10 the unsigned sum
    // below wraps to 5.
    if (relative < 0 && static_cast<std::uint64_t>(-(relative + 1)) + 1 > _meta.start_timestamp)
        return 0;
    return _meta.start_timestamp + static_cast<std::uint64_t>(relative);
}

std::int64_t Player::toRelativeMs(std::uint64_t timestamp) const
{
    // The unsigned difference wraps for a timestamp before the start, and the cast makes it
    // negative: 990 with a start of 1000 gives -10.
    return static_cast<std::int64_t>(timestamp - _meta.start_timestamp);
}

std::uint64_t Player::countAvailableAtCurrentRecordTimestampEntry(const EntryCount& count) const
{
    const auto current = currentEntry();
    return !count || current == _timestamps.end() ? 0 : count(*current->second);
}

std::uint64_t Player::framesAvailable() const
{
    return countAvailableAtCurrentRecordTimestampEntry([](const auto& entry) { return entry.device_frames.size(); });
}

std::uint64_t Player::depthMapAvailable() const
{
    return countAvailableAtCurrentRecordTimestampEntry([](const auto& entry) { return entry.depth_maps.size(); });
}

std::uint64_t Player::imuBeaconsAvailable() const
{
    return countAvailableAtCurrentRecordTimestampEntry([](const auto& entry) { return entry.imu_beacons.size(); });
}

std::uint64_t Player::annotatedTrackersAvailable() const
{
    return countAvailableAtCurrentRecordTimestampEntry(
        [](const auto& entry) { return entry.annotated_trackers.size(); });
}

std::uint64_t Player::detectionBoundingBoxesAvailable() const
{
    return countAvailableAtCurrentRecordTimestampEntry(
        [](const auto& entry) { return entry.detection_bounding_boxes.size(); });
}

template <class Table>
bool Player::readView(std::uint64_t offset, FlatbufferBuffer<Table>& view)
{
    RecordFile::Bytes bytes;
    const Table* table = nullptr;
    const bool read = _file.read(offset, table, bytes);
    // A failed read leaves no table to use, whatever was loaded; on success the buffer below takes
    // over the bytes that the table points into.
    view.table = read ? table : nullptr;
    view.buffer = std::move(bytes);
    return read;
}

bool Player::read(std::uint64_t offset, FlatbufferBuffer<fbs::Device>& view) { return readView(offset, view); }
bool Player::read(std::uint64_t offset, FlatbufferBuffer<fbs::ImuBeacon>& view) { return readView(offset, view); }
bool Player::read(std::uint64_t offset, FlatbufferBuffer<fbs::ActionArea>& view) { return readView(offset, view); }

bool Player::read(std::uint64_t offset, FlatbufferBuffer<fbs::AnnotatedTrackerMeasure>& view)
{
    return readView(offset, view);
}

bool Player::read(std::uint64_t offset, FlatbufferBuffer<fbs::DetectionBoundingBox>& view)
{
    return readView(offset, view);
}

bool Player::read(std::uint64_t offset, FlatbufferBuffer<fbs::AnnotatedTrackerMeta>& view)
{
    return readView(offset, view);
}

bool Player::read(std::uint64_t offset, FlatbufferBuffer<fbs::DepthMapFrame>& view) { return readView(offset, view); }

bool Player::read(std::uint64_t offset, DeviceFrame& frame)
{
    // Read into a new object, so a failure leaves the caller's frame as it was and other holders
    // of the old one see no change.
    auto read = std::make_shared<net::DeviceFrame>();
    if (!_file.read(offset, *read))
        return false;
    frame = std::move(read);
    return true;
}

// Replaces the list and stops at the first null entry or failed read. The views read so far then
// remain, followed by one whose table is null.
template <class Table, class Entry>
bool Player::readList(const std::vector<std::shared_ptr<Entry>>& entries, std::vector<FlatbufferBuffer<Table>>& views)
{
    views.clear();
    for (const auto& entry : entries) {
        views.emplace_back();
        if (!entry || !read(entry->offset, views.back()))
            return false;
    }
    return true;
}

bool Player::read(Devices& devices) { return readList(_meta.devices, devices); }

bool Player::read(std::vector<FlatbufferBuffer<fbs::ActionArea>>& areas) { return readList(_meta.action_areas, areas); }

bool Player::read(std::vector<FlatbufferBuffer<fbs::AnnotatedTrackerMeta>>& metas)
{
    return readList(_meta.annotated_tracker_metas, metas);
}

// Unlike readList this appends, so the caller has to pass an empty list to get just this entry's
// views.
template <class Table, class Reference>
bool Player::readReferences(
    const std::vector<std::shared_ptr<Reference>>& references, std::vector<FlatbufferBuffer<Table>>& views)
{
    for (const auto& reference : references) {
        views.emplace_back();
        if (!reference || !read(reference->offset, views.back()))
            return false;
    }
    return true;
}

// Reads one reference and either adds its device frame or merges it into the one already held for
// the same id. References with ids 7, 7 and 9 give two device frames with merging on and three
// with it off. seenIds and frames belong together: the merge counts on finding a frame for an id
// in the set, so both must start empty for an entry.
bool Player::read(const fbs::RecordTimestampDeviceFrameEntryT& reference, std::set<std::uint32_t>& seenIds,
    std::vector<DeviceFrame>& frames)
{
    DeviceFrame frame;
    if (!read(reference.offset, frame))
        return false;
    if (seenIds.insert(frame->id()).second || !_mergeDeviceFrame) {
        frames.push_back(std::move(frame));
    } else {
        const auto sameDevice = std::find_if(frames.begin(), frames.end(),
            [&](const DeviceFrame& held) { return held && held->id() == frame->id(); });
        updateNotCompleteDeviceFrame(*frame, **sameDevice);
    }
    if (_autoPatchFrame)
        patch(frames, _devices);
    return true;
}

bool Player::read(const fbs::RecordTimestampEntryT& entry, RecordEntry& out)
{
    std::set<std::uint32_t> seenIds;
    for (const auto& reference : entry.device_frames) {
        if (!reference || !read(*reference, seenIds, out.deviceFrames))
            return false;
    }
    if (!readReferences(entry.depth_maps, out.depthMaps) || !readReferences(entry.imu_beacons, out.imuBeacons)
        || !readReferences(entry.annotated_trackers, out.annotatedTrackers)
        || !readReferences(entry.detection_bounding_boxes, out.detectionBoundingBoxes))
        return false;
    // Set once all lists are read, so after a failure out may hold part of the data without its
    // timestamp and position.
    out.timestamp = entry.timestamp;
    out.position = entry.timestamp - _meta.start_timestamp;
    if (_autoInjectDetectionBoundingBox)
        injectDetectionBoundingBoxes(out);
    return true;
}

bool Player::read(RecordEntry& out)
{
    // Clears what an earlier read left, since the lists are appended to; with no entry at the
    // position, out stays empty and the result is false.
    out = RecordEntry();
    const auto current = currentEntry();
    return current != _timestamps.end() && read(*current->second, out);
}

// Reads the current entry, then walks forward and fills its device frames from later entries until
// each has its cameras, the record ends or maxSpan is used up. True does not promise a complete
// entry, only that each read succeeded. The position is put back on every way out after the first
// read.
bool Player::readComplete(RecordEntry& out, const Devices& devices, std::uint64_t maxSpan)
{
    if (!read(out))
        return false;
    const std::uint64_t start = _position;
    const auto restore = [&](bool result) {
        setPosition(start);
        return result;
    };
    std::uint64_t elapsed = 0;
    while (!devices.empty() && !isRecordEntryComplete(out, devices)) {
        const std::uint64_t period = forwardPeriod();
        elapsed += period;
        // Checked before moving, with the limit included: for periods of 20 and a maxSpan of 50,
        // the sums 20 and 40 are followed and 60 stops the walk.
        if (period == 0 || elapsed > maxSpan)
            break;
        goToNext();
        RecordEntry next;
        if (!read(next))
            return restore(false);
        updateNotCompleteEntry(next, out);
    }
    return restore(true);
}

// An entry is complete when each device frame holds exactly as many images as its device has
// cameras: 3 images for 4 cameras is incomplete. Frames without a known description do not count
// against it, nor do devices with no frame in the entry.
bool Player::isRecordEntryComplete(const RecordEntry& entry, const Devices& devices)
{
    if (devices.empty())
        return true;
    for (const auto& frame : entry.deviceFrames) {
        if (!frame)
            continue;
        const fbs::Device* description = nullptr;
        // With a single device, its description is used for each frame without comparing ids.
        if (devices.size() == 1) {
            description = devices.front().table;
        } else {
            const auto found = std::find_if(devices.begin(), devices.end(),
                [&](const auto& device) { return device.table && device.table->uid() == frame->id(); });
            description = found == devices.end() ? nullptr : found->table;
        }
        if (description && description->cameras() && frame->size() != description->cameras()->size())
            return false;
    }
    return true;
}

// Adds the images the target lacks; one is the same when frame, camera and device uid all match,
// and the target's own then stays. The two must be different objects, since the target grows while
// the source is walked.
void Player::updateNotCompleteDeviceFrame(const net::DeviceFrame& source, net::DeviceFrame& target)
{
    for (const auto& frame : source) {
        const bool held = std::any_of(target.begin(), target.end(), [&](const SharedFrame& present) {
            return present->frameUid == frame->frameUid && present->cameraUid == frame->cameraUid
                && present->deviceUid == frame->deviceUid;
        });
        if (!held)
            target.append(frame);
    }
}

// Only device frames are merged, and only for devices the target already has; its timestamp and
// other lists stay those of the first entry. The target's frames are changed in place, so whoever
// shares them sees the added images.
void Player::updateNotCompleteEntry(const RecordEntry& source, RecordEntry& target)
{
    for (const auto& sourceFrame : source.deviceFrames) {
        if (!sourceFrame)
            continue;
        const auto found = std::find_if(target.deviceFrames.begin(), target.deviceFrames.end(),
            [&](const DeviceFrame& frame) { return frame && frame->id() == sourceFrame->id(); });
        if (found != target.deviceFrames.end())
            updateNotCompleteDeviceFrame(*sourceFrame, **found);
    }
}

} // namespace lumivex::net
