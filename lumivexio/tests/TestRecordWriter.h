#pragma once

#include "lumivexio/RecordFile.h"
#include "lumivexio/Schema.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace lumivexio::test {

// Writes a record block by block through RecordFile with an index made by hand, so that a test
// can state what no recorder writes: entries out of order, one millisecond listed twice, a
// stored range of its own. References carry the identity fields of what they point at.
class TestRecordWriter {
public:
    explicit TestRecordWriter(const std::string& path);

    // Written by finish(); the range, dates, uuid and version are the test's to set.
    v1::RecordMetaT meta;

    void add(const v1::DeviceT& device);
    void add(const v1::AnnotatedTrackerMetaT& meta);
    void add(const v1::ActionAreaT& area);
    void add(const v1::UwbTagMetaT& meta);
    void add(const v1::UwbSystemMetaT& meta);
    void add(const v1::UwbAnchorMetaT& meta);

    // A new index entry, last in the list.
    v1::RecordTimestampEntryT& entry(std::uint64_t timestamp);
    void add(v1::RecordTimestampEntryT& entry, const v1::CameraFrameT& frame);
    void add(v1::RecordTimestampEntryT& entry, const v1::DeviceFrameT& frame);
    void add(v1::RecordTimestampEntryT& entry, const v1::DepthMapFrameT& frame);
    void add(v1::RecordTimestampEntryT& entry, const v1::ImuBeaconT& beacon);
    void add(v1::RecordTimestampEntryT& entry, const v1::AnnotatedTrackerMeasureT& measure);
    void add(v1::RecordTimestampEntryT& entry, const v1::CameraFrameMaskT& mask);
    void add(v1::RecordTimestampEntryT& entry, const v1::AnnotatedTrackerSegmentationT& segmentation);
    void add(v1::RecordTimestampEntryT& entry, const v1::UwbTagMeasureT& measure);
    void add(v1::RecordTimestampEntryT& entry, const v1::UwbAnchorMeasureT& measure);
    void add(v1::RecordTimestampEntryT& entry, const v1::DebugReportT& report);

    // Writes the index and the trailer; returns the index block's offset.
    std::uint64_t finish();

private:
    RecordFile _file;
};

// A record of a kind with a uid field, default but for the uid.
template <class Record>
Record withUid(std::uint32_t uid)
{
    Record record;
    record.uid = uid;
    return record;
}

// A small frame of 4 samples of `fill` with a uid.
v1::CameraFrameT frameOf(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint8_t fill = 0);
// A device frame holding a frame of each camera; its frames carry no device uid of their own.
v1::DeviceFrameT deviceFrameOf(std::uint32_t deviceUid, std::initializer_list<std::uint32_t> cameraUids);
// A device of named cameras "cam<uid>" with serials "S<uid>".
v1::DeviceT deviceOf(std::uint32_t uid, std::initializer_list<std::uint8_t> cameraUids);

// A record for a player to walk: every kind of block once, a creation date, and three entries
// whose frames a complete read borrows.
void writePlayableRecord(const std::string& path);

} // namespace lumivexio::test
