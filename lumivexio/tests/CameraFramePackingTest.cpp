/*
 * Checks that a camera frame yields the same bytes whether its samples sit in the frame or are
 * passed separately as a pointer, count and width. `frameOf` builds a frame with at most one
 * filled sample vector and `takeSamples` splits it into a frame without samples and a view of
 * them. `RecordFile` output is compared with the generated packing, and `Recorder` output of the
 * split form with that of the whole frame.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "lumivexio/RecordFile.h"
#include "lumivexio/Recorder.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumivexio::test {
namespace {

// Frames whose samples the writer takes apart: one vector of each width, odd lengths that
// shift the alignment of what follows, with and without the optional tables.
struct SamplesCase {
    const char* name;
    std::function<void(v1::CameraFrameT&)> fill;
};

const SamplesCase SAMPLE_CASES[] = {
    {"bytes", [](v1::CameraFrameT& f) { f.data = {1, 2, 3}; }},
    {"one byte, bare", [](v1::CameraFrameT& f) {
         // Replaces the whole frame rather than one vector, so the optional tables from the sample
         // are gone too.
         f = v1::CameraFrameT();
         f.data = {9};
     }},
    {"16-bit", [](v1::CameraFrameT& f) { f.data2 = {500, 600, 700}; }},
    {"32-bit", [](v1::CameraFrameT& f) { f.data4 = {70000, 80000, 90000, 100000, 110000}; }},
    {"16-bit, uid only", [](v1::CameraFrameT& f) {
         f = v1::CameraFrameT();
         f.uid = std::make_unique<v1::FrameUid>(1, 2, 3);
         f.data2 = {1};
     }},
    {"no samples", [](v1::CameraFrameT&) {}},
};

// The sample fills all three vectors, so they are emptied first; `fill` then decides which one, if
// any, has content.
v1::CameraFrameT frameOf(const SamplesCase& c)
{
    auto frame = sample<v1::CameraFrameT>();
    frame.data.clear();
    frame.data2.clear();
    frame.data4.clear();
    c.fill(frame);
    return frame;
}

// The samples of the one filled vector, or none; the frame is left without them.
CameraFrameSamples takeSamples(const v1::CameraFrameT& frame, v1::CameraFrameT& without)
{
    // Copies the frame before emptying the copy. The returned pointer refers to `frame` itself,
    // which must therefore outlive the samples.
    without = frame;
    without.data.clear();
    without.data2.clear();
    without.data4.clear();
    // The count is in samples and the last value is the width in bytes: {500, 600, 700} gives 3
    // and 2. A frame with no samples ends at the last return with a count of 0 and a width of 1.
    if (!frame.data2.empty())
        return {frame.data2.data(), std::uint32_t(frame.data2.size()), 2};
    if (!frame.data4.empty())
        return {frame.data4.data(), std::uint32_t(frame.data4.size()), 4};
    return {frame.data.data(), std::uint32_t(frame.data.size()), 1};
}

constexpr auto CAMERA_FRAME = static_cast<std::uint32_t>(v1::RecordEntryType::CameraFrame);

TEST(CameraFramePacking, BlocksAreThoseOfTheGeneratedPackingWhereverTheSamplesAre)
{
    RecordTestFiles files;
    for (const auto& c : SAMPLE_CASES) {
        SCOPED_TRACE(c.name);
        const auto frame = frameOf(c);
        const auto expected = block(CAMERA_FRAME, pack(frame));
        v1::CameraFrameT without;
        const auto samples = takeSamples(frame, without);

        const auto path = files.path("frame.lumivex");
        RecordFile file;
        file.open(path, OpenMode::Write);
        // The same frame goes out whole and then split, so the file must hold the expected block
        // twice. Where the first block has an odd length, the second also starts at an odd offset.
        file.write(frame);
        file.write(without, samples);
        file.close();
        auto twice = expected;
        twice.insert(twice.end(), expected.begin(), expected.end());
        EXPECT_EQ(RecordTestFiles::read(path), twice);

        file.open(path, OpenMode::Read);
        v1::CameraFrameT back;
        // The second block starts where the first ends; it is the one written from the separate
        // samples, so this reads back what the split form stored.
        file.read(std::uint64_t(expected.size()), back);
        EXPECT_EQ(back.data, frame.data);
        EXPECT_EQ(back.data2, frame.data2);
        EXPECT_EQ(back.data4, frame.data4);
    }
}

// Several filled vectors have no single place for the samples: the generated packing writes them.
TEST(CameraFramePacking, AFrameWithSeveralSampleVectorsIsPackedWhole)
{
    RecordTestFiles files;
    const auto frame = sample<v1::CameraFrameT>();
    // All three vectors have to be filled, or the test wouldn't reach the case it is about.
    ASSERT_FALSE(frame.data.empty() || frame.data2.empty() || frame.data4.empty());
    const auto path = files.path("whole.lumivex");
    RecordFile file;
    file.open(path, OpenMode::Write);
    file.write(frame);
    file.close();
    EXPECT_EQ(RecordTestFiles::read(path), block(CAMERA_FRAME, pack(frame)));
}

// The blocks before the index, and the index's milliseconds, of a record of one frame.
std::pair<Bytes, std::vector<std::uint64_t>> recordOf(
    const std::string& path, bool cameraFrameBlocks, const std::function<void(Recorder&)>& writeFrame)
{
    Recorder recorder(path, false);
    recorder.setWriteFrameAsCameraFrame(cameraFrameBlocks);
    writeFrame(recorder);
    recorder.close();
    // The offset of the index marks the end of the frame blocks, so the bytes are cut there and
    // the index is represented by its times alone.
    RecordFile file;
    file.open(path, OpenMode::Read);
    const auto bytes = RecordTestFiles::read(path);
    return {Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(file.readMetaOffset())), timestampsOf(readIndex(path))};
}

TEST(CameraFramePacking, RecorderWritesSamplesHeldApartAsItWritesTheFrameHoldingThem)
{
    RecordTestFiles files;
    // Index 2 is the 16-bit case with three samples; inserting a case ahead of it in the table
    // changes what is tested here.
    const auto frame = frameOf(SAMPLE_CASES[2]);
    v1::CameraFrameT without;
    const auto samples = takeSamples(frame, without);
    // The recorder can store a frame in either kind of block, and the split form has to match the
    // whole one in both.
    for (const bool cameraFrameBlocks : {true, false}) {
        SCOPED_TRACE(cameraFrameBlocks ? "camera frame blocks" : "device frame blocks");
        const auto whole = recordOf(files.path("whole.lumivex"), cameraFrameBlocks, [&](Recorder& r) { r.write(frame); });
        const auto apart =
            recordOf(files.path("apart.lumivex"), cameraFrameBlocks, [&](Recorder& r) { r.write(without, samples); });
        EXPECT_EQ(apart, whole);
        // Equal results alone could both be wrong in the same way, so the index is also checked
        // for a single entry at the frame's host timestamp.
        EXPECT_EQ(whole.second, std::vector<std::uint64_t>{frame.host_timestamp});
    }
}

} // namespace
} // namespace lumivexio::test
