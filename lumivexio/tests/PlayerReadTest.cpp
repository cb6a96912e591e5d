/*
 * Writes small records, reads them back through Player and compares entries as text, so that one
 * string shows both content and order. The tests go from filters and patching on read, through
 * frames supplied by a provider, to complete reads, which borrow frames from later entries, and to
 * frame rate estimates. A record must be finished by its writer before a Player opens it. Reading
 * and estimating leave the player's position alone; setPosition and goToNext are what move it.
 */
#include "RecordTestFiles.h"
#include "TestRecordWriter.h"

#include "lumivexio/Player.h"
#include "lumivexio/PlayerUtils.h"

#include "common/testing/MallocCounter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <system_error>

namespace lumivexio::test {
namespace {

using std::chrono::milliseconds;
using Filter = PlayerRecordEntryFilter;

// "device/camera@timestamp" for each camera frame, in order.
std::string framesOf(const PlayerRecordEntry& entry)
{
    // Dereferences each uid, which holds for entries that were read, since reading gives a uid
    // even to frames written without one. Each item ends with a space, the last included, so
    // expected strings need it too.
    std::ostringstream text;
    for (const auto& frame : entry.cameraFrames)
        text << frame.uid->device_uid() << '/' << frame.uid->camera_uid() << '@' << frame.timestamp << ' ';
    return text.str();
}

// What an entry holds, by the identity fields of each kind.
std::string summary(const PlayerRecordEntry& entry)
{
    std::ostringstream text;
    // The text of the frames ends with its own space or is empty, hence no space before the bar. A
    // kind without records still prints its name, which makes unexpected absences visible.
    text << "frames " << framesOf(entry) << "| depth";
    for (const auto& map : entry.depthMaps)
        text << ' ' << map.device_uid << '/' << map.left_camera_uid << '/' << map.right_camera_uid;
    // Generic because the record types are unrelated; they share just a `uid` field.
    const auto uids = [&](const char* name, const auto& records) {
        text << " | " << name;
        for (const auto& record : records)
            text << ' ' << record.uid;
    };
    uids("imu", entry.imuBeacons);
    uids("trackers", entry.annotatedTrackers);
    text << " | masks";
    for (const auto& mask : entry.cameraFrameMasks)
        text << ' ' << mask.device_uid << '/' << mask.camera_uid;
    text << " | segmentations";
    for (const auto& s : entry.annotatedTrackerSegmentations)
        text << ' ' << s.tracker_uid << ':' << s.device_uid << '/' << s.camera_uid;
    uids("tags", entry.uwbTagMeasures);
    uids("anchors", entry.uwbAnchorMeasures);
    text << " | reports";
    for (const auto& report : entry.debugReports)
        text << ' ' << report.type;
    return text.str();
}

v1::CameraFrameT frameAt(std::uint32_t device, std::uint32_t camera, std::uint64_t timestamp)
{
    auto frame = frameOf(device, camera);
    frame.timestamp = timestamp;
    return frame;
}

class PlayerReadTest : public ::testing::Test {
protected:
    RecordTestFiles files;
};

// One entry with two references of every kind that the filters tell apart.
std::string writeRichEntry(const std::string& path)
{
    TestRecordWriter writer(path);
    writer.add(deviceOf(3, {1, 2}));
    auto& entry = writer.entry(2000);
    // Timestamps 1 to 4 identify the frames added directly. Those inside device frames keep 0, so
    // "3/1@1" and "3/1@0" are the same camera by two routes.
    writer.add(entry, frameAt(3, 1, 1));
    writer.add(entry, frameAt(3, 2, 2));
    writer.add(entry, frameAt(4, 1, 3));
    // Has the deprecated id alone and reads back as 0/2. No filter can name it by device, so it
    // comes through each of them.
    auto withoutUid = frameAt(0, 0, 4);
    withoutUid.uid.reset();
    withoutUid.id_deprecated = 2;
    writer.add(entry, withoutUid);
    // Reading flattens device frames into the same list, after the direct frames: 3/1@0, 3/2@0 and
    // 5/1@0 come last.
    writer.add(entry, deviceFrameOf(3, {1, 2}));
    writer.add(entry, deviceFrameOf(5, {1}));
    for (const std::uint32_t device : {3u, 4u}) {
        v1::DepthMapFrameT map;
        map.device_uid = device;
        map.left_camera_uid = 1;
        map.right_camera_uid = 2;
        writer.add(entry, map);
    }
    // The uid doubles as camera number for masks and segmentations, so filtering by camera 2 must
    // give tracker 2.
    for (const std::uint32_t uid : {1u, 2u}) {
        writer.add(entry, withUid<v1::ImuBeaconT>(uid));
        writer.add(entry, withUid<v1::AnnotatedTrackerMeasureT>(uid));
        v1::CameraFrameMaskT mask;
        mask.device_uid = 3;
        mask.camera_uid = uid;
        writer.add(entry, mask);
        v1::AnnotatedTrackerSegmentationT segmentation;
        segmentation.tracker_uid = uid;
        segmentation.device_uid = 3;
        segmentation.camera_uid = uid;
        writer.add(entry, segmentation);
        writer.add(entry, withUid<v1::UwbTagMeasureT>(uid));
        writer.add(entry, withUid<v1::UwbAnchorMeasureT>(uid));
    }
    for (const char* type : {"eliko-report", "other"}) {
        v1::DebugReportT report;
        report.type = type;
        writer.add(entry, report);
    }
    // Finished here because callers open the returned path at once.
    writer.finish();
    return path;
}

TEST_F(PlayerReadTest, FiltersLetThroughWhatTheyName)
{
    const Player player(writeRichEntry(files.path("r.lumivex")));
    // Starts from a filter that blocks everything but frames without uid, then reopens what the
    // edit names. Whatever else shows up in the summary has leaked through.
    const auto with = [](const std::function<void(Filter&)>& edit) {
        auto filter = Filter::filterAll();
        edit(filter);
        return filter;
    };
    // An empty optional in a filter means no restriction: {5, nullopt} takes each camera of device
    // 5, and {4, nullopt, {2}} accepts any left camera beside right camera 2. Asking for camera 1
    // of device 3 also yields 3/2@0, which shares a device frame with 3/1@0, but not the direct
    // frame 3/2@2.
    const struct {
        const char* name;
        Filter filter;
        std::string expected;
    } cases[] = {
        {"everything", Filter(),
            "frames 3/1@1 3/2@2 4/1@3 0/2@4 3/1@0 3/2@0 5/1@0 | depth 3/1/2 4/1/2 | imu 1 2 | trackers 1 2 | masks 3/1 "
            "3/2 | segmentations 1:3/1 2:3/2 | tags 1 2 | anchors 1 2 | reports eliko-report other"},
        {"nothing but frames without uid", Filter::filterAll(),
            "frames 0/2@4 | depth | imu | trackers | masks | segmentations | tags | anchors | reports"},
        // A device frame holding an asked camera comes whole.
        {"camera 1 of device 3", with([](Filter& f) { f.cameraFrames = {{3, Filter::Uids{1}}}; }),
            "frames 3/1@1 0/2@4 3/1@0 3/2@0 | depth | imu | trackers | masks | segmentations | tags | anchors | reports"},
        {"every camera of device 5", with([](Filter& f) { f.cameraFrames = {{5, std::nullopt}}; }),
            "frames 0/2@4 5/1@0 | depth | imu | trackers | masks | segmentations | tags | anchors | reports"},
        {"depth maps of device 4", with([](Filter& f) { f.depthMapFrames = {{4, std::nullopt, Filter::Uids{2}}}; }),
            "frames 0/2@4 | depth 4/1/2 | imu | trackers | masks | segmentations | tags | anchors | reports"},
        {"uid 2 of each uid kind", with([](Filter& f) {
             f.imuBeacons = f.annotatedTrackers = f.uwbTagMeasures = f.uwbAnchorMeasures = Filter::Uids{2};
         }),
            "frames 0/2@4 | depth | imu 2 | trackers 2 | masks | segmentations | tags 2 | anchors 2 | reports"},
        {"masks and segmentations of camera 2", with([](Filter& f) {
             f.cameraFrameMasks = {{3, Filter::Uids{2}}};
             // The first part leaves the tracker open and the second narrows the camera, so 2:3/2
             // passes because of its camera, not its tracker.
             f.annotatedTrackerSegmentations = {{std::nullopt, std::vector<Filter::CameraFrameFilter>{{3, Filter::Uids{2}}}}};
         }),
            "frames 0/2@4 | depth | imu | trackers | masks 3/2 | segmentations 2:3/2 | tags | anchors | reports"},
        {"eliko reports", with([](Filter& f) { f.debugReports = std::vector<std::string>{"eliko-report"}; }),
            "frames 0/2@4 | depth | imu | trackers | masks | segmentations | tags | anchors | reports eliko-report"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading does not advance, so one player serves all cases with the same entry.
        const auto entry = player.readRecordEntry(c.filter);
        EXPECT_EQ(summary(entry), c.expected);
        EXPECT_EQ(entry.timestamp, 2000u);
        // Positions count from the start of the record while timestamps are absolute: the entry at
        // 2000 is the first, so it lies at 0.
        EXPECT_EQ(entry.position, 0);
    }
}

TEST_F(PlayerReadTest, ReadsPatchWhatOlderRecordsLeftOut)
{
    const auto path = files.path("r.lumivex");
    {
        // Scoped so that the writer is gone before the file is opened below.
        TestRecordWriter writer(path);
        auto& entry = writer.entry(1000);
        writer.add(entry, withUid<v1::AnnotatedTrackerMeasureT>(7));
        writer.add(entry, v1::AnnotatedTrackerSegmentationT());
        writer.finish();
    }
    // The temporary Player is destroyed after this line; the entry stays usable because it holds
    // unpacked objects of its own.
    const auto entry = Player(path).readRecordEntry();
    ASSERT_EQ(entry.annotatedTrackers.size(), 1u);
    const auto& measure = entry.annotatedTrackers[0];
    // Asserted before the dereferences below. The written measure had a uid alone and the
    // segmentation nothing at all, so these fields come from patching during the read.
    ASSERT_TRUE(measure.position && measure.rotation && measure.scale);
    EXPECT_EQ(measure.scale->x(), 0.0);
    ASSERT_EQ(entry.annotatedTrackerSegmentations.size(), 1u);
    const auto& segmentation = entry.annotatedTrackerSegmentations[0];
    ASSERT_TRUE(segmentation.resolution && segmentation.bounding_box);
    EXPECT_EQ(segmentation.resolution->width(), 0u);
    EXPECT_EQ(segmentation.bounding_box->width(), 1.0);
}

TEST_F(PlayerReadTest, FramesAreUnpackedIntoTheProvidersObjects)
{
    const auto path = files.path("r.lumivex");
    {
        TestRecordWriter writer(path);
        auto& entry = writer.entry(1000);
        writer.add(entry, frameOf(3, 1, 0x11));
        writer.add(entry, deviceFrameOf(3, {2, 3}));
        writer.finish();
    }
    Player player(path);
    std::vector<const std::uint8_t*> storage;
    // The returned frame has room for 64 bytes and the payload is 4, so unpacking need not
    // reallocate. The buffer address then survives the moves into the entry and proves that this
    // very object was filled.
    player.setCameraFrameProvider([&](const v1::CameraFrame* table) {
        EXPECT_NE(table, nullptr);
        v1::CameraFrameT frame;
        frame.data.reserve(64);
        storage.push_back(frame.data.data());
        return frame;
    });
    const auto entry = player.readRecordEntry();
    // One call for the direct frame and one for each of the two inside the device frame.
    ASSERT_EQ(storage.size(), 3u);
    ASSERT_EQ(entry.cameraFrames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(entry.cameraFrames[i].data.data(), storage[i]) << i;
    EXPECT_EQ(entry.cameraFrames[0].data, Bytes(4, 0x11));
    EXPECT_EQ(framesOf(entry), "3/1@0 3/2@0 3/3@0 ");
    // An empty function removes the provider: the next read works without it and the count stays
    // at 3.
    player.setCameraFrameProvider({});
    player.readRecordEntry();
    EXPECT_EQ(storage.size(), 3u);
}

// Serialising compares whole frames at once, nested tables included. A calibration left over from
// an earlier use would change the bytes, where a list of field checks might miss it.
std::vector<std::uint8_t> packed(const v1::CameraFrameT& frame)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(v1::CameraFrame::Pack(builder, &frame));
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// Device 3: camera 1 calibrated (gain control included), camera 2 not. Its frames alternate
// between the two cameras and between carrying calibrations of their own and none.
std::string writeAlternatingCalibrations(const std::string& path)
{
    TestRecordWriter writer(path);
    auto device = deviceOf(3, {1, 2});
    auto& calibrated = *device.cameras[0];
    calibrated.intrinsic_parameters = std::make_unique<v1::CameraIntrinsicParametersT>();
    calibrated.intrinsic_parameters->info = std::make_unique<v1::CameraIntrinsicInfo>(800.0, 801.0, 320.0, 240.0);
    calibrated.intrinsic_parameters->distortion = std::make_unique<v1::CameraIntrinsicDistortion>(0.1, 0.2, 0, 0, 0.3);
    calibrated.extrinsic_parameters = std::make_unique<v1::CameraExtrinsicParametersT>();
    calibrated.extrinsic_parameters->translation = std::make_unique<v1::Vector3>(1.0, 2.0, 3.0);
    calibrated.calibration = std::make_unique<v1::CameraCalibrationT>();
    calibrated.calibration->agc = std::make_unique<v1::CameraAgcCalibrationT>();
    calibrated.calibration->agc->upper_bound = 0.5;
    writer.add(device);
    // i % 2 alternates cameras 1 and 2, and i % 3 == 2 picks frames 2 and 5, one of each camera.
    // So both the calibrated and the uncalibrated camera have frames with and without calibrations
    // of their own.
    for (std::uint32_t i = 0; i < 6; ++i) {
        auto frame = frameAt(3, 1 + i % 2, i);
        if (i % 3 == 2) {
            frame.intrinsic_parameters = std::make_unique<v1::CameraIntrinsicParametersT>();
            frame.intrinsic_parameters->rms_error = 0.5;
            frame.extrinsic_parameters = std::make_unique<v1::CameraExtrinsicParametersT>();
            // Set in its deprecated form alone, so the read must derive the current translation,
            // overwriting any that a recycled frame still holds.
            frame.extrinsic_parameters->translation_deprecated = std::make_unique<v1::Vector3>(4.0, 5.0, 6.0);
        }
        writer.add(writer.entry(1000 + 40 * i), frame);
    }
    writer.finish();
    return path;
}

// A frame read into a recycled one, whatever it held, is the frame a fresh read gives; once
// the recycled frames and the entry's lists are there, reading allocates nothing.
TEST_F(PlayerReadTest, ReadingIntoRecycledFramesGivesWhatAFreshReadGivesWithoutAllocating)
{
    const auto path = writeAlternatingCalibrations(files.path("r.lumivex"));
    Player fresh(path);
    Player player(path);
    std::vector<v1::CameraFrameT> recycled;
    // Hands frames out as the previous read left them, without clearing. Each entry has one frame,
    // so after the first call a single object circulates and, for example, the frame of
    // uncalibrated camera 2 is read over the calibration of camera 1.
    player.setCameraFrameProvider([&](const v1::CameraFrame*) {
        auto frame = recycled.empty() ? v1::CameraFrameT() : std::move(recycled.back());
        if (!recycled.empty())
            recycled.pop_back();
        return frame;
    });
    PlayerRecordEntry entry;
    // Both players start at 0 and step together, so `fresh` always stands on the entry being
    // compared. The loop tests at its end because the first entry is read before any step, and
    // goToNext returns false once there is no further entry.
    const auto readAll = [&] {
        player.setPosition(milliseconds(0));
        fresh.setPosition(milliseconds(0));
        do {
            player.readRecordEntry(entry);
            const auto expected = fresh.readRecordEntry();
            EXPECT_EQ(entry.timestamp, expected.timestamp);
            // Inside a lambda this leaves the lambda alone, not the test.
            ASSERT_EQ(entry.cameraFrames.size(), 1u);
            EXPECT_EQ(packed(entry.cameraFrames[0]), packed(expected.cameraFrames[0])) << entry.position;
            recycled.push_back(std::move(entry.cameraFrames[0]));
            fresh.goToNext();
        } while (player.goToNext());
    };
    // Two warm-up runs: the first creates the frame and grows its buffers, the second begins with
    // the frame as the last entry left it, which is also how the counted run begins.
    readAll();
    readAll();
    player.setPosition(milliseconds(0));
    // Created after the seek, and the loop below leaves out the fresh read and the packing, since
    // both allocate. The list of recycled frames already has the capacity it needs.
    common::testing::MallocCounter counter;
    do {
        player.readRecordEntry(entry);
        recycled.push_back(std::move(entry.cameraFrames[0]));
    } while (player.goToNext());
    EXPECT_EQ(counter.allocations(), 0u);
}

// Device 3 with cameras 1 to 3; frames of cameras 1 and 2 at offset 0, 1 at 40, 1 and 3 at 80.
std::string writeStaggeredFrames(const std::string& path)
{
    TestRecordWriter writer(path);
    writer.add(deviceOf(3, {1, 2, 3}));
    // Camera 3 first appears at 80 and camera 2 is gone after 0, which gives one camera to borrow
    // and one that can't be found later on. The beacon's uid repeats the offset and so tells which
    // entry the other references came from.
    const struct {
        std::uint64_t offset;
        std::vector<std::uint32_t> cameras;
    } entries[] = {{0, {1, 2}}, {40, {1}}, {80, {1, 3}}};
    for (const auto& e : entries) {
        auto& entry = writer.entry(1000 + e.offset);
        for (const auto camera : e.cameras)
            writer.add(entry, frameAt(3, camera, e.offset));
        writer.add(entry, withUid<v1::ImuBeaconT>(std::uint32_t(e.offset)));
    }
    writer.finish();
    return path;
}

TEST_F(PlayerReadTest, ACompleteReadBorrowsTheFirstFrameOfEachLackingCameraWithinTheSpan)
{
    Player player(writeStaggeredFrames(files.path("r.lumivex")));
    // The span includes its end: from 0, a span of 80 reaches camera 3 at 80 and 79 does not. Zero
    // or a negative span gives the entry as it stands. Frames already there are not replaced:
    // 3/1@0 stays although camera 1 comes again at 40 and 80.
    const struct {
        std::int64_t position;
        std::int64_t span;
        // The filter also decides which cameras can be lacking. Asking for camera 3 from 0 gives
        // 3/3@80 alone, though the starting entry has no such frame. An empty list asks for no
        // camera, unlike nullopt, which asks for all.
        std::optional<std::vector<Filter::CameraFrameFilter>> cameras;
        std::string frames;
    } cases[] = {
        {0, 1000, std::nullopt, "3/1@0 3/2@0 3/3@80 "},
        {0, 80, std::nullopt, "3/1@0 3/2@0 3/3@80 "},
        {0, 79, std::nullopt, "3/1@0 3/2@0 "},
        {0, 50, std::nullopt, "3/1@0 3/2@0 "},
        {0, 0, std::nullopt, "3/1@0 3/2@0 "},
        {0, -1, std::nullopt, "3/1@0 3/2@0 "},
        {40, 1000, std::nullopt, "3/1@40 3/3@80 "}, // camera 2 never comes again
        {80, 1000, std::nullopt, "3/1@80 3/3@80 "}, // the last entry, as read
        {0, 1000, std::vector<Filter::CameraFrameFilter>{{3, Filter::Uids{3}}}, "3/3@80 "},
        {0, 1000, std::vector<Filter::CameraFrameFilter>{{3, Filter::Uids{1}}}, "3/1@0 "},
        {0, 1000, std::vector<Filter::CameraFrameFilter>{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " within " << c.span << ": " << c.frames);
        player.setPosition(milliseconds(c.position));
        Filter filter;
        filter.cameraFrames = c.cameras;
        const auto entry = player.readCompleteRecordEntry(milliseconds(c.span), filter);
        EXPECT_EQ(framesOf(entry), c.frames);
        EXPECT_EQ(entry.position, c.position);
        // Only the starting entry's other references.
        ASSERT_EQ(entry.imuBeacons.size(), 1u);
        EXPECT_EQ(entry.imuBeacons[0].uid, std::uint32_t(c.position));
        // Looking ahead must not show: the player still stands on the starting entry.
        EXPECT_EQ(player.position().count(), c.position);
    }
}

TEST_F(PlayerReadTest, ACompleteReadThatFailsKeepsThePosition)
{
    const auto path = writeStaggeredFrames(files.path("r.lumivex"));
    auto bytes = RecordTestFiles::read(path);
    const auto meta = readIndex(path);
    // Frame 1 of entry 2 is camera 3's at offset 80, the one a complete read from 0 has to borrow.
    // Flipping a bit in its bytes makes the read fail after it has begun to look ahead, which is
    // when the position is at stake.
    bytes[meta.timestamp_entries[2]->camera_frames[1]->offset + 8] ^= 0x01;
    const auto corrupt = files.path("corrupt.lumivex");
    RecordTestFiles::write(corrupt, bytes);

    Player player(corrupt);
    EXPECT_THROW(player.readCompleteRecordEntry(milliseconds(1000)), std::runtime_error);
    EXPECT_EQ(player.position().count(), 0);

    Player provided(path);
    int calls = 0;
    // The starting entry takes two calls, so the third belongs to a later entry: the provider
    // fails while a frame is being borrowed. The count staying at 3 shows that the read gives up
    // without trying again.
    provided.setCameraFrameProvider([&](const v1::CameraFrame*) {
        if (++calls == 3)
            throw std::runtime_error("no frame left");
        return v1::CameraFrameT();
    });
    EXPECT_THROW(provided.readCompleteRecordEntry(milliseconds(1000)), std::runtime_error);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(provided.position().count(), 0);
}

// `frames` entries spread over [1000, 11000), each with a frame of camera 1 of device 3 (every
// other one inside a device frame) and one of camera 2; the stored range is 10 s.
std::string writeFrameRateRecord(const std::string& path, int frames)
{
    TestRecordWriter writer(path);
    // Set by hand because the entries stop short of the end: with 300 of them the last lies at
    // 10966, not 11000.
    writer.meta.start_timestamp = 1000;
    writer.meta.end_timestamp = 11000;
    for (int i = 0; i < frames; ++i) {
        // Multiplies before dividing, so rounding does not build up: entry 1 lies at 1033, entry 2
        // at 1066 and entry 3 at 1100.
        auto& entry = writer.entry(1000 + std::uint64_t(i) * 10000 / std::uint64_t(frames));
        // Camera 1 occurs once per entry, in turn directly and inside a device frame. An estimate
        // that ignored device frames would give 15 instead of 30. The frames of camera 2 and of
        // device 4 must not be counted.
        if (i % 2)
            writer.add(entry, deviceFrameOf(3, {1, 2}));
        else
            writer.add(entry, frameOf(3, 1));
        writer.add(entry, frameOf(3, 2));
        writer.add(entry, frameOf(4, 1));
    }
    writer.finish();
    return path;
}

TEST_F(PlayerReadTest, FrameRateOverTheRecordOrASpanOfIt)
{
    const auto path = writeFrameRateRecord(files.path("r.lumivex"), 300);
    Player player(path);
    // Moved away from the start so that an estimate which scans the record and rewinds to 0 would
    // be noticed.
    player.setPosition(milliseconds(5000));
    const auto position = player.position();
    EXPECT_DOUBLE_EQ(utils::estimateCameraFrameRate(player, 3, 1), 30.0);
    // Entries 150 to 179 lie from 5000 up to 6000, and entry 180 exactly at 6000. A result of 30
    // for one second means that one end of the span is left out; counting both would give 31.
    EXPECT_DOUBLE_EQ(utils::estimateCameraFrameRate(player, 3, 1, milliseconds(5000), milliseconds(6000)), 30.0);
    EXPECT_DOUBLE_EQ(utils::estimateCameraFrameRate(player, 3, 1, std::nullopt, milliseconds(2000)), 30.0);
    // A camera that does not occur has a rate of 0, not an error.
    EXPECT_DOUBLE_EQ(utils::estimateCameraFrameRate(player, 3, 7), 0.0);
    EXPECT_EQ(player.position(), position);
    // Given a path, the estimate opens the record itself, so a missing file surfaces as a system
    // error.
    EXPECT_DOUBLE_EQ(utils::estimateCameraFrameRate(path, 3, 1), 30.0);
    EXPECT_THROW(utils::estimateCameraFrameRate(files.path("missing"), 3, 1), std::system_error);
}

TEST_F(PlayerReadTest, FrameRateRefusesWhatItCannotMeasure)
{
    const auto one = files.path("one.lumivex");
    {
        TestRecordWriter writer(one);
        writer.add(writer.entry(1000), frameOf(3, 1));
        writer.finish();
    }
    Player single(one);
    Player player(writeFrameRateRecord(files.path("r.lumivex"), 300));
    // No entry lies at 40 ms, its neighbours being at 33 and 66, so the position reached is read
    // back instead of assumed.
    player.setPosition(milliseconds(40));
    const auto position = player.position();
    // A limit beyond the 10 s record is refused even by 1 ms, negative limits have messages of
    // their own, and swapped ones name both values. An empty span such as 300 to 300 has no
    // duration to divide by; the record with a single entry fails the same way.
    const struct {
        Player* player;
        utils::OptionalPosition start, stop;
        std::string error;
    } cases[] = {
        {&player, milliseconds(20000), std::nullopt, "from (20000ms) > playerDuration (10000ms)"},
        {&player, std::nullopt, milliseconds(-1), "stopPosition can't be negative, got -1ms"},
        {&player, milliseconds(100), milliseconds(50),
            "stopPosition can't be smaller than startPosition, got start 100ms, stop 50ms"},
        {&player, milliseconds(-5), std::nullopt, "startPosition can't be negative, got -5ms"},
        {&player, std::nullopt, milliseconds(10001), "to (10001ms) > playerDuration (10000ms)"},
        {&player, milliseconds(300), milliseconds(300), "duration is too small to compute frame rate"},
        {&single, std::nullopt, std::nullopt, "duration is too small to compute frame rate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // The message is what tells the refusals apart, so the common base class is caught.
        try {
            utils::estimateCameraFrameRate(*c.player, 3, 1, c.start, c.stop);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), c.error);
        }
        // Checked after each refusal: a call that throws must not leave the player elsewhere.
        EXPECT_EQ(player.position(), position);
    }
}

TEST(ImplicitDuration, IsTheSpanBetweenTheGivenPositions)
{
    using utils::details::getImplicitDuration;
    const milliseconds D(10000);
    // A missing start counts as 0 and a missing stop as the record's duration: start 2000 gives
    // 8000, stop 3000 gives 3000. A lone limit is checked against that duration. With both given
    // just their order is checked, so 2000 to 30000 yields 28000 although the record lasts 10000.
    const struct {
        utils::OptionalPosition start, stop;
        std::int64_t duration;
        const char* error;
    } cases[] = {
        {std::nullopt, std::nullopt, 10000, ""},
        {milliseconds(2000), std::nullopt, 8000, ""},
        {milliseconds(12000), std::nullopt, 0, "from (12000ms) > playerDuration (10000ms)"},
        {std::nullopt, milliseconds(3000), 3000, ""},
        {std::nullopt, milliseconds(12000), 0, "to (12000ms) > playerDuration (10000ms)"},
        {milliseconds(2000), milliseconds(3000), 1000, ""},
        {milliseconds(2000), milliseconds(30000), 28000, ""},
        {milliseconds(3000), milliseconds(2000), 0, "from (3000ms) > to (2000ms)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        // Tests the first character: an empty message marks a case that must succeed, and
        // `duration` is compared in that branch alone.
        if (*c.error) {
            try {
                getImplicitDuration(D, c.start, c.stop);
                ADD_FAILURE() << "no error";
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        } else {
            EXPECT_EQ(getImplicitDuration(D, c.start, c.stop).count(), c.duration);
        }
    }
}

} // namespace
} // namespace lumivexio::test
