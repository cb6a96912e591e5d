/*
 * Exercises a segmentation model keyed by device, camera, frame time and tracker: lookups,
 * replacement on insert, erasure and copying. The tests start from the four entries of
 * `sampleModel` and turn query results into tags, so an expected list such as 102, 201 names exact
 * inserts. Together they check that the nested device view, the per-tracker view and the flat
 * entry list agree after changes.
 */
#include "lumivexio/AnnotatedTrackerSegmentationModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivexio::test {
namespace {

using Model = AnnotatedTrackerSegmentationModel;

// Segmentations tell themselves apart by `timestamp`, which is no part of their key.
v1::AnnotatedTrackerSegmentationT segmentation(
    std::uint32_t device, std::uint32_t camera, std::uint64_t frameTime, std::uint32_t tracker, std::uint64_t tag)
{
    v1::AnnotatedTrackerSegmentationT s;
    s.device_uid = device;
    s.camera_uid = camera;
    s.frame_timestamp = frameTime;
    s.tracker_uid = tracker;
    s.timestamp = tag;
    s.data = {1, 0};
    return s;
}

// Keeps the order of the list, so callers check the order of entries as well as their identity.
std::vector<std::uint64_t> tags(const std::vector<Model::Ref>& segmentations)
{
    std::vector<std::uint64_t> list;
    for (const auto& s : segmentations)
        list.push_back(s.get().timestamp);
    return list;
}

// tracker -> tag
std::map<std::uint32_t, std::uint64_t> tags(const Model::TrackerSegmentations& trackers)
{
    // An ordered map makes the comparison independent of the order in which `trackers` is walked.
    std::map<std::uint32_t, std::uint64_t> list;
    for (const auto& [tracker, s] : trackers)
        list.emplace(tracker, s.get().timestamp);
    return list;
}

// Device 3 camera 1: tracker 1 at frames 10 and 20, tracker 2 at frame 20; device 3 camera 2:
// tracker 1 at frame 10.
Model sampleModel()
{
    Model model;
    model.insert(segmentation(3, 1, 10, 1, 101));
    model.insert(segmentation(3, 1, 20, 1, 102));
    model.insert(segmentation(3, 1, 20, 2, 201));
    model.insert(segmentation(3, 2, 10, 1, 103));
    return model;
}

TEST(AnnotatedTrackerSegmentationModel, RangeQueriesListEachTrackerAtItsEarliestFrame)
{
    const auto model = sampleModel();
    using Tags = std::map<std::uint32_t, std::uint64_t>;
    // Both bounds are inclusive: 0..10 finds frame 10 and 20..20 finds frame 20. In 10..20 tracker
    // 1 has two frames and only the earlier, tag 101, is given. A reversed range such as 20..10
    // gives an empty result.
    const struct {
        std::uint64_t from, to;
        Tags expected;
    } cases[] = {
        {10, 20, {{1, 101}, {2, 201}}},
        {11, 19, {}},
        {20, 20, {{1, 102}, {2, 201}}},
        {0, 10, {{1, 101}}},
        {21, 100, {}},
        {20, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        EXPECT_EQ(tags(model.getCameraSegmentationsAtTimestampRange(3, 1, Milliseconds(c.from), Milliseconds(c.to))),
            c.expected);
    }
    // An exact time takes no neighbouring frame: 15 lies between frames 10 and 20 and finds
    // nothing.
    EXPECT_EQ(tags(model.getCameraSegmentationsAtTimestamp(3, 1, Milliseconds(20))), (Tags{{1, 102}, {2, 201}}));
    EXPECT_TRUE(model.getCameraSegmentationsAtTimestamp(3, 1, Milliseconds(15)).empty());
    EXPECT_TRUE(model.getCameraSegmentationsAtTimestampRange(4, 1, Milliseconds(0), Milliseconds(99)).empty());
    EXPECT_TRUE(model.getCameraSegmentationsAtTimestampRange(3, 9, Milliseconds(0), Milliseconds(99)).empty());

    // Per camera, the track is keyed by frame time and leaves out tag 103, which belongs to camera
    // 2; the query by tracker alone spans both cameras.
    const auto frames = model.getCameraSegmentationsForTrack(3, 1, 1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames.at(Milliseconds(20)).get().timestamp, 102u);
    EXPECT_EQ(tags(model.getSegmentationsForTrack(1)), (std::vector<std::uint64_t>{101, 102, 103}));
    ASSERT_TRUE(model.getSegmentation(3, 2, Milliseconds(10), 1));
    EXPECT_EQ(model.getSegmentation(3, 2, Milliseconds(10), 1)->get().timestamp, 103u);
    EXPECT_FALSE(model.getSegmentation(3, 2, Milliseconds(10), 2));
    EXPECT_EQ(model.getDevicesEntries().at(3).size(), 2u);
}

TEST(AnnotatedTrackerSegmentationModel, OneSegmentationPerKeyTheLaterGoingLast)
{
    auto model = sampleModel();
    // The old entry is dropped and the new one appended, so 101 leaves the front and 999 comes
    // last in the flat list and in the track, while the size stays 4.
    model.insert(segmentation(3, 1, 10, 1, 999)); // same key, another timestamp
    EXPECT_EQ(model.size(), 4u);
    EXPECT_EQ(tags(model.entries()), (std::vector<std::uint64_t>{102, 201, 103, 999}));
    EXPECT_EQ(tags(model.getSegmentationsForTrack(1)), (std::vector<std::uint64_t>{102, 103, 999}));
    EXPECT_EQ(model.getSegmentation(3, 1, Milliseconds(10), 1)->get().timestamp, 999u);
}

TEST(AnnotatedTrackerSegmentationModel, ErasingLeavesNoEmptyLevel)
{
    auto model = sampleModel();
    // Each miss differs from a stored key in one part (time 11, tracker 2, device 9) and must
    // change nothing.
    EXPECT_FALSE(model.erase(3, 2, Milliseconds(11), 1));
    EXPECT_FALSE(model.erase(3, 2, Milliseconds(10), 2));
    EXPECT_FALSE(model.erase(9, 2, Milliseconds(10), 1));
    EXPECT_EQ(model.size(), 4u);
    EXPECT_TRUE(model.erase(3, 2, Milliseconds(10), 1));
    EXPECT_FALSE(model.erase(3, 2, Milliseconds(10), 1));
    // Tag 103 was the only entry of camera 2, so the camera level goes with it; device 3 stays
    // because camera 1 still has entries.
    EXPECT_EQ(model.getDevicesEntries().at(3).count(2), 0u);
    EXPECT_TRUE(model.erase(3, 1, Milliseconds(20), 2));
    EXPECT_TRUE(model.getSegmentationsForTrack(2).empty());
    EXPECT_TRUE(model.erase(3, 1, Milliseconds(10), 1));
    EXPECT_TRUE(model.erase(3, 1, Milliseconds(20), 1));
    EXPECT_TRUE(model.empty());
    EXPECT_TRUE(model.getDevicesEntries().empty());
    EXPECT_TRUE(model.getSegmentationsForTrack(1).empty());
}

TEST(AnnotatedTrackerSegmentationModel, CopiesAreDeepAndRebuilt)
{
    auto model = sampleModel();
    const Model copy = model;
    model.clear();
    EXPECT_TRUE(model.empty());
    EXPECT_TRUE(model.getDevicesEntries().empty());
    // An assertion, as `entries()[2]` below would be out of bounds in a shorter copy.
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_EQ(tags(copy.entries()), (std::vector<std::uint64_t>{101, 102, 201, 103}));
    // The copy's references point into the copy.
    EXPECT_EQ(&copy.getSegmentationsForTrack(2).front().get(), &copy.entries()[2].get());
    Model assigned;
    assigned = copy;
    Model moved = std::move(assigned);
    EXPECT_EQ(moved.size(), 4u);
    // Assigning over a filled model replaces its content: 4 entries, not 8.
    moved = sampleModel();
    EXPECT_EQ(moved.size(), 4u);
}

} // namespace
} // namespace lumivexio::test
