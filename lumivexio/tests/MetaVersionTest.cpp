/*
 * Covers how the index of a record file is recognised as one of three layouts and how the oldest
 * layout is upgraded in memory. The fixture writes a small real file, because the upgrade has to
 * read the device at the offset the old index gives. Recognition goes by which lists are filled,
 * while the stored version table is only carried along. The upgrade turns old frame offsets into
 * timestamp entries and the device offset into a device entry, and it reports whether that was
 * complete.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "lumivexio/MetaVersion.h"
#include "lumivexio/RecordFile.h"

#include <gtest/gtest.h>

#include <utility>

namespace lumivexio::test {
namespace {

using Version = std::pair<std::int32_t, std::int32_t>;

// Returns an owned table because the version is an optional sub-table of the index, where null
// means that none was stored.
std::unique_ptr<v1::RecordMetaVersionT> version(std::int32_t major, std::int32_t minor)
{
    auto table = std::make_unique<v1::RecordMetaVersionT>();
    table->major = major;
    table->minor = minor;
    return table;
}

// Frames at 10, 10 and 20 ms, the device named by offset.
v1::RecordMetaT legacyMeta(std::uint64_t deviceOffset)
{
    v1::RecordMetaT meta;
    // Two frames share the time 10, so the tests can see that the upgrade keeps them as two
    // entries and does not merge them.
    meta.frame_offsets_deprecated = { { 10, 100 }, { 10, 200 }, { 20, 300 } };
    meta.device_offset_deprecated = deviceOffset;
    return meta;
}

Bytes packed(const v1::RecordMetaT& meta) { return pack(meta); }

// Holds a file with one device and one debug report, and remembers where each was written. The
// report gives the tests an offset that holds a record of the wrong type.
class MetaVersion : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto path = files.path("legacy.lumivex");
        file.open(path, OpenMode::Write);
        v1::DeviceT device;
        device.uid = 7;
        deviceOffset = static_cast<std::uint64_t>(file.write(device));
        reportOffset = static_cast<std::uint64_t>(file.write(v1::DebugReportT()));
        // Opened again for reading, since the tests only read from the file while they patch an
        // index held in memory.
        file.open(path, OpenMode::Read);
    }

    // Declared before the record file, so it is destroyed after it and the file object goes first.
    RecordTestFiles files;
    RecordFile file;
    std::uint64_t deviceOffset = 0;
    std::uint64_t reportOffset = 0;
};

TEST_F(MetaVersion, VersionsAreRecognisedByStructure)
{
    v1::RecordMetaT empty;
    v1::RecordMetaT mixed = legacyMeta(0);
    // One device entry is enough to make the index 1.1, even with old frame offsets beside it.
    mixed.devices.push_back(std::make_unique<v1::RecordDeviceEntryT>());
    v1::RecordMetaT versioned = legacyMeta(0);
    // A timestamp entry makes the index 1.2, whatever else it holds. The table says 1.5, which
    // must have no influence.
    versioned.timestamp_entries.push_back(std::make_unique<v1::RecordTimestampEntryT>());
    versioned.version = version(1, 5);
    v1::RecordMetaT legacyWithTable = legacyMeta(0);
    // Despite the same 1.5 table, the structure is still that of 1.0.
    legacyWithTable.version = version(1, 5);

    const std::pair<const v1::RecordMetaT*, Version> cases[] = {
        { &empty, { 1, 1 } },
        { &mixed, { 1, 1 } },
        { &versioned, { 1, 2 } },
        { &legacyWithTable, { 1, 0 } },
    };
    for (const auto& [meta, expected] : cases)
        EXPECT_EQ(details::getVersion(*meta), expected);
    EXPECT_TRUE(details::isV1_0(legacyWithTable));
    EXPECT_TRUE(details::isV1_1(mixed));
    EXPECT_FALSE(details::isV1_1(versioned));
}

TEST_F(MetaVersion, PatchGivesATableWithoutChangingAnythingElse)
{
    std::vector<v1::RecordMetaT> metas(3);
    // Legacy frames beside devices: not 1.0, left in place.
    metas[1] = legacyMeta(deviceOffset);
    metas[1].devices.push_back(std::make_unique<v1::RecordDeviceEntryT>());
    // An index that already has a version table must keep it: 1.5 stays, although the structure is
    // recognised as 1.1.
    metas[2].version = version(1, 5);

    for (auto& meta : metas) {
        v1::RecordMetaT expected(meta);
        // The only change allowed is a missing table filled in with the recognised version, which
        // is 1.1 for the first two.
        if (!expected.version)
            expected.version = version(1, 1);
        EXPECT_TRUE(details::patchMeta(file, meta));
        EXPECT_EQ(packed(meta), packed(expected));
    }
}

TEST_F(MetaVersion, LegacyIndexIsUpgradedOnceAndForAll)
{
    auto meta = legacyMeta(deviceOffset);
    EXPECT_TRUE(details::patchMeta(file, meta));
    ASSERT_EQ(meta.devices.size(), 1u);
    // The uid comes from the device read at the old offset. The old index holds only the offset.
    EXPECT_EQ(meta.devices[0]->uid, 7u);
    EXPECT_EQ(meta.devices[0]->offset, deviceOffset);
    EXPECT_EQ(meta.device_offset_deprecated, 0u);
    EXPECT_TRUE(meta.frame_offsets_deprecated.empty());
    const std::pair<std::uint64_t, std::uint64_t> entries[] = { { 10, 100 }, { 10, 200 }, { 20, 300 } };
    ASSERT_EQ(meta.timestamp_entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& entry = *meta.timestamp_entries[i];
        EXPECT_EQ(entry.timestamp, entries[i].first);
        ASSERT_EQ(entry.device_frames.size(), 1u);
        EXPECT_EQ(entry.device_frames[0]->offset, entries[i].second);
        // Only the time and the offset are carried over. The device uid stays 0 and the camera
        // list empty, so code that uses an upgraded entry can't rely on them.
        EXPECT_EQ(entry.device_frames[0]->uid, 0u);
        EXPECT_TRUE(entry.device_frames[0]->camera_uids.empty());
        // With the frames removed from a copy, the entry must count as empty, which proves that no
        // other list was filled.
        v1::RecordTimestampEntryT withoutFrames(entry);
        withoutFrames.device_frames.clear();
        EXPECT_TRUE(details::isEmpty(withoutFrames));
    }
    // The structure is now 1.2, but the table says 1.0, the layout the index had before the
    // upgrade.
    EXPECT_EQ(details::getVersion(meta), Version(1, 2));
    EXPECT_EQ(meta.version->major, 1);
    EXPECT_EQ(meta.version->minor, 0);

    const auto once = packed(meta);
    // A second pass must find nothing left to do and leave the bytes unchanged.
    EXPECT_TRUE(details::patchMeta(file, meta));
    EXPECT_EQ(packed(meta), once);
}

TEST_F(MetaVersion, UnreadableDeviceLeavesTheUpgradeIncomplete)
{
    // Three ways to miss the device: a record of another type, an offset far past the end of this
    // small file, and a position one byte into the device record.
    for (const std::uint64_t offset : { reportOffset, std::uint64_t(1) << 40, deviceOffset + 1 }) {
        SCOPED_TRACE(offset);
        auto meta = legacyMeta(offset);
        // The result is false but the index has still changed: the frames are upgraded, while the
        // device offset stays in place because no device entry could be made from it.
        EXPECT_FALSE(details::patchMeta(file, meta));
        EXPECT_TRUE(meta.devices.empty());
        EXPECT_EQ(meta.device_offset_deprecated, offset);
        EXPECT_EQ(meta.timestamp_entries.size(), 3u);
        EXPECT_TRUE(meta.frame_offsets_deprecated.empty());
        EXPECT_EQ(meta.version->minor, 0);
    }
}

TEST_F(MetaVersion, LegacyIndexWithATableKeepsIt)
{
    auto meta = legacyMeta(deviceOffset);
    // An existing table survives the upgrade, so the minor number stays 5 where an index without a
    // table would get 0.
    meta.version = version(1, 5);
    EXPECT_TRUE(details::patchMeta(file, meta));
    EXPECT_EQ(meta.timestamp_entries.size(), 3u);
    EXPECT_EQ(meta.version->minor, 5);
}

TEST(MetaVersionEntry, OneReferenceInAnyListMakesAnEntryNonEmpty)
{
    using Entry = v1::RecordTimestampEntryT;
    // Each function fills a single list, so a list that the emptiness check forgets fails on its
    // own. A list added to the entry type needs a function here too.
    const std::function<void(Entry&)> fills[] = {
        [](Entry& e) { e.device_frames.push_back(std::make_unique<v1::RecordTimestampDeviceFrameEntryT>()); },
        [](Entry& e) { e.imu_beacons.push_back(std::make_unique<v1::RecordTimestampImuBeaconEntryT>()); },
        [](Entry& e) { e.annotated_trackers.push_back(std::make_unique<v1::RecordTimestampAnnotatedTrackerEntryT>()); },
        [](Entry& e) { e.depth_map_frames.push_back(std::make_unique<v1::RecordTimestampDepthMapFrameEntryT>()); },
        [](Entry& e) { e.camera_frames.push_back(std::make_unique<v1::RecordTimestampCameraFrameEntryT>()); },
        [](Entry& e) { e.camera_frame_masks.push_back(std::make_unique<v1::RecordTimestampCameraFrameMaskEntryT>()); },
        [](Entry& e) {
            e.annotated_tracker_segmentations.push_back(
                std::make_unique<v1::RecordTimestampAnnotatedTrackerSegmentationEntryT>());
        },
        [](Entry& e) { e.uwb_tag_measures.push_back(std::make_unique<v1::RecordTimestampUwbTagMeasureEntryT>()); },
        [](Entry& e) { e.uwb_anchor_measures.push_back(std::make_unique<v1::RecordTimestampUwbAnchorMeasureEntryT>()); },
        [](Entry& e) { e.debug_reports.push_back(std::make_unique<v1::RecordTimestampDebugReportEntryT>()); },
    };
    Entry empty;
    // A time alone does not make an entry non-empty. Only references to records count.
    empty.timestamp = 123;
    EXPECT_TRUE(details::isEmpty(empty));
    for (const auto& fill : fills) {
        Entry entry;
        fill(entry);
        EXPECT_FALSE(details::isEmpty(entry));
    }
}

} // namespace
} // namespace lumivexio::test
