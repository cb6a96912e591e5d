#pragma once

#include "lumivex/net/DeviceFrame.h"
#include "lumivex/net/record/FlatbufferBuffer.h"
#include "lumivex/net/record/RecordFile.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace lumivex::net {

// Plays a legacy record: opens it read-only, loads its index (a version-1 index is upgraded in
// memory), keeps a position in milliseconds from the record's start and reads the entry recorded
// there: device frames merged per device and patched from the recorded device descriptions,
// depth maps, IMU beacons, tracker measures and detection boxes, the boxes attached to the
// camera frames they were detected in. It never writes. Failures are false results with the
// reason in `error`. One thread at a time.
class Player {
public:
    using DeviceFrame = std::shared_ptr<net::DeviceFrame>;
    template <class Table>
    using FlatbufferBuffer = net::FlatbufferBuffer<Table>;
    using Devices = std::vector<FlatbufferBuffer<fbs::Device>>;

    struct RecordEntry {
        std::uint64_t timestamp = 0;
        std::uint64_t position = 0;
        std::vector<DeviceFrame> deviceFrames;
        std::vector<FlatbufferBuffer<fbs::DepthMapFrame>> depthMaps;
        std::vector<FlatbufferBuffer<fbs::ImuBeacon>> imuBeacons;
        std::vector<FlatbufferBuffer<fbs::AnnotatedTrackerMeasure>> annotatedTrackers;
        std::vector<FlatbufferBuffer<fbs::DetectionBoundingBox>> detectionBoundingBoxes;
    };

    using EntryPredicate = std::function<bool(const fbs::RecordTimestampEntryT&)>;
    using EntryCount = std::function<std::uint64_t(const fbs::RecordTimestampEntryT&)>;

    Player() = default;
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool open(const std::string& path);
    bool close();
    bool isOpen() const { return _file.isOpen(); }
    // The reason of the last failure, kept after a failed open closed the file.
    const std::string& error() const { return _file.isOpen() ? _file.error() : _error; }
    const std::string& fileName() const { return _file.fileName(); }
    std::uint64_t size() const { return _file.size(); }

    // Both checks are on by default and applied at every open; true when the file was open.
    bool setVerifyCrc(bool verify);
    bool setVerifyFlatbuffers(bool verify);
    bool verifyCrc() const { return _verifyCrc; }
    bool verifyFlatbuffers() const { return _verifyFlatbuffers; }
    void setMergeDeviceFrame(bool merge) { _mergeDeviceFrame = merge; }
    bool mergeDeviceFrame() const { return _mergeDeviceFrame; }
    void setAutoPatchFrame(bool patch) { _autoPatchFrame = patch; }
    bool autoPatchFrame() const { return _autoPatchFrame; }
    void setAutoInjectDetectionBoundingBox(bool inject) { _autoInjectDetectionBoundingBox = inject; }
    bool autoInjectDetectionBoundingBox() const { return _autoInjectDetectionBoundingBox; }
    bool isV1() const { return _v1; }

    const fbs::RecordMetaT& meta() const { return _meta; }
    const Devices& devices() const { return _devices; }
    const std::vector<FlatbufferBuffer<fbs::ActionArea>>& actionAreas() const { return _actionAreas; }
    const std::vector<FlatbufferBuffer<fbs::AnnotatedTrackerMeta>>& trackerMetas() const { return _trackerMetas; }

    std::uint64_t duration() const { return _meta.end_timestamp - _meta.start_timestamp; }
    std::uint64_t position() const { return _position; }
    // Forward lands on the first recorded timestamp at or after the target, backward on the
    // last one at or before it; with nothing recorded the position stays.
    void setPosition(std::uint64_t position);
    bool hasNext() const { return _position != duration(); }
    bool hasPrevious() const { return _position != 0; }
    std::uint64_t forwardPeriod() const;
    std::uint64_t backwardPeriod() const;
    bool goToNext();
    bool goToPrevious();
    bool goToNextWithPredicate(const EntryPredicate& predicate);
    bool goToNextFramesAvailable();
    bool goToNextDepthMapAvailable();
    bool goToNextImuBeaconsAvailable();
    bool goToNextAnnotatedTrackerAvailable();
    bool goToNextDetectionBoundingBoxAvailable();
    std::uint64_t absolutePosition() const { return toAbsoluteTimestamp(static_cast<std::int64_t>(_position)); }
    std::uint64_t toAbsoluteTimestamp(std::int64_t relative) const;
    std::int64_t toRelativeMs(std::uint64_t timestamp) const;

