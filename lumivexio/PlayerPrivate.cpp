/*
 * Opens a record and turns the index entry at the current position into a patched playback entry.
 * Opening fills the meta, then the index, then the devices, each step building on the one before.
 * A read takes the references from the index, drops those the filter refuses and reads the rest
 * from the file. A complete read repeats this on following entries until the cameras asked for
 * have a frame or the span runs out, then puts the position back. The frame buffer and the
 * unpacked parts are shared between reads, so calls must not overlap.
 */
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
    _objectEntry = v1::RecordTimestampEntryT();
}

void PlayerPrivate::open(std::string_view path)
{
    // Drops an earlier record first; the catch block resets again, so a failed open leaves the
    // closed, empty state and not half of the new record.
    reset();
    try {
        // The index and the devices are read with both checks, whatever the flags say.
        file.setVerifyCrc(true);
        file.setVerifyFlatbuffers(true);
        file.open(path, OpenMode::Read);
        // An open that returns without opening anything becomes an exception here, before the
        // first read.
        requireOpen();
        readIndex();
        // Needs the device offsets in `meta`, which readIndex has just filled.
        devices = readDevices();
        file.setVerifyCrc(verifyCrc);
        file.setVerifyFlatbuffers(verifyFlatbuffers);
    } catch (const std::exception&) {
        reset();
        throw;
    }
}

