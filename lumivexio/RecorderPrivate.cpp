/*
 * Keeps a record file and its in-memory index in step: a write appends a block, indexes its offset
 * and then asks whether a checkpoint is due. `open` starts a new index or continues the one in the
 * file, by its trailer or, failing that, by recovery. Whole indexes are written with a trailer,
 * changes without one, and a checkpoint of either kind restarts the pace for the next.
 * `_lastIndexBlockSize` links these paths: 0 after opening calls for a whole index first, later it
 * sets how much data must follow.
 */
#include "lumivexio/RecorderPrivate.h"

#include "lumivexio/CameraFramePacking.h"
#include "lumivexio/MetaVersion.h"
#include "lumivexio/MonotonicTimestamp.h"
#include "lumivexio/RecordFilePrivate.h"
#include "lumivexio/RecordRecovery.h"
#include "lumivexio/Recorder.h"
#include "lumivexio/Rfc3339.h"
#include "lumivexio/Timestamp.h"
#include "lumivexio/Uuid.h"

#include <chrono>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace lumivexio {

RecorderPrivate::RecorderPrivate() : file(std::make_unique<RecordFile>()) {}

// The checkpoint interval and the frame mode are settings of the caller and survive; only what
// belongs to one file goes.
void RecorderPrivate::reset()
{
    file = std::make_unique<RecordFile>();
    index = details::RecordIndex();
    _lastIndexBlockSize = 0;
    _lastIndexSize = 0;
}

void RecorderPrivate::startNewIndex()
{
    reset();
    // A new record says it has no legacy device block.
    index.meta().device_offset_deprecated = std::numeric_limits<std::uint64_t>::max();
}

void RecorderPrivate::open(std::string_view path, bool append)
{
    // Has to come before `startNewIndex`, which drops the old index. If it throws, the old file
    // stays open with its index.
    if (file->isOpen())
        finish();
    startNewIndex();
    const std::string name(path);
    bool recovered = false;
    try {
        if (append && RecordFile::exists(name))
            recovered = continueFile(name);
        else
            file->open(name, OpenMode::Write);
    } catch (...) {
        // A failed recovery may leave the file open; without this reset the destructor would
        // append an index to a file that was refused.
        startNewIndex();
        throw;
    }
    updateMetaTimestamp();
    auto& meta = index.meta();
    if (!isVectorValidUuid(meta.uuid))
        meta.uuid = uuidToVector(generateUuid());
    checkpointCount = 0;
    // A new record has no index in the file that changes could follow.
    wholeIndexDue = _lastIndexBlockSize == 0;
    startPace();
    // Later scans must not have to cross the torn bytes.
    if (recovered)
        checkpoint();
}

bool RecorderPrivate::continueFile(const std::string& path)
{
    file->open(path, OpenMode::ReadWrite);
    // An empty file has nothing to lose, and nothing to recover either.
    if (file->size() == 0)
        return false;
    if (auto meta = readFinishedIndex()) {
        continueWith(std::move(*meta));
        return false;
    }
    recover(path);
    return true;
}

