/*
 * Tests which references of an index entry a filter lets through, and the conversion between the
 * object form of an entry and its flat references. indexEntry builds one entry with references of
 * ten kinds, each with its own offset, so a result can be written as a plain list of offsets.
 * passing flattens the entry with appendReferences and asks passes about each reference, handing
 * it the extras filled by that same call. The last test goes back through toObjectEntry and
 * compares packed bytes.
 */
#include "lumivexio/RecordEntryFiltering.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumivexio::test {
namespace {

using Filter = PlayerRecordEntryFilter;
using Offsets = std::vector<std::uint64_t>;

// The reference returned points to the heap object and not into the vector, so it stays valid when
// the list grows.
template <class Entry>
Entry& add(std::vector<std::unique_ptr<Entry>>& list, std::uint64_t offset)
{
    list.push_back(std::make_unique<Entry>());
    list.back()->offset = offset;
    return *list.back();
}

// One index entry with references of every kind; each reference is known by its offset.
v1::RecordTimestampEntryT indexEntry()
{
    v1::RecordTimestampEntryT e;
    // The uid arguments end with camera, then device: cameras 1, 3 and 257 of device 2. Offset 3
    // is left without uid on purpose, and it shows up in every expected list below.
    add(e.camera_frames, 1).uid = std::make_unique<v1::FrameUid>(1, 1, 2);
    add(e.camera_frames, 2).uid = std::make_unique<v1::FrameUid>(1, 3, 2);
    add(e.camera_frames, 3);
    add(e.camera_frames, 4).uid = std::make_unique<v1::FrameUid>(1, 257, 2);
    // A device frame covers several cameras. Offset 11 lists camera 3 before camera 1, so a filter
    // for camera 1 finds it only if it looks past the first entry.
    const std::tuple<std::uint64_t, std::uint32_t, std::vector<std::uint32_t>> deviceFrames[] = {
        { 11, 2, { 3, 1 } }, { 12, 2, { 3 } }, { 13, 5, { 1 } } };
    for (const auto& [offset, uid, cameras] : deviceFrames) {
        auto& frame = add(e.device_frames, offset);
        frame.uid = uid;
        frame.camera_uids = cameras;
    }
    // Each tuple is offset, device, left camera, right camera. 21 and 22 share device and right
    // camera but differ on the left; 23 has the cameras of 21 on another device.
    const std::tuple<std::uint64_t, std::uint32_t, std::uint32_t, std::uint32_t> depthMaps[] = {
        { 21, 7, 1, 2 }, { 22, 7, 3, 2 }, { 23, 8, 1, 2 } };
    for (const auto& [offset, device, left, right] : depthMaps) {
        auto& map = add(e.depth_map_frames, offset);
        map.device_uid = device;
        map.left_camera_uid = left;
        map.right_camera_uid = right;
    }
    add(e.annotated_trackers, 31).uid = 7;
    add(e.annotated_trackers, 32).uid = 8;
    add(e.imu_beacons, 41).uid = 3;
    add(e.imu_beacons, 42).uid = 4;
    for (const auto& [offset, camera] : { std::pair{ 51u, 1u }, std::pair{ 52u, 3u } }) {
        auto& mask = add(e.camera_frame_masks, offset);
        mask.device_uid = 2;
        mask.camera_uid = camera;
    }
    // Each tuple is offset, device, camera, tracker. 61 and 63 share camera and tracker and differ
    // only in the device, while 62 shares just the device with 61.
    const std::tuple<std::uint64_t, std::uint32_t, std::uint32_t, std::uint32_t> segmentations[] = {
        { 61, 7, 2, 7 }, { 62, 7, 1, 8 }, { 63, 9, 2, 7 } };
    for (const auto& [offset, device, camera, tracker] : segmentations) {
        auto& segmentation = add(e.annotated_tracker_segmentations, offset);
        segmentation.device_uid = device;
        segmentation.camera_uid = camera;
        segmentation.tracker_uid = tracker;
    }
    add(e.uwb_tag_measures, 71).uid = 11;
    add(e.uwb_tag_measures, 72).uid = 12;
    add(e.uwb_anchor_measures, 81).uid = 5;
    add(e.uwb_anchor_measures, 82).uid = 6;
    // One exact type and three near misses: a shorter text, a longer one and another case.
    // Matching by prefix or without regard to case would let one of them through.
    for (const auto& [offset, type] : { std::pair{ 91u, "ELIKO" }, std::pair{ 92u, "ELIK" }, std::pair{ 93u, "ELIKOS" },
             std::pair{ 94u, "eliko" } })
        add(e.debug_reports, offset).type = type;
    return e;
}

// The offsets of the references that pass, list by list in the order a read takes them.
Offsets passing(const v1::RecordTimestampEntryT& e, const Filter& filter)
{
    using L = details::TimestampList;
    details::ReferenceExtras extras;
    std::vector<details::TimestampReference> references;
    details::appendReferences(e, extras, references);
    Offsets offsets;
    // The outer loop sets the order by kind, whatever order the flat vector has; within a kind the
    // order of the vector is kept. A kind not named here would be missing from the result.
    for (const auto list : { L::CameraFrames, L::DeviceFrames, L::DepthMapFrames, L::AnnotatedTrackers, L::ImuBeacons,
             L::CameraFrameMasks, L::AnnotatedTrackerSegmentations, L::UwbTagMeasures, L::UwbAnchorMeasures,
             L::DebugReports })
        for (const auto& reference : references)
            if (reference.list == list && details::passes(reference, filter, extras))
                offsets.push_back(reference.offset);
    return offsets;
}

TEST(RecordEntryFiltering, DefaultFilterPassesEverythingInOrder)
{
    const auto e = indexEntry();
    EXPECT_EQ(passing(e, Filter()), (Offsets{ 1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 31, 32, 41, 42, 51, 52, 61, 62, 63,
                                        71, 72, 81, 82, 91, 92, 93, 94 }));
}

TEST(RecordEntryFiltering, EachSelectionLetsThroughWhatItNames)
{
    using Camera = Filter::CameraFrameFilter;
    using Segmentation = Filter::AnnotatedTrackerSegmentationFilter;
    struct Case {
        const char* name;
        std::function<void(Filter&)> open;
        Offsets expected;
    };
    // An absent uid list sets no limit, while an empty one matches nothing: for device 2 the first
    // gives 1, 2, 4, 11 and 12 besides 3, the second only 3. For depth maps both camera lists have
    // to agree, so an empty right list rejects them even with the left one absent.
    const Case cases[] = {
        // Camera frames without uid pass whatever the filter says.
        { "nothing opened", [](Filter&) {}, { 3 } },
        { "device 2, camera 1", [](Filter& f) { f.cameraFrames = { Camera{ 2, Filter::Uids{ 1 } } }; }, { 1, 3, 11 } },
        { "device 2, every camera", [](Filter& f) { f.cameraFrames = { Camera{ 2, std::nullopt } }; },
            { 1, 2, 3, 4, 11, 12 } },
        { "device 2, no camera", [](Filter& f) { f.cameraFrames = { Camera{ 2, Filter::Uids{} } }; }, { 3 } },
        { "device 5", [](Filter& f) { f.cameraFrames = { Camera{ 5, std::nullopt } }; }, { 3, 13 } },
        { "camera 257 is not camera 1", [](Filter& f) { f.cameraFrames = { Camera{ 2, Filter::Uids{ 257 } } }; },
            { 3, 4 } },
        { "depth maps of device 7, left camera 1",
            [](Filter& f) { f.depthMapFrames = { { 7, Filter::Uids{ 1 }, std::nullopt } }; }, { 3, 21 } },
        { "depth maps of device 7, right camera 2",
            [](Filter& f) { f.depthMapFrames = { { 7, std::nullopt, Filter::Uids{ 2 } } }; }, { 3, 21, 22 } },
        { "depth maps, empty right list", [](Filter& f) { f.depthMapFrames = { { 7, std::nullopt, Filter::Uids{} } }; },
            { 3 } },
        { "tracker 8", [](Filter& f) { f.annotatedTrackers = Filter::Uids{ 8 }; }, { 3, 32 } },
        { "beacon 3", [](Filter& f) { f.imuBeacons = Filter::Uids{ 3 }; }, { 3, 41 } },
        { "masks of camera 3", [](Filter& f) { f.cameraFrameMasks = { Camera{ 2, Filter::Uids{ 3 } } }; }, { 3, 52 } },
        { "segmentations, any", [](Filter& f) { f.annotatedTrackerSegmentations = { Segmentation{} }; },
            { 3, 61, 62, 63 } },
        { "segmentations of tracker 7 on any camera",
            [](Filter& f) { f.annotatedTrackerSegmentations = { Segmentation{ Filter::Uids{ 7 }, std::nullopt } }; },
            { 3, 61, 63 } },
        { "segmentations on device 7 camera 2",
            [](Filter& f) {
                // Device and camera must match in the same element: 61 is device 7 with camera 2,
                // while 62 has another camera and 63 another device.
                f.annotatedTrackerSegmentations = {
                    Segmentation{ std::nullopt, std::vector<Camera>{ Camera{ 7, Filter::Uids{ 2 } } } } };
            },
            { 3, 61 } },
        { "segmentations, no camera",
            [](Filter& f) { f.annotatedTrackerSegmentations = { Segmentation{ std::nullopt, std::vector<Camera>{} } }; },
            { 3 } },
        { "tag 12", [](Filter& f) { f.uwbTagMeasures = Filter::Uids{ 12 }; }, { 3, 72 } },
        { "anchor 5", [](Filter& f) { f.uwbAnchorMeasures = Filter::Uids{ 5 }; }, { 3, 81 } },
        { "reports typed exactly ELIKO", [](Filter& f) { f.debugReports = std::vector<std::string>{ "ELIKO" }; },
            { 3, 91 } },
    };
    const auto e = indexEntry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a filter that closes every kind, so an offset of a kind the case
        // did not open shows up as a failure.
        auto filter = Filter::filterAll();
        c.open(filter);
        EXPECT_EQ(passing(e, filter), c.expected);
    }
}

