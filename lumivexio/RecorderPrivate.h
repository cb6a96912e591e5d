#pragma once

#include "lumivexio/Milliseconds.h"
#include "lumivexio/RecordFile.h"
#include "lumivexio/RecordIndex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lumivexio {

// The state behind a Recorder: the file, the index being built and the checkpoint pace.
class RecorderPrivate {
public:
    static constexpr Milliseconds DEFAULT_CHECKPOINT_INTERVAL{5000};

    RecorderPrivate();

    void open(std::string_view path, bool append);
    void close();
    // Appends the index and the trailer, and hands them to the system.
    void finish();
    // Finishes an open file without raising, for destructors.
    void finishQuietly() noexcept;

    // One block, then its index entry (nothing indexed when the block write fails), then a
    // checkpoint when one is due.
    template <class Record>
    void write(const Record& record)
    {
        const auto offset = static_cast<std::uint64_t>(file->write(record));
        index.add(offset, record);
        checkpointIfDue();
    }
    void write(const v1::CameraFrameT& frame);
    void write(const v1::CameraFrameT& frame, const CameraFrameSamples& samples);
    void write(const v1::DeviceFrameT& frame);
    template <class Record>
    void writeDeprecated(const Record& record)
    {
        const auto offset = static_cast<std::uint64_t>(file->write(record));
        index.addDeprecated(offset, record);
        checkpointIfDue();
    }

    // The index and the trailer.
    void checkpoint();
    // When due: what changed since the last checkpoint, or the whole index when the changes
    // cannot be told as entries, dates changed or the file holds no index yet.
    void checkpointIfDue();

    std::unique_ptr<RecordFile> file;
    details::RecordIndex index;
    bool writeFrameAsCameraFrame = true;
    Milliseconds checkpointInterval = DEFAULT_CHECKPOINT_INTERVAL;
    std::uint64_t checkpointCount = 0;
    // The next checkpoint tells the whole index.
    bool wholeIndexDue = true;

private:
    void reset();
    void startNewIndex();
    // Continues the record at `path`, recovering it when it was never finished; true then.
    bool continueFile(const std::string& path);
    // The index a finished record's trailer leads to.
    std::optional<v1::RecordMetaT> readFinishedIndex();
    void recover(const std::string& path);
    // Upgrades an index read from the file and makes it the one being built.
    void continueWith(v1::RecordMetaT&& meta);
    // A continued record gets the version append mode writes.
    void setContinuedVersion();
    void updateMetaTimestamp();
    void writeIndex();
    void writeChanges();
    void startPace();

    std::uint64_t _lastCheckpointTime = 0;
    std::uint64_t _sizeAtLastCheckpoint = 0;
    // Header included, that of changes too; later checkpoints wait for at least this many new
    // bytes.
    std::uint64_t _lastIndexBlockSize = 0;
    // The payload of the last whole index.
    std::uint64_t _lastIndexSize = 0;
};

} // namespace lumivexio
