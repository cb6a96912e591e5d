/*
 * Tests how a player entry is judged complete against the device descriptions and a filter, which
 * filter asks for the cameras still missing, and how frames of a following entry fill the gaps.
 * Small helpers build devices, frames and entries in memory, without any file. Frames come in two
 * forms: current ones carry a uid with device and camera, old ones only a deprecated camera id,
 * which counts for a device with uid 0. The table test feeds the computed filter back into the
 * completeness check, so the two functions have to agree.
 */
#include "lumivexio/RecordEntryCompletion.h"

#include <gtest/gtest.h>

#include <optional>

namespace lumivexio::test {
namespace {

using Filter = PlayerRecordEntryFilter;
using Uids = Filter::Uids;

v1::DeviceT device(std::uint32_t uid, std::initializer_list<std::uint8_t> cameras)
{
    v1::DeviceT d;
    d.uid = uid;
    for (const auto camera : cameras) {
        d.cameras.push_back(std::make_unique<v1::CameraT>());
        d.cameras.back()->uid = camera;
    }
    return d;
}

v1::CameraFrameT frame(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t timestamp = 0)
{
    v1::CameraFrameT f;
    // The constructor takes the camera before the device, the reverse of this helper's own
    // parameters. Swapping them would still compile, as both are plain integers.
    f.uid = std::make_unique<v1::FrameUid>(0, cameraUid, deviceUid);
    f.timestamp = timestamp;
    return f;
}

// A frame of an old record, known by its deprecated camera id only.
v1::CameraFrameT oldFrame(std::uint8_t cameraId, std::uint64_t timestamp = 0)
{
    // uid stays null, which is what marks the frame as an old one.
    v1::CameraFrameT f;
    f.id_deprecated = cameraId;
    f.timestamp = timestamp;
    return f;
}

PlayerRecordEntry entryOf(std::vector<v1::CameraFrameT> frames)
{
    PlayerRecordEntry e;
    e.cameraFrames = std::move(frames);
    return e;
}

std::vector<v1::CameraFrameT> frames(std::uint32_t deviceUid, std::initializer_list<std::uint32_t> cameras)
{
    std::vector<v1::CameraFrameT> list;
    for (const auto camera : cameras)
        list.push_back(frame(deviceUid, camera));
    return list;
}

TEST(RecordEntryCompletion, CompletenessAndTheFilterForWhatIsMissing)
{
    // complete and missing are separate expectations because they can differ: an entry may be
    // incomplete although no camera is left to ask for.
    struct Case {
        const char* name;
        std::vector<v1::DeviceT> devices;
        std::vector<v1::CameraFrameT> frames;
        Filter filter;
        bool complete;
        std::vector<Filter::CameraFrameFilter> missing;
    };
    // These two filters narrow what is required of device 7. The first asks for cameras 1 and 2,
    // so the absent camera 3 does not count; the second names only device 8, so nothing is
    // required of device 7.
    Filter cameras12;
    cameras12.cameraFrames = { Filter::CameraFrameFilter{ 7, Uids{ 1, 2 } } };
    Filter otherDevice;
    otherDevice.cameraFrames = { Filter::CameraFrameFilter{ 8, std::nullopt } };
    std::vector<v1::CameraFrameT> old;
    old.push_back(oldFrame(1));
    old.push_back(oldFrame(2));

    std::vector<Case> cases;
    const auto add = [&](const char* name, std::vector<v1::DeviceT> devices, std::vector<v1::CameraFrameT> list,
                         Filter filter, bool complete, std::vector<Filter::CameraFrameFilter> missing) {
        cases.push_back({ name, std::move(devices), std::move(list), std::move(filter), complete, std::move(missing) });
    };
    const auto devices7 = [] {
        std::vector<v1::DeviceT> d;
        d.push_back(device(7, { 1, 2, 3 }));
        return d;
    };
    add("camera 3 missing", devices7(), frames(7, { 1, 2 }), Filter(), false, { Filter::CameraFrameFilter{ 7, Uids{ 3 } } });
    // A repeated camera does not count twice and does not stand in for another one.
    add("all there, twice", devices7(), frames(7, { 1, 1, 2, 3 }), Filter(), true, {});
    add("only cameras 1 and 2 asked", devices7(), frames(7, { 1, 2 }), cameras12, true, {});
    add("nothing asked of the device", devices7(), frames(7, { 1, 2 }), otherDevice, true, {});
    // Camera 9 is not in the description, so the entry is not complete, yet cameras 1 to 3 are all
    // present and the list of missing ones is empty.
    add("a camera the description lacks", devices7(), frames(7, { 1, 2, 3, 9 }), Filter(), false, {});
    // 257 is 0x101, which cut to 8 bits would be 1. Camera uids of frames must be compared at full
    // width, or camera 1 would seem to be present.
    add("camera 257 is not camera 1", devices7(), frames(7, { 2, 3, 257 }), Filter(), false,
        { Filter::CameraFrameFilter{ 7, Uids{ 1 } } });
    add("frames of another device", devices7(), frames(8, { 1, 2, 3 }), Filter(), false,
        { Filter::CameraFrameFilter{ 7, Uids{ 1, 2, 3 } } });
    add("old device, frames by their ids", [] {
        std::vector<v1::DeviceT> d;
        d.push_back(device(0, { 1, 2, 3 }));
        return d;
    }(), std::move(old), Filter(), false, { Filter::CameraFrameFilter{ 0, Uids{ 3 } } });
    add("no devices", {}, frames(7, { 1 }), Filter(), true, {});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = entryOf(c.frames);
        EXPECT_EQ(details::isRecordEntryComplete(entry, c.devices, c.filter), c.complete);
        const auto completion = details::getFilterToCompleteRecordEntry(entry, c.devices, c.filter);
        // The list must be set even when nothing is missing. Set but empty it asks for no camera
        // frames, whereas an unset one would not limit them.
        ASSERT_TRUE(completion.cameraFrames);
        ASSERT_EQ(completion.cameraFrames->size(), c.missing.size());
        for (std::size_t i = 0; i < c.missing.size(); ++i) {
            EXPECT_EQ((*completion.cameraFrames)[i].deviceUid, c.missing[i].deviceUid);
            EXPECT_EQ((*completion.cameraFrames)[i].cameraUids, c.missing[i].cameraUids);
        }
        // Every other kind stays closed.
        EXPECT_EQ(completion.imuBeacons, Uids{});
        EXPECT_TRUE(completion.debugReports && completion.debugReports->empty());
        // Judged against the cameras still missing, the entry is complete once they arrive.
        auto completed = entry;
        // Adds one frame for each missing camera, in the old form when the device uid is 0, since
        // such a device is matched by the deprecated id.
        for (const auto& element : c.missing)
            for (const auto camera : *element.cameraUids)
                completed.cameraFrames.push_back(
                    element.deviceUid == 0 ? oldFrame(static_cast<std::uint8_t>(camera)) : frame(element.deviceUid, camera));
        // The computed filter is used here, not the one of the case. With camera 9 above, nothing
        // is added and the entry would stay incomplete under the original filter, but it is
        // complete when no camera is asked for.
        EXPECT_TRUE(details::isRecordEntryComplete(completed, c.devices, completion));
    }
}

TEST(RecordEntryCompletion, OnlyTheFirstFrameOfEachMissingCameraMovesIn)
{
    std::vector<v1::DeviceT> devices;
    devices.push_back(device(7, { 1, 2, 3 }));
    // These frames have timestamp 0 and the following ones 10 to 12, so the timestamps tell
    // afterwards where each frame came from.
    auto incomplete = entryOf(frames(7, { 1, 2 }));
    std::vector<v1::CameraFrameT> next;
    next.push_back(frame(7, 1, 10));
    next.push_back(frame(7, 3, 11));
    next.push_back(frame(7, 3, 12));
    const auto following = entryOf(std::move(next));

    details::updateNotCompleteEntry(following, incomplete, devices, Filter());
    // Camera 1 is already there, so its frame at 10 is passed over. Camera 3 is missing and takes
    // the frame at 11; by the one at 12 it is no longer missing.
    ASSERT_EQ(incomplete.cameraFrames.size(), 3u);
    EXPECT_EQ(incomplete.cameraFrames[0].uid->camera_uid(), 1u);
    EXPECT_EQ(incomplete.cameraFrames[0].timestamp, 0u);
    EXPECT_EQ(incomplete.cameraFrames[2].uid->camera_uid(), 3u);
    EXPECT_EQ(incomplete.cameraFrames[2].timestamp, 11u);
    EXPECT_EQ(following.cameraFrames.size(), 3u);
    // Index 1 is the frame that was taken. Had it been moved out of the caller's entry, its uid
    // pointer would now be null.
    ASSERT_NE(following.cameraFrames[1].uid, nullptr); // taken by value
    EXPECT_TRUE(details::isRecordEntryComplete(incomplete, devices, Filter()));
}

TEST(RecordEntryCompletion, AFrameMovedForOneDeviceIsNotTakenAgainForAnOldOne)
{
    std::vector<v1::DeviceT> devices;
    devices.push_back(device(7, { 1 }));
    devices.push_back(device(0, { 1 }));
    auto current = frame(7, 1, 100);
    // This frame fits both devices: by its uid it belongs to device 7, by its deprecated id it
    // could pass for camera 1 of device 0.
    current.id_deprecated = 1;
    std::vector<v1::CameraFrameT> next;
    next.push_back(std::move(current));
    next.push_back(oldFrame(1, 200));

    PlayerRecordEntry incomplete;
    details::updateNotCompleteEntry(entryOf(std::move(next)), incomplete, devices, Filter());
    ASSERT_EQ(incomplete.cameraFrames.size(), 2u);
    EXPECT_NE(incomplete.cameraFrames[0].uid, nullptr);
    // A timestamp of 100 here would mean that the first frame had been used twice.
    EXPECT_EQ(incomplete.cameraFrames[1].timestamp, 200u);
}

} // namespace
} // namespace lumivexio::test