void PlayerPrivate::readIndex()
{
    // The entries go from the stored index straight into the player's own, never unpacked.
    std::vector<std::uint8_t> stored;
    const v1::RecordMeta* table = nullptr;
    // `table` points into the bytes of `stored`, so these have to live until the index is built.
    file.read(file.readMetaOffset(), table, stored);
    details::unpackWithoutEntries(*table, meta);
    const auto* entries = table->timestamp_entries();
    if (entries && entries->size() != 0) {
        details::patchMeta(file, meta, true);
        index.build(meta, *entries);
        return;
    }
    // The upgrade of a 1.0 record makes entries of its frame list; one whose device block is
    // unreadable plays without devices.
    details::patchMeta(file, meta);
    index.build(meta);
    // The index now has its own arrays, so the entries need not be held twice. Clearing them
    // before the build would leave it nothing to index.
    meta.timestamp_entries.clear();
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

template <class Record>
void PlayerPrivate::readReferenced(References references, details::TimestampList list,
    const PlayerRecordEntryFilter& filter, std::vector<Record>& records)
{
    // A list handed in again must hold the records of this entry only.
    records.clear();
    for (const auto& reference : references) {
        // Decided on the reference alone, so a refused block costs no file read.
        if (reference.list != list || !details::passes(reference, filter, index.extras()))
            continue;
        records.emplace_back();
        file.read(reference.offset, records.back());
    }
}

// Goes over the references twice to put the stand-alone frames first, whatever the order in which
// the entry lists the two kinds.
void PlayerPrivate::readCameraFrames(References references, const PlayerRecordEntryFilter& filter,
    std::vector<v1::CameraFrameT>& frames)
{
    using details::TimestampList;
    frames.clear();
    const auto passing = [&](const details::TimestampReference& reference, TimestampList list) {
        return reference.list == list && details::passes(reference, filter, index.extras());
    };
    for (const auto& reference : references) {
        if (!passing(reference, TimestampList::CameraFrames))
            continue;
        const v1::CameraFrame* table = nullptr;
        // The next read overwrites `buffer`, and `table` with it, so each frame is unpacked before
        // the loop goes on.
        file.read(reference.offset, table, buffer);
        // The provider is given the stored frame before it is unpacked, and the frame it returns
        // is the one filled. Without a provider, a default frame is.
        frames.push_back(cameraFrameProvider ? cameraFrameProvider(table) : v1::CameraFrameT());
        details::fastUnPackTo(table, &frames.back(), _frameParts);
        details::patchCameraFrameUid(frames.back(), 0);
    }
    for (const auto& reference : references) {
        if (!passing(reference, TimestampList::DeviceFrames))
            continue;
        const v1::DeviceFrame* table = nullptr;
        file.read(reference.offset, table, buffer);
        v1::DeviceFrameT deviceFrame;
        details::fastUnPackTo(table, &deviceFrame, nullptr, cameraFrameProvider);
        details::patchDeviceFrameUid(deviceFrame);
        // One device frame gives a camera frame for each non-null element, moved out since
        // `deviceFrame` ends with this turn.
        for (auto& frame : deviceFrame.frames)
            if (frame)
                frames.push_back(std::move(*frame));
    }
    details::patchFrame(gsl::span<v1::CameraFrameT>(frames), devices, _frameParts);
}

// Raises before touching `entry` when the file is closed. Each list is replaced, so an entry can
// be reused. The timestamp and position are set last: after a failed read they still have their
// former values.
void PlayerPrivate::readRecordEntry(const PlayerRecordEntryFilter& filter, PlayerRecordEntry& entry)
{
    requireOpen();
    using details::TimestampList;
    const References references = index.current();
    readCameraFrames(references, filter, entry.cameraFrames);
    readReferenced(references, TimestampList::DepthMapFrames, filter, entry.depthMaps);
    readReferenced(references, TimestampList::ImuBeacons, filter, entry.imuBeacons);
    readReferenced(references, TimestampList::AnnotatedTrackers, filter, entry.annotatedTrackers);
    details::patchAnnotatedTrackerMeasures(entry.annotatedTrackers);
    readReferenced(references, TimestampList::CameraFrameMasks, filter, entry.cameraFrameMasks);
    readReferenced(references, TimestampList::AnnotatedTrackerSegmentations, filter, entry.annotatedTrackerSegmentations);
    details::patchAnnotatedTrackerSegmentations(entry.annotatedTrackerSegmentations);
    readReferenced(references, TimestampList::UwbTagMeasures, filter, entry.uwbTagMeasures);
    readReferenced(references, TimestampList::UwbAnchorMeasures, filter, entry.uwbAnchorMeasures);
    readReferenced(references, TimestampList::DebugReports, filter, entry.debugReports);
    entry.timestamp = index.timestamp().count();
    entry.position = index.position().count();
}

const v1::RecordTimestampEntryT* PlayerPrivate::currentObjectEntry()
{
    if (index.empty())
        return nullptr;
    details::toObjectEntry(index.timestamp().count(), index.current(), index.extras(), _objectEntry);
    return &_objectEntry;
}

// The result keeps the timestamp and position of the entry it started on; later entries only add
// camera frames to it.
PlayerRecordEntry PlayerPrivate::readCompleteRecordEntry(milliseconds maxSpan, const PlayerRecordEntryFilter& filter)
{
    PlayerRecordEntry entry;
    readRecordEntry(filter, entry);
    // Back where it started on every exit, a failed read or provider included.
    const auto restore = gsl::finally([this, mark = index.mark()] { index.restore(mark); });
    // From here on `missing` names just the cameras without a frame, and it shrinks with each
    // entry that supplies some.
    auto missing = details::getFilterToCompleteRecordEntry(entry, devices, filter);
    milliseconds elapsed(0);
    while (!details::isRecordEntryComplete(entry, devices, missing)) {
        // With a span of 100 ms and periods of 40, 50 and 40, two moves bring `elapsed` to 90; the
        // third is refused, as 40 > 100 - 90.
        const milliseconds period = index.forwardPeriod();
        // Also ends at the last entry, whose period is 0.
        if (period > maxSpan - elapsed || period == milliseconds(0))
            break;
        elapsed += period;
        index.goToNext();
        PlayerRecordEntry following;
        readRecordEntry(missing, following);
        // A device frame brings the frames of all its cameras, so the entry read may hold more
        // than was missing; only what is still lacking is moved over.
        details::updateNotCompleteEntry(std::move(following), entry, devices, filter);
        missing = details::getFilterToCompleteRecordEntry(entry, devices, missing);
    }
    return entry;
}

} // namespace lumivexio
