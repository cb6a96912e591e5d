#pragma once

#include "lumivexio/FrameParts.h"
#include "lumivexio/FrameUnpack.h"
#include "lumivexio/PlayerIndex.h"
#include "lumivexio/PlayerRecordEntry.h"
#include "lumivexio/PlayerRecordEntryFilter.h"
#include "lumivexio/RecordFile.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace lumivexio {

// The state of a player and its reads. One thread at a time.
class PlayerPrivate {
public:
    // Back to the closed state; the flags and the provider stay.
    void reset();
    void open(std::string_view path);
    // runtime_error "File is closed" unless the file is open.
    void requireOpen() const;

    template <class Record, class MetaEntries>
    std::vector<Record> readAll(const MetaEntries& entries);
    std::vector<v1::DeviceT> readDevices();

    void readRecordEntry(const PlayerRecordEntryFilter& filter, PlayerRecordEntry& entry);
    PlayerRecordEntry readCompleteRecordEntry(std::chrono::milliseconds maxSpan, const PlayerRecordEntryFilter& filter);
    // The entry at the position in the object form, for callers that look at it that way;
    // valid until the next call. Null when the index is empty.
    const v1::RecordTimestampEntryT* currentObjectEntry();

    bool verifyCrc = true;
    bool verifyFlatbuffers = true;
    RecordFile file;
    v1::RecordMetaT meta;
    details::PlayerIndex index;
    std::vector<v1::DeviceT> devices;
    // Every frame is read into it.
    std::vector<std::uint8_t> buffer;
    details::CameraFrameProvider cameraFrameProvider;

private:
    using References = details::PlayerIndex::References;

    void readIndex();
    void readCameraFrames(References references, const PlayerRecordEntryFilter& filter,
        std::vector<v1::CameraFrameT>& frames);
    template <class Record>
    void readReferenced(References references, details::TimestampList list, const PlayerRecordEntryFilter& filter,
        std::vector<Record>& records);

    details::FrameParts _frameParts;
    v1::RecordTimestampEntryT _objectEntry;
};

template <class Record, class MetaEntries>
std::vector<Record> PlayerPrivate::readAll(const MetaEntries& entries)
{
    requireOpen();
    std::vector<Record> records(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        file.read(entries[i]->offset, records[i]);
    return records;
}

} // namespace lumivexio
