/*
 * Checks details::RecordIndex against the plain object form of the same metadata. richMeta builds
 * one metadata object whose entries are out of time order, two of them sharing a timestamp. One
 * test packs it through the index and through the object form and expects equal bytes; the other
 * removes references from it step by step. The removal test depends on its order of calls, since
 * each count follows from what the previous removal left.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "lumivexio/RecordIndex.h"

#include <gtest/gtest.h>

namespace lumivexio::test {
namespace {

// Every list of the index in use, with what the recorder never writes itself: several entries of
// one millisecond, a camera frame reference without uid, an empty entry, empty strings.
v1::RecordMetaT richMeta()
{
    v1::RecordMetaT meta;
    meta.start_timestamp = 5;
    meta.end_timestamp = 900;
    meta.frame_offsets_deprecated = { { 10, 100 }, { 11, 200 } };
    meta.device_offset_deprecated = ~std::uint64_t(0);
    meta.devices.push_back(entry<v1::RecordDeviceEntryT>(7u, 0u));
    meta.devices.push_back(entry<v1::RecordDeviceEntryT>(8u, 40u));
    meta.action_areas.push_back(entry<v1::RecordActionAreaEntryT>(1u, 50u));
    meta.tracker_metas.push_back(entry<v1::RecordTrackerMetaEntryT>(2u, 60u));
    meta.uwb_tag_metas.push_back(entry<v1::RecordUwbTagMetaEntryT>(3u, 70u));
    meta.uwb_system_metas.push_back(entry<v1::RecordUwbSystemMetaEntryT>(4u, 80u));
    meta.uwb_anchor_metas.push_back(entry<v1::RecordUwbAnchorMetaEntryT>(5u, 90u));
    meta.meta_timestamp = std::make_unique<v1::RecordMetaTimestampT>();
    meta.meta_timestamp->created_at = "2023-11-14T22:13:20.000000000Z";
    meta.version = std::make_unique<v1::RecordMetaVersionT>();
    meta.version->major = 1;
    meta.version->minor = 5;
    meta.uuid.assign(16, 0xAB);
    meta.sync_with_timecode = true;

    // The latest time comes first and the two entries of 5 are neighbours, so the order is not
    // sorted. Entry 0 gets its lists in the loop below, 1 and 2 get one device frame each, 3 stays
    // empty and 4 holds one report.
    const std::uint64_t timestamps[] = { 900, 5, 5, 300, 301 };
    for (std::size_t i = 0; i < std::size(timestamps); ++i) {
        // This local hides the entry() helper inside the loop body; the loop further down calls
        // the helper again.
        auto entry = std::make_unique<v1::RecordTimestampEntryT>();
        entry->timestamp = timestamps[i];
        meta.timestamp_entries.push_back(std::move(entry));
    }
    auto& full = *meta.timestamp_entries[0];
    // Two references per list show whether the order within a list is kept. Offsets are a base per
    // list plus n, so device frames get 1001 and 1002 and beacons 1101 and 1102; a reference that
    // lands in the wrong list or position changes the packed bytes.
    for (std::uint32_t n = 1; n <= 2; ++n) {
        auto deviceFrame = entry<v1::RecordTimestampDeviceFrameEntryT>(n, 1000u + n);
        // Frame 1 keeps an empty camera list and frame 2 an unsorted one; sorting it to 1, 2, 3
        // would break the byte comparison.
        if (n == 2)
            deviceFrame->camera_uids = { 3, 1, 2 };
        full.device_frames.push_back(std::move(deviceFrame));
        full.imu_beacons.push_back(entry<v1::RecordTimestampImuBeaconEntryT>(n, 1100u + n));
        full.annotated_trackers.push_back(entry<v1::RecordTimestampAnnotatedTrackerEntryT>(n, 1200u + n));
        auto depth = entry<v1::RecordTimestampDepthMapFrameEntryT>(n, 1300u + n);
        depth->device_uid = 7;
        depth->left_camera_uid = n;
        depth->right_camera_uid = n + 1;
        full.depth_map_frames.push_back(std::move(depth));
        auto camera = std::make_unique<v1::RecordTimestampCameraFrameEntryT>();
        camera->offset = 1400 + n;
        if (n == 1)
            camera->uid = std::make_unique<v1::FrameUid>(99, 2, 7);
        full.camera_frames.push_back(std::move(camera));
        auto mask = std::make_unique<v1::RecordTimestampCameraFrameMaskEntryT>();
        mask->offset = 1500 + n;
        mask->device_uid = 7;
        mask->camera_uid = n;
        full.camera_frame_masks.push_back(std::move(mask));
        auto segmentation = std::make_unique<v1::RecordTimestampAnnotatedTrackerSegmentationEntryT>();
        segmentation->offset = 1600 + n;
        segmentation->device_uid = 7;
        segmentation->camera_uid = n;
        segmentation->tracker_uid = 10 + n;
        full.annotated_tracker_segmentations.push_back(std::move(segmentation));
        full.uwb_tag_measures.push_back(entry<v1::RecordTimestampUwbTagMeasureEntryT>(n, 1700u + n));
        full.uwb_anchor_measures.push_back(entry<v1::RecordTimestampUwbAnchorMeasureEntryT>(n, 1800u + n));
        auto report = std::make_unique<v1::RecordTimestampDebugReportEntryT>();
        report->offset = 1900 + n;
        report->type = n == 1 ? "" : "eliko-report";
        full.debug_reports.push_back(std::move(report));
    }
    // Differing offsets tell the two entries of 5 ms apart, as timestamp and uid are equal.
    meta.timestamp_entries[1]->device_frames.push_back(entry<v1::RecordTimestampDeviceFrameEntryT>(0, 2000));
    meta.timestamp_entries[2]->device_frames.push_back(entry<v1::RecordTimestampDeviceFrameEntryT>(0, 2100));
    auto report = std::make_unique<v1::RecordTimestampDebugReportEntryT>();
    report->offset = 2200;
    report->type = "eliko-report";
    meta.timestamp_entries[4]->debug_reports.push_back(std::move(report));
    return meta;
}

// pack() writes into the builder and returns the root offset that Finish needs. The bytes are
// copied out because the builder frees its buffer on return.
Bytes packIndex(const details::RecordIndex& index)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(index.pack(builder));
    return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

TEST(RecordIndex, PacksExactlyAsTheObjectForm)
{
    std::vector<v1::RecordMetaT> metas;
    metas.emplace_back();
    metas.push_back(richMeta());
    for (const auto& meta : metas) {
        // The index gets a copy of its own, which leaves meta whole for the comparison on the next
        // line.
        const details::RecordIndex index{v1::RecordMetaT(meta)};
        EXPECT_EQ(packIndex(index), pack(meta));
    }
}

TEST(RecordIndex, EntriesOfOneMillisecondAllStayReachable)
{
    details::RecordIndex index{richMeta()};
    EXPECT_EQ(index.entryCount(), 5u);
    // The entries were added with 900 first and 301 last, so the expected bounds are not the two
    // ends of the insertion order.
    EXPECT_EQ(index.implicitStartTimestamp(), 5u);
    EXPECT_EQ(index.implicitEndTimestamp(), 900u);
    const auto any = [](const details::TimestampReference&) { return true; };
    // Cleaning up drops the empty entry and the one of reports only; both entries of 5 ms hold a
    // device frame and stay.
    EXPECT_TRUE(index.removeEverywhere(details::TimestampList::DebugReports, any, true));
    EXPECT_EQ(index.entryCount(), 3u);
    // One call empties one entry of 5 ms, not both, so the count falls from 3 to 2.
    EXPECT_TRUE(index.removeAt(5, details::TimestampList::DeviceFrames, any, true));
    EXPECT_EQ(index.entryCount(), 2u);
    // The second entry of 5 ms is the one found now.
    EXPECT_TRUE(index.removeAt(5, details::TimestampList::DeviceFrames, any, true));
    EXPECT_EQ(index.entryCount(), 1u);
    // Only the entry of 900 is left, so nothing matches and the call returns false.
    EXPECT_FALSE(index.removeAt(5, details::TimestampList::DeviceFrames, any, true));
}

} // namespace
} // namespace lumivexio::test
