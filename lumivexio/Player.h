#pragma once

#include "lumivexio/FrameUnpack.h"
#include "lumivexio/Milliseconds.h"
#include "lumivexio/PlayerRecordEntry.h"
#include "lumivexio/PlayerRecordEntryFilter.h"
#include "lumivexio/Rfc3339.h"
#include "lumivexio/Schema.h"
#include "lumivexio/Uuid.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivexio {

class PlayerPrivate;

// Reads record and annotation files: opens one, indexes its entries by millisecond and walks
// them with a play position in signed milliseconds from the record's start, which always
// stands on an indexed entry. Reads what the entry there holds, filtered or completed with
// frames of the following entries, and the record-wide descriptions. Errors are exceptions:
// runtime_error "File is closed" for a read on a closed player, the record file's own errors
// otherwise. One thread at a time; no Qt, no threads.
class Player {
public:
    using EntryCount = std::function<std::size_t(const v1::RecordTimestampEntryT&)>;
    using EntryPredicate = std::function<bool(const v1::RecordTimestampEntryT&)>;

    // Closed when `path` is empty, else opened as `open` does.
    explicit Player(std::string_view path = {});
    ~Player();
    // A moved-from player may only be destroyed or assigned to.
    Player(Player&& other) noexcept;
    Player& operator=(Player&& other) noexcept;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Reads the index and the devices with both checks on, then applies the two flags to the
    // entries read later. On failure the player is closed and the error raised unchanged.
    void open(std::string_view path);
    // The flags and the camera frame provider stay.
    void close();
    bool isOpen() const;
    static bool exists(std::string_view path);
    std::uint64_t size() const;

    bool verifyCrc() const;
    void setVerifyCrc(bool verify);
    // Off, a table is still bounds-checked before it is read.
    bool verifyFlatbuffers() const;
    void setVerifyFlatbuffers(bool verify);
    // Gives the object each stored camera frame is unpacked into (e.g. with recycled pixel
    // storage); an empty function gives new objects.
    void setCameraFrameProvider(details::CameraFrameProvider provider);

    // 0 without version.
    std::int32_t versionMajor() const;
    std::int32_t versionMinor() const;
    // All zeros when the record holds no valid uuid.
    Uuid uuid() const;
    bool syncWithTimecode() const;
    // The stored date, or the start (end) timestamp as "%FT%TZ" when none is stored.
    std::string createdAt() const;
    std::string lastEditedAt() const;
    // Raise runtime_error for a stored date that does not parse.
    details::NanosecondTimePoint createdAtTimePoint() const;
    details::NanosecondTimePoint lastEditedAtTimePoint() const;

    std::chrono::milliseconds duration() const;
    std::chrono::milliseconds position() const;
    // Forward moves land on the entry at or after the target (the last entry when the stored
    // end lies beyond it), backward moves on the entry at or before it, targets at or below 0
    // on the first entry; targets beyond the duration count as the duration.
    void setPosition(std::chrono::milliseconds position);
    // Compare positions only: with a stored range wider than the entries they can be true
    // where stepping is not possible.
    bool hasNext() const;
    bool hasPrevious() const;
    bool goToNext();
    bool goToPrevious();
    // To the first following entry that satisfies `predicate`; invalid_argument when empty.
    bool goToNext(const EntryPredicate& predicate);
    bool goToNextWithPredicate(const EntryPredicate& predicate);
    // Time to the next and from the previous entry; 0 at either end.
    std::chrono::milliseconds forwardPeriod() const;
    std::chrono::milliseconds backwardPeriod() const;
    Milliseconds startTimestamp() const;
    Milliseconds endTimestamp() const;
    // The first and last indexed timestamps.
    std::optional<Milliseconds> implicitStartTimestamp() const;
    std::optional<Milliseconds> implicitEndTimestamp() const;
    Milliseconds absolutePosition() const;
    // start + position, 0 below the epoch.
    Milliseconds toAbsoluteTimestamp(std::chrono::milliseconds position) const;
    // timestamp - start; gsl::narrowing_error when that does not fit.
    std::chrono::milliseconds toRelativeMs(Milliseconds timestamp) const;

    // What the entry at the position lists, by `count`; 0 without entry, also when closed.
    // invalid_argument when `count` is empty.
    std::size_t countAvailable(const EntryCount& count) const;
    // Camera frames plus device frames (one each, whatever cameras it holds).
    std::size_t framesAvailable() const;
    std::size_t depthMapsAvailable() const;
    std::size_t imuBeaconsAvailable() const;
    std::size_t annotatedTrackersAvailable() const;
    std::size_t cameraFrameMasksAvailable() const;
    std::size_t annotatedTrackerSegmentationAvailable() const;
    // To the first following entry whose count is not 0.
    bool goToNextFramesAvailable();
    bool goToNextDepthMapsAvailable();
    bool goToNextImuBeaconsAvailable();
    bool goToNextAnnotatedTrackersAvailable();
    bool goToNextCameraFrameMasksAvailable();
    bool goToNextAnnotatedTrackerSegmentationAvailable();

    // The record-wide descriptions, read from the file at every call, in index order.
    std::vector<v1::DeviceT> readDevices() const;
    std::vector<v1::AnnotatedTrackerMetaT> readAnnotatedTrackerMetas() const;
    std::vector<v1::ActionAreaT> readActionAreas() const;
    std::vector<v1::UwbTagMetaT> readUwbTagMetas() const;
    std::vector<v1::UwbAnchorMetaT> readUwbAnchorMetas() const;
    std::vector<v1::UwbSystemMetaT> readUwbSystemMetas() const;

    // What the entry at the position holds and `filter` lets through; an empty entry when the
    // index is empty. Does not move the position.
    PlayerRecordEntry readRecordEntry(const PlayerRecordEntryFilter& filter = {}) const;
    // The same into `entry`, whose lists keep their storage: with a camera frame provider that
    // recycles frames, reading entry after entry allocates nothing for frames. On failure
    // `entry` holds what was read before.
    void readRecordEntry(PlayerRecordEntry& entry, const PlayerRecordEntryFilter& filter = {}) const;
    // The same, completed with the first frame of each camera it lacks from the entries that
    // follow within `maxSpan`. The position is the same afterwards, also when a read fails.
    PlayerRecordEntry readCompleteRecordEntry(
        std::chrono::milliseconds maxSpan, const PlayerRecordEntryFilter& filter = {}) const;

private:
    std::unique_ptr<PlayerPrivate> _d;
};

} // namespace lumivexio