    std::uint64_t countAvailableAtCurrentRecordTimestampEntry(const EntryCount& count) const;
    std::uint64_t framesAvailable() const;
    std::uint64_t depthMapAvailable() const;
    std::uint64_t imuBeaconsAvailable() const;
    std::uint64_t annotatedTrackersAvailable() const;
    std::uint64_t detectionBoundingBoxesAvailable() const;

    bool read(std::uint64_t offset, FlatbufferBuffer<fbs::Device>& view);
    bool read(std::uint64_t offset, DeviceFrame& frame);
    bool read(std::uint64_t offset, FlatbufferBuffer<fbs::ImuBeacon>& view);
    bool read(std::uint64_t offset, FlatbufferBuffer<fbs::ActionArea>& view);
    bool read(std::uint64_t offset, FlatbufferBuffer<fbs::AnnotatedTrackerMeasure>& view);
    bool read(std::uint64_t offset, FlatbufferBuffer<fbs::DetectionBoundingBox>& view);
    bool read(std::uint64_t offset, FlatbufferBuffer<fbs::AnnotatedTrackerMeta>& view);
    bool read(std::uint64_t offset, FlatbufferBuffer<fbs::DepthMapFrame>& view);
    // The blocks the index lists; the first failure ends the list with the failed view.
    bool read(Devices& devices);
    bool read(std::vector<FlatbufferBuffer<fbs::ActionArea>>& areas);
    bool read(std::vector<FlatbufferBuffer<fbs::AnnotatedTrackerMeta>>& metas);
    bool read(const fbs::RecordTimestampDeviceFrameEntryT& reference, std::set<std::uint32_t>& seenIds,
        std::vector<DeviceFrame>& frames);
    bool read(const fbs::RecordTimestampEntryT& entry, RecordEntry& out);
    // The entry at the position; false when none is recorded exactly there.
    bool read(RecordEntry& out);
    // The entry at the position, its devices' missing cameras taken from the entries that follow
    // within `maxSpan` milliseconds. The position is the same afterwards, whatever the result.
    bool readComplete(RecordEntry& out, const Devices& devices, std::uint64_t maxSpan);

    static bool isRecordEntryComplete(const RecordEntry& entry, const Devices& devices);
    static void updateNotCompleteDeviceFrame(const net::DeviceFrame& source, net::DeviceFrame& target);
    static void updateNotCompleteEntry(const RecordEntry& source, RecordEntry& target);

    // Lenient: a wanted uid of 0 or a device without uid matches too.
    static bool deviceUidMatches(std::uint32_t wanted, bool lenient, const fbs::Device& device);
    static void patch(Frame& frame, const flatbuffers::Vector<flatbuffers::Offset<fbs::Camera>>& cameras);
    static void patch(net::DeviceFrame& frame, const std::vector<const fbs::Device*>& devices);
    static void patch(const std::vector<DeviceFrame>& frames, const std::vector<const fbs::Device*>& devices);
    static void patch(const std::vector<DeviceFrame>& frames, const Devices& devices);
    void injectDetectionBoundingBoxes(const RecordEntry& entry) const;

    void updateMetaFromV1();
    void updateMetaDeviceFromV1();
    void updateMetaFrameFromV1();

private:
    using TimestampMap = std::map<std::uint64_t, fbs::RecordTimestampEntryT*>;

    bool readMeta();
    void updateTimestampMap();
    void reset();
    bool fail();
    TimestampMap::const_iterator currentEntry() const;
    void moveTo(TimestampMap::const_iterator entry) { _position = entry->first - _meta.start_timestamp; }
    template <class Table>
    bool readView(std::uint64_t offset, FlatbufferBuffer<Table>& view);
    template <class Table, class Entry>
    bool readList(const std::vector<std::shared_ptr<Entry>>& entries, std::vector<FlatbufferBuffer<Table>>& views);
    template <class Table, class Reference>
    bool readReferences(const std::vector<std::shared_ptr<Reference>>& references,
        std::vector<FlatbufferBuffer<Table>>& views);

    bool _v1 = false;
    bool _verifyCrc = true;
    bool _verifyFlatbuffers = true;
    bool _mergeDeviceFrame = true;
    bool _autoPatchFrame = true;
    bool _autoInjectDetectionBoundingBox = true;
    std::uint64_t _position = 0;
    RecordFile _file;
    fbs::RecordMetaT _meta;
    TimestampMap _timestamps;
    Devices _devices;
    std::vector<FlatbufferBuffer<fbs::ActionArea>> _actionAreas;
    std::vector<FlatbufferBuffer<fbs::AnnotatedTrackerMeta>> _trackerMetas;
    std::string _error;
};

} // namespace lumivex::net