// The object form holds its elements through pointers, so comparing packed bytes compares contents
// instead of addresses. The bytes are copied out because the builder frees its buffer on return.
std::vector<std::uint8_t> packed(const v1::RecordTimestampEntryT& e)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(v1::RecordTimestampEntry::Pack(builder, &e));
    return { builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize() };
}

// Flattens e and rebuilds it in into, which is passed by value so that a test can start from an
// entry that already holds something.
v1::RecordTimestampEntryT throughReferences(const v1::RecordTimestampEntryT& e, v1::RecordTimestampEntryT into)
{
    details::ReferenceExtras extras;
    std::vector<details::TimestampReference> references;
    details::appendReferences(e, extras, references);
    // The timestamp belongs to the entry and not to a reference, so it is passed on its own.
    details::toObjectEntry(e.timestamp, references, extras, into);
    return into;
}

// Readers that look at entries in the object form get them back from the flat references,
// also into an entry that held more before.
TEST(TimestampReferences, GiveBackTheObjectFormTheyWereMadeOf)
{
    auto rich = indexEntry();
    rich.timestamp = 2000;
    const auto back = throughReferences(rich, {});
    EXPECT_EQ(packed(back), packed(rich));

    v1::RecordTimestampEntryT small;
    small.timestamp = 3000;
    // This frame has no uid, and it has to come back without one rather than with a uid of zeros.
    add(small.camera_frames, 7);
    add(small.debug_reports, 8).type = "ELIK";
    // The target still holds all the lists of rich. Any element left over in lists that small does
    // not fill would change the packed bytes.
    EXPECT_EQ(packed(throughReferences(small, throughReferences(rich, {}))), packed(small));
}

} // namespace
} // namespace lumivexio::test
