/*
 * Checks what the erase calls of a recorder leave in the index of the finished file. A table pairs
 * each call with its expected result, the text describing what remains and the entries that
 * vanish; one test runs each row against a freshly written fixture, closes the recorder and reads
 * the index back. The expected texts are spelled out from the uids and milliseconds in
 * writeFixture, so a change there has to be carried into the table. Further tests cover a closed
 * recorder, the time span after erasing, and writing a record again after its erasure.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "lumivexio/RecordFile.h"
#include "lumivexio/Recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

namespace lumivexio::test {
namespace {

using namespace std::chrono_literals;
using Entry = v1::RecordTimestampEntryT;
using Meta = v1::RecordMetaT;

// Takes the record by value, so a fresh sample can be altered and handed on. It fits kinds that
// have both a timestamp and a uid; segmentations, masks and reports are set up by their own
// helpers.
template <class Record>
Record at(Record record, std::uint64_t timestamp, std::uint32_t uid)
{
    record.timestamp = timestamp;
    record.uid = uid;
    return record;
}

// A segmentation is told apart by three uids together, so tests can vary one of them while the
// other two stay equal.
v1::AnnotatedTrackerSegmentationT segmentation(
    std::uint64_t timestamp, std::uint32_t tracker, std::uint32_t device, std::uint32_t camera)
{
    auto s = sample<v1::AnnotatedTrackerSegmentationT>();
    s.timestamp = timestamp;
    s.tracker_uid = tracker;
    s.device_uid = device;
    s.camera_uid = camera;
    return s;
}

// A mask is keyed by device and camera: camera 1 of device 7 and camera 1 of device 8 are
// different masks.
v1::CameraFrameMaskT maskAt(std::uint64_t timestamp, std::uint32_t device, std::uint32_t camera)
{
    auto m = sample<v1::CameraFrameMaskT>();
    m.timestamp = timestamp;
    m.device_uid = device;
    m.camera_uid = camera;
    return m;
}

// Sets no uid: reports are selected by time or all together, and both in the fixture keep the type
// given by the sample.
v1::DebugReportT report(std::uint64_t timestamp)
{
    auto r = sample<v1::DebugReportT>();
    r.timestamp = timestamp;
    return r;
}

// For descriptions, which take a uid but no time and are listed in the index itself instead of
// under a timestamp entry.
template <class Record>
Record sampleWithUid(Record record, std::uint32_t uid)
{
    record.uid = uid;
    return record;
}

// Every timed kind at 100 ms, and each kind alone at a millisecond of its own; descriptions of
// two uids each.
void writeFixture(Recorder& r)
{
    // Two uids of each description let a row that erases one show that the other stays. Devices 7
    // and 8 and trackers 9 and 10 are also the uids used by the timed records below.
    r.write(sampleWithUid(sample<v1::DeviceT>(), 7));
    r.write(sampleWithUid(sample<v1::DeviceT>(), 8));
    r.write(sampleWithUid(sample<v1::AnnotatedTrackerMetaT>(), 9));
    r.write(sampleWithUid(sample<v1::AnnotatedTrackerMetaT>(), 10));
    r.write(sampleWithUid(sample<v1::ActionAreaT>(), 1));
    r.write(sampleWithUid(sample<v1::ActionAreaT>(), 2));
    r.write(sampleWithUid(sample<v1::UwbTagMetaT>(), 1));
    r.write(sampleWithUid(sample<v1::UwbTagMetaT>(), 2));
    r.write(sampleWithUid(sample<v1::UwbSystemMetaT>(), 1));
    r.write(sampleWithUid(sample<v1::UwbSystemMetaT>(), 2));
    r.write(sampleWithUid(sample<v1::UwbAnchorMetaT>(), 1));
    r.write(sampleWithUid(sample<v1::UwbAnchorMetaT>(), 2));

    r.write(at(sample<v1::ImuBeaconT>(), 100, 1));
    r.write(at(sample<v1::ImuBeaconT>(), 100, 2));
    r.write(at(sample<v1::AnnotatedTrackerMeasureT>(), 100, 9));
    r.write(at(sample<v1::AnnotatedTrackerMeasureT>(), 100, 10));
    // The three keys overlap in parts: 9/7/1 shares its camera number with 9/8/1 and its device
    // with 10/7/2. An erasure that compared too few uids would take a neighbour along and change
    // the expected text.
    r.write(segmentation(100, 9, 7, 1));
    r.write(segmentation(100, 10, 7, 2));
    r.write(segmentation(100, 9, 8, 1));
    r.write(at(sample<v1::UwbTagMeasureT>(), 100, 1));
    r.write(at(sample<v1::UwbTagMeasureT>(), 100, 2));
    r.write(at(sample<v1::UwbAnchorMeasureT>(), 100, 1));
    r.write(at(sample<v1::UwbAnchorMeasureT>(), 100, 2));
    r.write(report(100));
    // Same overlap for masks: erasing camera 1 of device 7 must spare both 7/2 and 8/1.
    r.write(maskAt(100, 7, 1));
    r.write(maskAt(100, 7, 2));
    r.write(maskAt(100, 8, 1));

    // From here each record is alone at its millisecond, so erasing it empties the entry. The
    // entry at 100 is shared by many kinds and outlives the erasure of any one of them.
    r.write(at(sample<v1::ImuBeaconT>(), 200, 1));
    r.write(at(sample<v1::AnnotatedTrackerMeasureT>(), 300, 9));
    r.write(segmentation(400, 9, 7, 1));
    r.write(at(sample<v1::UwbTagMeasureT>(), 500, 1));
    r.write(at(sample<v1::UwbAnchorMeasureT>(), 600, 1));
    r.write(report(700));
    r.write(maskAt(800, 7, 1));
    auto frame = sample<v1::CameraFrameT>();
    // A camera frame is placed by its host timestamp. No row erases frames, so this entry stays in
    // each case and keeps the end at 900 ms.
    frame.host_timestamp = 900;
    r.write(frame);
}

// The entry times that writeFixture creates, in ascending order. Each row's expected list is this
// one minus the times it names as gone.
const std::vector<std::uint64_t> ALL = { 100, 200, 300, 400, 500, 600, 700, 800, 900 };

// "t:key,key t:key" over the entries that hold a reference of the kind, in list order.
template <class Key>
std::function<std::string(const Meta&)> describe(Key key)
{
    // The key function is captured by value because the returned closure outlives this call. For
    // the untouched beacons the result is "100:1,2 200:1".
    return [key](const Meta& meta) {
        std::ostringstream text;
        for (const auto& entry : meta.timestamp_entries) {
            const auto keys = key(*entry);
            // Entries without the kind leave no trace in the text, so an entry that was emptied
            // but kept shows up only in the comparison of timestamps.
            if (keys.empty())
                continue;
            // Nothing has been written before the first group, so the position is 0 and the space
            // goes only between groups.
            text << (text.tellp() > 0 ? " " : "") << entry->timestamp << ':';
            for (std::size_t i = 0; i < keys.size(); ++i)
                text << (i ? "," : "") << keys[i];
        }
        return text.str();
    };
}

// Keeps list order, so the expected texts depend on the order of writing too. Each item is
// dereferenced, so the lists must not hold null pointers.
template <class List, class Key>
std::vector<std::string> keysOf(const List& list, Key key)
{
    std::vector<std::string> keys;
    for (const auto& item : list)
        keys.push_back(key(*item));
    return keys;
}

// These describers have to be defined before the table that copies them: objects of one source
// file are initialized in the order of their definitions.
const auto uidKey = [](const auto& item) { return std::to_string(item.uid); };
const auto imuKeys = describe([](const Entry& e) { return keysOf(e.imu_beacons, uidKey); });
const auto trackerKeys = describe([](const Entry& e) { return keysOf(e.annotated_trackers, uidKey); });
const auto tagKeys = describe([](const Entry& e) { return keysOf(e.uwb_tag_measures, uidKey); });
const auto anchorKeys = describe([](const Entry& e) { return keysOf(e.uwb_anchor_measures, uidKey); });
// Both reports of the fixture have the same type, so it is the millisecond in the text that tells
// which one is left.
const auto reportKeys = describe([](const Entry& e) {
    return keysOf(e.debug_reports, [](const auto& r) { return r.type; });
});
// The key reads tracker/device/camera, so "9/8/1" is tracker 9 seen by camera 1 of device 8.
const auto segmentationKeys = describe([](const Entry& e) {
    return keysOf(e.annotated_tracker_segmentations, [](const auto& s) {
        return std::to_string(s.tracker_uid) + "/" + std::to_string(s.device_uid) + "/" + std::to_string(s.camera_uid);
    });
});
// The key reads device/camera; the sample's other mask fields do not appear in the text.
const auto maskKeys = describe([](const Entry& e) {
    return keysOf(e.camera_frame_masks,
        [](const auto& m) { return std::to_string(m.device_uid) + "/" + std::to_string(m.camera_uid); });
});

// Takes a pointer to the list member, so one function serves each description list of the index.
// The uids are joined by commas, as in "7,8", and an empty list gives an empty text.
template <class List>
std::function<std::string(const Meta&)> uidsOf(List Meta::*list)
{
    return [list](const Meta& meta) {
        std::string text;
        for (const auto& item : meta.*list)
            text += (text.empty() ? "" : ",") + std::to_string(item->uid);
        return text;
    };
}

// One row of the table: an erase call and the state it must leave behind.
struct EraseCase {
    const char* name;
    // Run twice on the same recorder, so it must not depend on state of its own.
    std::function<bool(Recorder&)> erase;
    // The expected return of the first call: true when something was erased, false when nothing
    // matched.
    bool result;
    std::function<std::string(const Meta&)> describe;
    // The exact text from the describer after closing. Rows that expect false spell out the whole
    // untouched fixture here, which shows that a miss changes nothing.
    const char* remains;
    // Entries gone with the erasure.
    std::vector<std::uint64_t> gone;
};

// As an example, erasing tracker uid 9 everywhere turns "100:9,10 300:9" into "100:10": the entry
// at 100 still holds records, but the one at 300 is left empty and disappears, so 300 is listed as
// gone. Erasing uid 10 at 100 ms empties no entry, so its list of gone times is empty.
const EraseCase CASES[] = {
    { "imu all", [](Recorder& r) { return r.eraseImuBeacons(); }, true, imuKeys, "", { 200 } },
    { "imu at t", [](Recorder& r) { return r.eraseImuBeaconsWithTimestamp(100ms); }, true, imuKeys, "200:1", {} },
    { "imu alone at t", [](Recorder& r) { return r.eraseImuBeaconsWithTimestamp(200ms); }, true, imuKeys, "100:1,2",
        { 200 } },
    { "imu at t without entry", [](Recorder& r) { return r.eraseImuBeaconsWithTimestamp(150ms); }, false, imuKeys,
        "100:1,2 200:1", {} },
    { "imu at t with uid", [](Recorder& r) { return r.eraseImuBeaconWithTimestampAndUid(100ms, 2); }, true, imuKeys,
        "100:1 200:1", {} },
    { "imu at t with other uid", [](Recorder& r) { return r.eraseImuBeaconWithTimestampAndUid(100ms, 3); }, false,
        imuKeys, "100:1,2 200:1", {} },

    { "tracker all", [](Recorder& r) { return r.eraseAnnotatedTrackers(); }, true, trackerKeys, "", { 300 } },
    { "tracker at t", [](Recorder& r) { return r.eraseAnnotatedTrackersWithTimestamp(300ms); }, true, trackerKeys,
        "100:9,10", { 300 } },
    { "tracker at t with uid", [](Recorder& r) { return r.eraseAnnotatedTrackerWithTimestampAndUid(100ms, 10); },
        true, trackerKeys, "100:9 300:9", {} },
    { "tracker uid everywhere", [](Recorder& r) { return r.eraseAnnotatedTrackerWithUid(9); }, true, trackerKeys,
        "100:10", { 300 } },
    { "tracker other uid everywhere", [](Recorder& r) { return r.eraseAnnotatedTrackerWithUid(11); }, false,
        trackerKeys, "100:9,10 300:9", {} },

    { "segmentation all", [](Recorder& r) { return r.eraseAnnotatedTrackerSegmentations(); }, true, segmentationKeys,
        "", { 400 } },
    { "segmentation at t", [](Recorder& r) { return r.eraseAnnotatedTrackerSegmentationsWithTimestamp(400ms); },
        true, segmentationKeys, "100:9/7/1,10/7/2,9/8/1", { 400 } },
    { "segmentation at t with key",
        [](Recorder& r) {
            // The uids after the time are tracker, device and camera. Only 9/8/1 goes, while 9/7/1
            // stays both in the same entry and at 400.
            return r.eraseAnnotatedTrackerSegmentationWithTimestampWithTrackerUidWithCameraUid(100ms, 9, 8, 1);
        },
        true, segmentationKeys, "100:9/7/1,10/7/2 400:9/7/1", {} },
    { "segmentation camera everywhere",
        [](Recorder& r) { return r.eraseAnnotatedTrackerSegmentationWithCameraUid(7, 1); }, true, segmentationKeys,
        "100:10/7/2,9/8/1", { 400 } },
    { "segmentation device everywhere",
        [](Recorder& r) { return r.eraseAnnotatedTrackerSegmentationWithDeviceUid(7); }, true, segmentationKeys,
        "100:9/8/1", { 400 } },
    { "segmentation tracker everywhere",
        [](Recorder& r) { return r.eraseAnnotatedTrackerSegmentationWithTrackerUid(10); }, true, segmentationKeys,
        "100:9/7/1,9/8/1 400:9/7/1", {} },
    { "segmentation other device everywhere",
        [](Recorder& r) { return r.eraseAnnotatedTrackerSegmentationWithDeviceUid(9); }, false, segmentationKeys,
        "100:9/7/1,10/7/2,9/8/1 400:9/7/1", {} },

    { "tag all", [](Recorder& r) { return r.eraseUwbTagMeasures(); }, true, tagKeys, "", { 500 } },
    { "tag at t", [](Recorder& r) { return r.eraseUwbTagMeasureWithTimestamp(500ms); }, true, tagKeys, "100:1,2",
        { 500 } },
    { "tag at t with uid", [](Recorder& r) { return r.eraseUwbTagMeasureWithTimestampAndUid(100ms, 1); }, true, tagKeys,
        "100:2 500:1", {} },
    { "tag uid everywhere", [](Recorder& r) { return r.eraseUwbTagMeasureWithUid(1); }, true, tagKeys, "100:2",
        { 500 } },

    { "anchor all", [](Recorder& r) { return r.eraseUwbAnchorMeasures(); }, true, anchorKeys, "", { 600 } },
    { "anchor at t", [](Recorder& r) { return r.eraseUwbAnchorMeasureWithTimestamp(600ms); }, true, anchorKeys,
        "100:1,2", { 600 } },
    { "anchor at t with uid", [](Recorder& r) { return r.eraseUwbAnchorMeasureWithTimestampAndUid(100ms, 1); }, true,
        anchorKeys, "100:2 600:1", {} },
    { "anchor uid everywhere", [](Recorder& r) { return r.eraseUwbAnchorMeasureWithUid(1); }, true, anchorKeys,
        "100:2", { 600 } },

    { "report all", [](Recorder& r) { return r.eraseDebugReports(); }, true, reportKeys, "", { 700 } },
    { "report at t", [](Recorder& r) { return r.eraseDebugReportWithTimestamp(100ms); }, true, reportKeys,
        "700:eliko-report", {} },

    // Masks leave their emptied entries in the index.
    { "mask all", [](Recorder& r) { return r.eraseCameraFrameMasks(); }, true, maskKeys, "", {} },
    { "mask at t with key", [](Recorder& r) { return r.eraseCameraFrameMaskWithTimestampAndUid(800ms, 7, 1); }, true,
        maskKeys, "100:7/1,7/2,8/1", {} },
    { "mask at t without entry", [](Recorder& r) { return r.eraseCameraFrameMaskWithTimestampAndUid(150ms, 7, 1); },
        false, maskKeys, "100:7/1,7/2,8/1 800:7/1", {} },
    { "mask camera everywhere", [](Recorder& r) { return r.eraseCameraFrameMasksWithUid(7, 1); }, true, maskKeys,
        "100:7/2,8/1", {} },
    { "mask device everywhere", [](Recorder& r) { return r.eraseCameraFrameMasksWithDeviceUid(7); }, true, maskKeys,
        "100:8/1", {} },

    { "devices", [](Recorder& r) { return r.eraseDevices(); }, true, uidsOf(&Meta::devices), "", {} },
    { "device uid", [](Recorder& r) { return r.eraseDeviceWithUid(8); }, true, uidsOf(&Meta::devices), "7", {} },
    { "device other uid", [](Recorder& r) { return r.eraseDeviceWithUid(9); }, false, uidsOf(&Meta::devices), "7,8",
        {} },
    { "tracker metas", [](Recorder& r) { return r.eraseAnnotatedTrackerMetas(); }, true, uidsOf(&Meta::tracker_metas),
        "", {} },
    { "tracker meta uid", [](Recorder& r) { return r.eraseAnnotatedTrackerMetaWithUid(9); }, true,
        uidsOf(&Meta::tracker_metas), "10", {} },
    { "action areas", [](Recorder& r) { return r.eraseActionAreas(); }, true, uidsOf(&Meta::action_areas), "", {} },
    { "action area uid", [](Recorder& r) { return r.eraseActionAreaWithUid(1); }, true, uidsOf(&Meta::action_areas),
        "2", {} },
    { "tag metas", [](Recorder& r) { return r.eraseUwbTagMetas(); }, true, uidsOf(&Meta::uwb_tag_metas), "", {} },
    { "tag meta uid", [](Recorder& r) { return r.eraseUwbTagMeta(2); }, true, uidsOf(&Meta::uwb_tag_metas), "1", {} },
    { "system metas", [](Recorder& r) { return r.eraseUwbSystemMetas(); }, true, uidsOf(&Meta::uwb_system_metas), "",
        {} },
    { "system meta uid", [](Recorder& r) { return r.eraseUwbSystemMetaWithUid(1); }, true,
        uidsOf(&Meta::uwb_system_metas), "2", {} },
    { "anchor metas", [](Recorder& r) { return r.eraseUwbAnchorMetas(); }, true, uidsOf(&Meta::uwb_anchor_metas), "",
        {} },
    { "anchor meta uid", [](Recorder& r) { return r.eraseUwbAnchorMeta(2); }, true, uidsOf(&Meta::uwb_anchor_metas),
        "1", {} },
};

// The directory member comes before the path because members are initialized in order of
// declaration and the path is built from the directory.
class RecorderErase : public ::testing::Test {
protected:
    RecordTestFiles files;
    const std::string path = files.path("erase.lumivex");
};

TEST_F(RecorderErase, EverySelectionOfEveryKind)
{
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        // Each row uses the same path again. The exact comparisons hold only if the recorder
        // begins a new record there instead of adding to the one of the row before.
        Recorder recorder(path, false);
        writeFixture(recorder);
        EXPECT_EQ(c.erase(recorder), c.result);
        // Nothing is left to erase a second time.
        EXPECT_FALSE(c.erase(recorder));
        // The entries at 100 and 900 survive each row, so the span has to be the same whatever was
        // erased between them.
        EXPECT_EQ(recorder.startTimestamp(), 100ms);
        EXPECT_EQ(recorder.endTimestamp(), 900ms);
        // Closing comes before reading back, since the index is found through the trailer of a
        // finished record.
        recorder.close();

        const auto meta = readIndex(path);
        EXPECT_EQ(c.describe(meta), c.remains);
        std::vector<std::uint64_t> expected;
        // The copy keeps the order of ALL, so the comparison below checks order as well as
        // presence. For the mask rows 800 is still expected, although its entry may hold nothing.
        std::copy_if(ALL.begin(), ALL.end(), std::back_inserter(expected), [&](std::uint64_t t) {
            return std::find(c.gone.begin(), c.gone.end(), t) == c.gone.end();
        });
        EXPECT_EQ(timestampsOf(meta), expected);
    }
}

TEST_F(RecorderErase, ClosedRecorderErasesNothing)
{
    Recorder recorder(path, false);
    writeFixture(recorder);
    recorder.close();
    // The fixture was written before closing, so false here comes from the closed state and not
    // from a lack of matching records.
    for (const auto& c : CASES)
        EXPECT_FALSE(c.erase(recorder)) << c.name;
}

TEST_F(RecorderErase, ImplicitSpanFollowsTheEntriesButTheStoredOneStays)
{
    Recorder recorder(path, false);
    recorder.write(at(sample<v1::ImuBeaconT>(), 50, 1));
    recorder.write(at(sample<v1::ImuBeaconT>(), 60, 1));
    recorder.write(maskAt(70, 7, 1));
    // Removes the sole record at 50, and its entry with it. The implicit start is taken from the
    // entries and moves on to 60, while startTimestamp keeps the 50 it already had.
    EXPECT_TRUE(recorder.eraseImuBeaconsWithTimestamp(50ms));
    EXPECT_EQ(recorder.implicitStartTimestamp(), 60ms);
    EXPECT_EQ(recorder.startTimestamp(), 50ms);
    EXPECT_TRUE(recorder.eraseCameraFrameMasks());
    // The mask at 70 is erased but its emptied entry remains, so the implicit end does not fall
    // back to 60.
    EXPECT_EQ(recorder.implicitEndTimestamp(), 70ms);
}

TEST_F(RecorderErase, ErasedThenRewrittenRecordKeepsBothBlocksAndIndexesTheSecond)
{
    Recorder recorder(path, false);
    const auto beacon = at(sample<v1::ImuBeaconT>(), 50, 1);
    recorder.write(beacon);
    EXPECT_TRUE(recorder.eraseImuBeaconWithTimestampAndUid(50ms, 1));
    // With no entry left there is no implicit start at all, so the result is an empty optional and
    // not zero.
    EXPECT_FALSE(recorder.implicitStartTimestamp());
    // Blocks are appended, so the size before the second write is the offset at which its block
    // will begin.
    const auto second = recorder.size();
    recorder.write(beacon);
    recorder.close();
    const auto meta = readIndex(path);
    // One entry with one reference: the erased beacon must not come back when the same time and
    // uid are written again.
    ASSERT_EQ(meta.timestamp_entries.size(), 1u);
    ASSERT_EQ(meta.timestamp_entries[0]->imu_beacons.size(), 1u);
    EXPECT_EQ(meta.timestamp_entries[0]->imu_beacons[0]->offset, second);
    // The first block stays in the file, unreferenced.
    EXPECT_EQ(second, 12 + pack(beacon).size());
    RecordFile file;
    file.open(path, OpenMode::Read);
    v1::ImuBeaconT first;
    // The first block begins at offset 0, so it can be read directly without the index, which no
    // longer mentions it.
    file.read(0, first);
    // Comparing the packed bytes covers all serialized fields at once.
    EXPECT_EQ(pack(first), pack(beacon));
}

} // namespace
} // namespace lumivexio::test
