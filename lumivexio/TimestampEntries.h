#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace lumivexio::details {

// The ten reference lists of a timestamp entry, in the order of the schema.
enum class TimestampList : std::uint8_t {
    DeviceFrames,
    ImuBeacons,
    AnnotatedTrackers,
    DepthMapFrames,
    CameraFrames,
    CameraFrameMasks,
    AnnotatedTrackerSegmentations,
    UwbTagMeasures,
    UwbAnchorMeasures,
    DebugReports,
};
constexpr int TIMESTAMP_LIST_COUNT = 10;

// One reference of a timestamp entry, 32 bytes whatever its list: the block offset and the
// identity fields that list copies from the record.
struct TimestampReference {
    std::uint64_t offset = 0;
    // Device frames, IMU beacons, trackers, depth maps and UWB measures: their uid; camera
    // frames: the frame uid; segmentations: the tracker uid.
    std::uint32_t uid = 0;
    // Depth maps, camera frames, masks and segmentations.
    std::uint32_t deviceUid = 0;
    // Camera frames, masks and segmentations; the left camera of a depth map.
    std::uint32_t cameraUid = 0;
    // The right camera of a depth map; the pooled camera uids of a device frame or the pooled
    // type of a debug report.
    std::uint32_t extra = 0;
    TimestampList list = TimestampList::DeviceFrames;
    // Camera frames: whether the frame uid is there at all.
    bool hasFrameUid = false;
};

// The timestamp entries of an index. Found by millisecond, where the first entry of a
// millisecond in creation order wins, and listed in creation order, which a reader keeps. Several
// entries of one millisecond come only from upgraded 1.0 indexes; all of them stay reachable.
class TimestampEntries {
public:
    struct Entry {
        std::uint64_t timestamp = 0;
        std::vector<TimestampReference> references;
        Entry* previous = nullptr;
        Entry* next = nullptr;

        bool empty() const { return references.empty(); }
    };

    TimestampEntries() = default;
    TimestampEntries(TimestampEntries&& other) noexcept;
    TimestampEntries& operator=(TimestampEntries&& other) noexcept;
    TimestampEntries(const TimestampEntries&) = delete;
    TimestampEntries& operator=(const TimestampEntries&) = delete;

    bool empty() const { return _byTime.empty(); }
    std::size_t size() const { return _byTime.size(); }
    std::optional<std::uint64_t> firstTimestamp() const;
    std::optional<std::uint64_t> lastTimestamp() const;

    // The first entry of the millisecond, or null.
    Entry* find(std::uint64_t timestamp);
    Entry& getOrInsert(std::uint64_t timestamp);
    // A new entry at the end of the creation order, also when the millisecond has one.
    Entry& append(std::uint64_t timestamp);
    // Removes the first entry of the millisecond when it is empty.
    void eraseIfEmpty(std::uint64_t timestamp);
    // Removes every empty entry.
    void eraseAllEmpty();

    template <class Visit>
    void forEachInTimeOrder(Visit visit)
    {
        for (auto& [timestamp, entry] : _byTime)
            visit(entry);
    }
    template <class Visit>
    void forEachInCreationOrder(Visit visit) const
    {
        for (const Entry* entry = _first; entry; entry = entry->next)
            visit(*entry);
    }

private:
    using ByTime = std::multimap<std::uint64_t, Entry>;

    ByTime::iterator firstOf(std::uint64_t timestamp);
    Entry& link(ByTime::iterator node);
    void erase(ByTime::iterator node);

    ByTime _byTime;
    Entry* _first = nullptr;
    Entry* _last = nullptr;
};

} // namespace lumivexio::details