std::optional<v1::RecordMetaT> RecorderPrivate::readFinishedIndex()
{
    try {
        const auto metaOffset = file->readMetaOffset();
        v1::RecordMetaT meta;
        file->read(metaOffset, meta);
        // Set only after the read succeeded, so an unreadable index leaves both sizes at 0. In a
        // file of 1000 bytes with the index block at 792, the 8 trailer bytes leave 200 for the
        // block, header included.
        _lastIndexBlockSize = file->size() - 8 - metaOffset;
        _lastIndexSize = _lastIndexBlockSize - RecordFilePrivate::HEADER_SIZE;
        return meta;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void RecorderPrivate::recover(const std::string& path)
{
    details::RecordRecovery recovery(*file, path);
    auto checkpoint = recovery.findLastCheckpoint();
    std::uint64_t scanFrom = 0;
    if (checkpoint) {
        scanFrom = checkpoint->end;
        _lastIndexBlockSize = checkpoint->end - 8 - checkpoint->indexOffset;
        _lastIndexSize = _lastIndexBlockSize - RecordFilePrivate::HEADER_SIZE;
        continueWith(std::move(checkpoint->meta));
    } else {
        // The blocks are continued from the start, into the index of a new record.
        v1::RecordMetaT fresh = std::move(index.meta());
        continueWith(std::move(fresh));
    }
    // `scan` stands on the left so that it runs even with a checkpoint. Finding no further block
    // is an error only without one, when nothing at all was recovered.
    if (recovery.scan(scanFrom, index) == 0 && !checkpoint)
        throw std::runtime_error("Fail to recover record " + path);
    // The index blocks followed bring the version their writer gave.
    setContinuedVersion();
}

void RecorderPrivate::continueWith(v1::RecordMetaT&& meta)
{
    // A 1.0 index whose device could not be read would lose its device for good once rewritten.
    if (!details::patchMeta(*file, meta))
        throw std::runtime_error("Fail to append to record with an incomplete version 1.0 upgrade");
    index = details::RecordIndex(std::move(meta));
    setContinuedVersion();
}

void RecorderPrivate::setContinuedVersion()
{
    auto& meta = index.meta();
    if (!meta.version)
        meta.version = std::make_unique<v1::RecordMetaVersionT>();
    meta.version->major = Recorder::versionMajor();
    meta.version->minor = Recorder::versionMinor();
}

void RecorderPrivate::close()
{
    if (file->isOpen())
        finish();
    reset();
}

void RecorderPrivate::finish()
{
    updateMetaTimestamp();
    writeIndex();
    file->flush();
}

void RecorderPrivate::finishQuietly() noexcept
{
    try {
        if (file->isOpen())
            finish();
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
    }
}

void RecorderPrivate::writeIndex()
{
    // Sized from the last whole index so that a long record's index is not regrown many times.
    flatbuffers::FlatBufferBuilder builder(std::max<std::size_t>(1024, _lastIndexSize + _lastIndexSize / 8));
    builder.Finish(index.pack(builder));
    const auto offset = file->writeBlock(v1::RecordEntryType::RecordMeta, builder.GetBufferPointer(), builder.GetSize());
    // Follows the block, because a finished record's index is found through the offset at the end
    // of the file.
    file->writeMetaOffset(offset);
    _lastIndexBlockSize = RecordFilePrivate::HEADER_SIZE + builder.GetSize();
    _lastIndexSize = builder.GetSize();
    // Cleared after both writes, so that changes whose write threw are still pending.
    index.clearChanges();
    wholeIndexDue = false;
}

void RecorderPrivate::writeChanges()
{
    flatbuffers::FlatBufferBuilder builder(1024);
    builder.Finish(index.packChanges(builder));
    // No trailer: a reader never takes the changes for the index.
    file->writeBlock(v1::RecordEntryType::RecordMeta, builder.GetBufferPointer(), builder.GetSize());
    file->flush();
    // `_lastIndexSize` stays as it was, since it sizes the builder for a whole index, not for
    // changes.
    _lastIndexBlockSize = RecordFilePrivate::HEADER_SIZE + builder.GetSize();
    index.clearChanges();
}

void RecorderPrivate::updateMetaTimestamp()
{
    const details::NanosecondTimePoint now{std::chrono::milliseconds(Timestamp::now())};
    auto& meta = index.meta();
    if (!meta.meta_timestamp)
        meta.meta_timestamp = std::make_unique<v1::RecordMetaTimestampT>();
    const auto text = details::timePointToRfc3339(now);
    if (meta.meta_timestamp->created_at.empty())
        meta.meta_timestamp->created_at = text;
    meta.meta_timestamp->last_edited_at = text;
}

void RecorderPrivate::write(const v1::CameraFrameT& frame)
{
    if (!frame.uid)
        throw std::runtime_error("Fail to write frame with invalid uid");
    if (writeFrameAsCameraFrame) {
        // The explicit template argument picks the generic write; a plain `write(frame)` would
        // choose this overload again and recurse without end.
        write<v1::CameraFrameT>(frame);
        return;
    }
    v1::DeviceFrameT deviceFrame;
    // Keeps the low 8 bits only, so device 300 becomes 44; `device_uid` below holds the full
    // value.
    deviceFrame.id_deprecated = static_cast<std::uint8_t>(frame.uid->device_uid());
    deviceFrame.timestamp = frame.host_timestamp;
    deviceFrame.frames.push_back(std::make_unique<v1::CameraFrameT>(frame));
    deviceFrame.device_uid = frame.uid->device_uid();
    write<v1::DeviceFrameT>(deviceFrame);
}

void RecorderPrivate::write(const v1::CameraFrameT& frame, const CameraFrameSamples& samples)
{
    if (!frame.uid)
        throw std::runtime_error("Fail to write frame with invalid uid");
    if (!writeFrameAsCameraFrame) {
        write(details::CameraFramePacking::withSamples(frame, samples));
        return;
    }
    // This path goes round the generic write, so it indexes the block and checks for a checkpoint
    // itself. The reference is added after the write, which yields its offset and may throw.
    const auto offset = static_cast<std::uint64_t>(file->write(frame, samples));
    index.add(offset, frame);
    checkpointIfDue();
}

void RecorderPrivate::write(const v1::DeviceFrameT& frame)
{
    if (!writeFrameAsCameraFrame) {
        write<v1::DeviceFrameT>(frame);
        return;
    }
    // Only the inner frames are stored, each as a block of its own. Those ahead of a frame without
    // uid are already written when it throws.
    for (const auto& cameraFrame : frame.frames) {
        if (!cameraFrame || !cameraFrame->uid)
            throw std::runtime_error("Fail to write frame with invalid uid");
        write<v1::CameraFrameT>(*cameraFrame);
    }
}

void RecorderPrivate::startPace()
{
    _lastCheckpointTime = MonotonicTimestamp::now();
    _sizeAtLastCheckpoint = file->size();
}

void RecorderPrivate::checkpoint()
{
    if (!file->isOpen())
        return;
    finish();
    ++checkpointCount;
    // Taken after the index was written, so that its own bytes don't count as new data.
    startPace();
}

void RecorderPrivate::checkpointIfDue()
{
    if (checkpointInterval.count() == 0 || !file->isOpen())
        return;
    const std::uint64_t now = MonotonicTimestamp::now();
    // The first test keeps the unsigned difference from wrapping should the clock read less than
    // last time.
    const bool intervalPassed = now >= _lastCheckpointTime && now - _lastCheckpointTime >= checkpointInterval.count();
    // Index blocks never outweigh the data between them.
    const bool enoughData = file->size() - _sizeAtLastCheckpoint >= _lastIndexBlockSize;
    // Both are needed: after a 2000-byte index block, 1500 new bytes wait however long ago the
    // last checkpoint was.
    if (!intervalPassed || !enoughData)
        return;
    if (wholeIndexDue || !index.changesAreEntries()) {
        checkpoint();
        return;
    }
    writeChanges();
    ++checkpointCount;
    startPace();
}

} // namespace lumivexio
