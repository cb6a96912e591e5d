/*
 * Tests RecordFile as a caller uses it: open modes, typed writes and reads, the two optional
 * checks, and what isValidRecordFile accepts. Writes return the offset of their block, and that
 * offset is the only key a later read needs besides the right type. The tests usually write, open
 * the same object again for reading, and compare packed bytes with the sample. A record counts as
 * valid only once its index is written and the trailer leads to it, so the order of writing
 * matters.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "lumivexio/RecordFile.h"
#include "lumivexio/Version.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumivexio::test {
namespace {

class RecordFileTest : public ::testing::Test {
protected:
    RecordTestFiles files;
};

TEST_F(RecordFileTest, NewFileIsClosedWithBothChecksOn)
{
    RecordFile file;
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.size(), 0u);
    EXPECT_TRUE(file.verifyCrc());
    EXPECT_TRUE(file.verifyFlatbuffers());
}

TEST_F(RecordFileTest, ChecksOutliveCloseAndOpen)
{
    const auto path = files.path("checks.lumivex");
    RecordFile file;
    // Set while the file is still closed, so the settings have to belong to the object and survive
    // an open, a close and a second open in another mode.
    file.setVerifyCrc(false);
    file.setVerifyFlatbuffers(false);
    file.open(path, OpenMode::Write);
    file.close();
    file.open(path, OpenMode::Read);
    EXPECT_FALSE(file.verifyCrc());
    EXPECT_FALSE(file.verifyFlatbuffers());
}

TEST_F(RecordFileTest, OpenModesDecideWhereBlocksGo)
{
    const auto path = files.path("modes.lumivex");
    // These bytes form no block. ReadWrite must accept them as they are and append behind them, so
    // the first block lands at 1000 and the second at 1000 + 12 + payload.
    RecordTestFiles::write(path, Bytes(1000, 0xEE));
    const auto report = sample<v1::DebugReportT>();
    const auto payload = pack(report).size();

    RecordFile file;
    file.open(path, OpenMode::ReadWrite);
    EXPECT_EQ(file.size(), 1000u);
    EXPECT_EQ(file.write(report), 1000);
    EXPECT_EQ(file.write(report), static_cast<std::int64_t>(1000 + 12 + payload));
    EXPECT_EQ(file.size(), 1000 + 2 * (12 + payload));

    // Write mode empties the existing file at once, before the first block is written.
    file.open(path, OpenMode::Write);
    EXPECT_EQ(file.size(), 0u);
    EXPECT_EQ(file.write(report), 0);
    file.close();
    // A closed file reports size 0 although the bytes are on disk, as the next line shows.
    EXPECT_EQ(file.size(), 0u);
    EXPECT_EQ(RecordTestFiles::read(path).size(), 12 + payload);
}

TEST_F(RecordFileTest, InPlaceReadsSizeTheCallersBufferToThePayload)
{
    const auto path = files.path("inplace.lumivex");
    RecordFile file;
    file.open(path, OpenMode::Write);
    const auto large = file.write(sample<v1::DeviceT>());
    const auto small = file.write(sample<v1::ImuBeaconT>());
    file.open(path, OpenMode::Read);

    std::vector<std::uint8_t> buffer;
    const v1::Device* device = nullptr;
    file.read(large, device, buffer);
    EXPECT_EQ(buffer, pack(sample<v1::DeviceT>()));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->uid(), 7u);
    EXPECT_EQ(device->cameras()->size(), 2u);

    const v1::ImuBeacon* beacon = nullptr;
    // The same buffer is used again and must be cut to the exact payload size. The Device table
    // read before lived in it, so device must not be used from here on.
    file.read(small, beacon, buffer);
    EXPECT_EQ(buffer.size(), pack(sample<v1::ImuBeaconT>()).size());
    EXPECT_EQ(beacon->name()->str(), "phone");
}

TEST_F(RecordFileTest, ReadingAsTheWrongKindLeavesNothingBehindAndTheRightKindStillReads)
{
    const auto path = files.path("kinds.lumivex");
    RecordFile file;
    file.open(path, OpenMode::Write);
    const auto offset = file.write(sample<v1::ImuBeaconT>());
    file.open(path, OpenMode::Read);

    std::vector<std::uint8_t> buffer;
    // Any pointer other than null will do, and it is never followed. It only shows that a failed
    // read resets the caller's pointer.
    const v1::Device* device = reinterpret_cast<const v1::Device*>(&buffer);
    EXPECT_THROW(file.read(offset, device, buffer), std::runtime_error);
    EXPECT_EQ(device, nullptr);

    // Starts out filled, so that equality with a default object proves that the failed read
    // cleared the old contents.
    v1::DeviceT unpacked = sample<v1::DeviceT>();
    EXPECT_THROW(file.read(offset, unpacked), std::runtime_error);
    EXPECT_EQ(pack(unpacked), pack(v1::DeviceT()));

    v1::ImuBeaconT beacon;
    file.read(offset, beacon);
    EXPECT_EQ(pack(beacon), pack(sample<v1::ImuBeaconT>()));
}

TEST_F(RecordFileTest, ADamagedPayloadReadsWithTheCrcCheckOff)
{
    const auto path = files.path("damaged.lumivex");
    RecordFile file;
    file.open(path, OpenMode::Write);
    const auto offset = file.write(sample<v1::DebugReportT>());
    file.close();
    Bytes bytes = RecordTestFiles::read(path);
    // This text is the payload of the sample report. Changing one of its characters leaves the
    // flatbuffer structure intact, so only the CRC can notice.
    const std::string sentence = "$PEKIO";
    const auto at = std::search(bytes.begin(), bytes.end(), sentence.begin(), sentence.end());
    ASSERT_NE(at, bytes.end());
    *at = '!';
    RecordTestFiles::write(path, bytes);

    file.open(path, OpenMode::Read);
    v1::DebugReportT report;
    EXPECT_THROW(file.read(offset, report), std::runtime_error);
    // The check can be switched while the file is open and applies to the next read.
    file.setVerifyCrc(false);
    file.read(offset, report);
    EXPECT_EQ(std::string(report.payload.begin(), report.payload.end()), "!PEKIO");
}

TEST_F(RecordFileTest, ValidityNeedsATrailerLeadingToAReadableIndex)
{
    const auto closed = files.path("closed.lumivex");
    writeSampleRecord(closed);
    EXPECT_TRUE(isValidRecordFile(closed));

    const auto empty = files.path("empty.lumivex");
    RecordTestFiles::write(empty, {});

    // The writer died before the index and the trailer.
    const auto unclosed = files.path("unclosed.lumivex");
    {
        // The inner scope destroys the file object, so the blocks are on disk before the path is
        // examined.
        RecordFile file;
        file.open(unclosed, OpenMode::Write);
        file.write(sample<v1::DeviceT>());
        file.write(sample<v1::CameraFrameT>());
    }

    const auto damaged = files.path("damaged.lumivex");
    Bytes bytes = RecordTestFiles::read(closed);
    // The last 8 bytes are the trailer, so offset size - 10 lies just before it. The trailer still
    // leads to the index, and the damage shows only when the index is read.
    bytes[bytes.size() - 10] ^= 0x40; // inside the index payload
    RecordTestFiles::write(damaged, bytes);

    for (const auto& path : { empty, unclosed, damaged }) {
        SCOPED_TRACE(path);
        // exists() asks only for the file, so even an empty one counts.
        EXPECT_TRUE(RecordFile::exists(path));
        EXPECT_FALSE(isValidRecordFile(path));
    }
    EXPECT_FALSE(RecordFile::exists(files.path("missing.lumivex")));
}

TEST_F(RecordFileTest, DestroyingAnOpenFileKeepsWhatWasWritten)
{
    const auto path = files.path("destroyed.lumivex");
    std::int64_t offset = 0;
    {
        RecordFile file;
        file.open(path, OpenMode::Write);
        file.write(sample<v1::DeviceT>());
        // The index comes last because its offset is known only once it has been written, and the
        // trailer needs that offset.
        offset = file.write(sample<v1::RecordMetaT>());
        file.writeMetaOffset(offset);
    }
    // A new object after the scope has ended: whatever it reads had to reach the disk through the
    // destructor, as close() was never called.
    RecordFile file;
    file.open(path, OpenMode::Read);
    EXPECT_EQ(file.readMetaOffset(), static_cast<std::uint64_t>(offset));
    EXPECT_TRUE(isValidRecordFile(path));
}

TEST(LumivexioVersion, NumbersAndTexts)
{
    EXPECT_EQ(versionMajor(), 2u);
    EXPECT_EQ(versionMinor(), 9u);
    EXPECT_EQ(versionPatch(), 0u);
    EXPECT_EQ(version(), "2.9.0");
    EXPECT_EQ(sha().rfind("0x", 0), 0u);
    // With base 16, stoul accepts the 0x prefix, so the text and the numeric tag are compared as
    // the same value.
    EXPECT_EQ(std::stoul(sha(), nullptr, 16), versionTag());
}

} // namespace
} // namespace lumivexio::test
