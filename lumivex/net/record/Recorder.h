#pragma once

#include "lumivex/net/DeviceFrame.h"
#include "lumivex/net/record/RecordFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumivex::net {

namespace details {
// No device frame, IMU beacon, tracker measure, detection box or depth map is referenced.
bool isEmpty(const fbs::RecordTimestampEntryT& entry);
} // namespace details

// Writes legacy records: every write appends one block and files its offset in the index held
// in memory (descriptions by uid, timed blocks in one entry per millisecond); `close` writes the
// index as the last block and the trailer that points at it. An existing record can be
// continued, and references dropped from its index; blocks are never rewritten. One thread at a
// time.
class Recorder {
public:
    using TimestampEntry = fbs::RecordTimestampEntryT;
    using EntryChange = std::function<void(TimestampEntry&)>;
    template <class Reference>
    using References = std::vector<std::shared_ptr<Reference>>;
    template <class Reference>
    using Predicate = std::function<bool(const Reference&)>;
    template <class Reference>
    using Select = std::function<References<Reference>&(TimestampEntry&)>;

    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // With `append`, a readable record at the path is continued and a missing one created; any
    // other file there is refused, untouched.
    bool open(const std::string& path, bool append);
    // Writes the index and the trailer, which end the file; false when they could not be written.
    bool close();
    // A readable record lies at the path (its index reads back with the CRC checked).
    static bool exists(const std::string& path);
    void reset();

    bool isOpen() const { return _file.isOpen(); }
    const std::string& error() const { return _file.isOpen() ? _file.error() : _error; }
    const std::string& fileName() const { return _file.fileName(); }
    std::uint64_t size() const { return _file.size(); }
    std::uint64_t duration() const { return _meta.end_timestamp - _meta.start_timestamp; }
    std::uint64_t startTimestamp() const { return _meta.start_timestamp; }
    std::uint64_t endTimestamp() const { return _meta.end_timestamp; }
    const fbs::RecordMetaT& meta() const { return _meta; }

    bool write(const fbs::DeviceT& device);
    bool write(const DeviceFrame& frame);
    bool write(const fbs::ImuBeaconT& beacon);
    bool write(const fbs::ActionAreaT& area);
    bool write(const fbs::AnnotatedTrackerMeasureT& measure);
    bool write(const fbs::DetectionBoundingBoxT& box);
    bool write(const fbs::AnnotatedTrackerMetaT& meta);
    bool write(const fbs::DepthMapFrameT& depthMap);
    // The version-1 index: a plain list of device frames and one device.
    bool writeDeprecated(const DeviceFrame& frame);
    bool writeDeprecated(const fbs::DeviceT& device);

    void updateStartEndTimestamp(std::uint64_t timestamp);
    TimestampEntry& getOrInsertTimestampEntry(std::uint64_t timestamp);
    void updateRecordTimestampEntry(std::uint64_t timestamp, const EntryChange& change);

    void insertDeviceOffset(std::uint32_t uid, std::uint64_t offset);
    void insertTrackerMetaOffset(std::uint32_t uid, std::uint64_t offset);
    void insertActionAreaOffset(std::uint32_t uid, std::uint64_t offset);
    void insertImuBeaconOffset(std::uint64_t timestamp, std::uint32_t uid, std::uint64_t offset);
    void insertTrackerOffset(std::uint64_t timestamp, std::uint32_t uid, std::uint64_t offset);
    void insertFrameOffset(
        std::uint64_t timestamp, std::uint64_t offset, std::uint32_t id, const std::vector<std::uint32_t>& cameraUids);
    void insertDepthMapOffset(std::uint64_t timestamp, std::uint64_t offset, std::uint32_t frameUid, std::uint32_t cameraUid);
    void insertDetectionBoundingBoxOffset(
        std::uint64_t timestamp, const fbs::FrameUid& frameUid, std::uint32_t uid, std::uint64_t offset);
    void insertFrameOffsetDeprecated(std::uint64_t timestamp, std::uint64_t offset);

    // Each true when something was removed; the file is never touched.
    bool eraseDevice(std::uint32_t uid);
    bool eraseAnnotatedTrackerMeta(std::uint32_t uid);
    bool eraseActionArea(std::uint32_t uid);
    bool eraseDevices();
    bool eraseAnnotatedTrackerMetas();
    bool eraseActionAreas();
    bool eraseImuBeacons(std::uint64_t timestamp);
    bool eraseAnnotatedTrackers(std::uint64_t timestamp);
    bool eraseDetectionBoundingBoxes(std::uint64_t timestamp);
    bool eraseImuBeacon(std::uint64_t timestamp, std::uint32_t uid);
    bool eraseAnnotatedTracker(std::uint64_t timestamp, std::uint32_t uid);
    bool eraseDetectionBoundingBox(std::uint64_t timestamp, const fbs::FrameUid& frameUid, std::uint32_t uid);
    bool eraseImuBeacons();
    bool eraseAnnotatedTrackers();
    bool eraseDetectionBoundingBoxes();
    bool eraseAnnotatedTracker(std::uint32_t uid);
    bool eraseRecordTimestampEntryIfEmpty(std::uint64_t timestamp);
    bool eraseRecordTimestampEntryIfEmpty();

    template <class Reference>
    static bool removeIfUidMatch(References<Reference>& references, const Predicate<Reference>& predicate);
    template <class Reference>
    bool removeAllFromEveryEntries(const Select<Reference>& select, const Predicate<Reference>& predicate);

private:
    // Writes the block, then files its offset with `index`; the index stays as it was when the
    // write fails.
    template <class Object, class Index>
    bool writeIndexed(const Object& object, const Index& index);
    bool fail(std::string reason);
    bool inflateMeta();
    void rebuildIndex();
    TimestampEntry* entryAt(std::uint64_t timestamp) const;
    template <class Reference>
    bool eraseAt(std::uint64_t timestamp, const Select<Reference>& select, const Predicate<Reference>& predicate);
    template <class Entry>
    static bool eraseUid(std::vector<std::shared_ptr<Entry>>& entries, std::uint32_t uid);
    template <class Entry>
    static void insertUid(std::vector<std::shared_ptr<Entry>>& entries, std::uint32_t uid, std::uint64_t offset);

    RecordFile _file;
    fbs::RecordMetaT _meta;
    std::unordered_map<std::uint64_t, TimestampEntry*> _index;
    std::string _error;
};

} // namespace lumivex::net
