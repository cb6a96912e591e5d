/*
 * Pins down the byte layout, the open modes and the exact error texts of RecordFile. Tests build a
 * file's bytes by hand with block(), or let RecordFile write them, then open the path and compare
 * with literal values. A block is a 12-byte header of type, length and CRC followed by its
 * payload, so the nine DIGITS bytes give the 21-byte block whose size recurs in the offsets below.
 * Two parameterized suites run one body over a table of error cases and a table of modes.
 */
#include "lumivex/net/record/tests/LegacySamples.h"

#include "lumivex/net/record/Crc.h"
#include "lumivex/net/record/RecordFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace lumivex::net;
using namespace lumivex::net::testing;
using Type = RecordFile::Type;
using Mode = RecordFile::OpenMode;

namespace {

// The usual check input for CRC algorithms. Its CRC-32/MPEG-2 is 0x0376E6E7, the value that the
// hand-made headers below carry.
const Bytes DIGITS = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};

// The CRC is taken as given and the length isn't compared with the payload, so callers can build
// headers that disagree with what follows them.
Bytes block(std::uint32_t type, std::uint32_t length, std::uint32_t crc, const Bytes& payload)
{
    Bytes bytes;
    // The order in this list is the order of the header fields on disk. Shifting out the low byte
    // first gives little-endian bytes on any host: 0x0376E6E7 becomes E7 E6 76 03.
    for (const auto value : {type, length, crc}) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

TEST(LegacyRecordFile, WritesLittleEndianHeadersWithTheMpeg2CrcOfThePayload)
{
    EXPECT_EQ(Crc::compute(DIGITS.data(), DIGITS.size()), 0x0376E6E7u);
    // With no bytes the CRC stays at its start value, as this variant has no final XOR. An empty
    // block's header therefore holds 0xFFFFFFFF, not 0.
    EXPECT_EQ(Crc::compute(nullptr, 0), 0xFFFFFFFFu);

    TestFiles files;
    const auto path = files.path("blocks");
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::Write));
    EXPECT_EQ(file.writeBlock(Type::ImuBeacon, DIGITS.data(), DIGITS.size()), 0);
    EXPECT_EQ(file.size(), 21u);
    // A null payload is accepted with length 0 and gives a bare header. The offsets add up as 12 +
    // 9 = 21 for the first block, 12 more to reach 33, then 4 for the number and 8 for the meta
    // offset, which makes 45.
    EXPECT_EQ(file.writeBlock(Type::Device, nullptr, 0), 21);
    EXPECT_TRUE(file.writeU32(0xA1B2C3D4u));
    EXPECT_TRUE(file.writeMetaOffset(0x1234));
    EXPECT_EQ(file.size(), 45u);
    EXPECT_TRUE(file.close());

    Bytes expected = block(5, 9, 0x0376E6E7, DIGITS);
    const Bytes empty = block(1, 0, 0xFFFFFFFF, {});
    expected.insert(expected.end(), empty.begin(), empty.end());
    expected.insert(expected.end(), {0xD4, 0xC3, 0xB2, 0xA1, 0x34, 0x12, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(readBytes(path), expected);

    ASSERT_TRUE(file.open(path, Mode::Read));
    RecordFile::Header header;
    ASSERT_TRUE(file.read(0, header));
    EXPECT_EQ(header.type, Type::ImuBeacon);
    EXPECT_EQ(header.length, 9u);
    EXPECT_EQ(header.crc, 0x0376E6E7u);
    EXPECT_TRUE(file.seek(33));
    EXPECT_EQ(file.readU32(), 0xA1B2C3D4u);
    EXPECT_EQ(file.readMetaOffset(), 0x1234u);
    EXPECT_EQ(file.error(), "");
}

struct ErrorCase {
    const char* name;
    Bytes content;  // the file's bytes, or none for no file
    // Tells an empty file from a missing one, since content is empty for both:
    // MetaOffsetOfEmptyFile sets it, MissingFile does not.
    bool createFile;
    Mode mode;
    // Has to return false for the case to pass. Actions that yield a number compare it, as in
    // readU32() != 0, which also pins that a failed read gives 0.
    std::function<bool(RecordFile&)> action;
    std::string expected; // "{path}" stands for the file's path
    bool prefixOnly = false;
};

class LegacyRecordFileErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LegacyRecordFileErrors, LeaveTheirText)
{
    const auto& param = GetParam();
    TestFiles files;
    const auto path = files.path("file");
    if (param.createFile)
        writeBytes(path, param.content);
    RecordFile file;
    // The result is ignored because some cases want open to fail. With mode None and no file, open
    // isn't called at all, which gives the NeverOpened cases.
    if (param.mode != Mode::None || param.createFile)
        file.open(path, param.mode);
    EXPECT_FALSE(param.action(file));
    std::string expected = param.expected;
    if (const auto at = expected.find("{path}"); at != std::string::npos)
        expected.replace(at, 6, path);
    if (param.prefixOnly)
        EXPECT_EQ(file.error().substr(0, expected.size()), expected) << file.error();
    else
        EXPECT_EQ(file.error(), expected);
}

bool readBlob(RecordFile& file, std::uint64_t offset, Type expected)
{
    RecordFile::Bytes buffer;
    std::uint32_t length = 0;
    return file.readBlob(offset, expected, buffer, length);
}

// Built from DIGITS at start-up and used in turn by the tables below. Globals of one source file
// are initialized in the order they are written, so these definitions must keep their order.
const Bytes BEACON_BLOCK = block(5, 9, 0x0376E6E7, DIGITS);

// LengthPastEndOfFile claims 10 payload bytes where 9 follow, and the length error comes before
// its CRC of 0 matters. A length of 0 is refused on reading too, although writeBlock can write
// such a block. BlockOver4GB passes a length of 2^32 with a 9-byte array, so the size must be
// refused before the payload is touched. The meta offset is sought eight bytes before the end, so
// a 7-byte file asks for 7 - 8, which wraps to 0xffffffffffffffff.
const ErrorCase ERROR_CASES[] = {
    {"NeverOpenedBlobRead", {}, false, Mode::None, [](RecordFile& f) { return readBlob(f, 0, Type::ImuBeacon); },
        "File is opened in wrong mode None for attempted operation"},
    {"NeverOpenedRawRead", {}, false, Mode::None,
        [](RecordFile& f) {
            std::uint8_t byte;
            return f.read(&byte, 1);
        },
        "Fail to read because read is not allowed"},
    {"NeverOpenedSeek", {}, false, Mode::None, [](RecordFile& f) { return f.seek(0); },
        "Fail to seek because read/write is not allowed"},
    {"MissingFile", {}, false, Mode::Read, [](RecordFile& f) { return f.isOpen(); }, "Fail to open {path} : No such file or directory"},
    {"BlobReadAfterFailedOpen", {}, false, Mode::Read, [](RecordFile& f) { return readBlob(f, 0, Type::ImuBeacon); },
        "File isn't opened for operation"},
    {"WriteInRead", BEACON_BLOCK, true, Mode::Read, [](RecordFile& f) { return f.writeU32(1); },
        "File is opened in wrong mode Read for attempted operation"},
    {"ReadInAppend", BEACON_BLOCK, true, Mode::Append, [](RecordFile& f) { return f.readU32() != 0; },
        "Fail to read because read is not allowed"},
    {"UnknownMode", BEACON_BLOCK, true, static_cast<Mode>(9), [](RecordFile& f) { return f.writeU32(1); },
        "File is opened in wrong mode Unknown for attempted operation"},
    {"BlockOver4GB", {}, true, Mode::Write,
        [](RecordFile& f) { return f.writeBlock(Type::Frame, DIGITS.data(), 0x100000000ull) >= 0 || f.size() != 0; },
        "Write of block > 4GB isn't supported"},
    {"EmptyPayload", block(5, 0, 0xFFFFFFFF, {}), true, Mode::Read, [](RecordFile& f) { return readBlob(f, 0, Type::ImuBeacon); },
        "Read corrupted header with length [0x0]"},
    {"BlockAtEndOfFile", BEACON_BLOCK, true, Mode::Read, [](RecordFile& f) { return readBlob(f, 21, Type::ImuBeacon); },
        "Read corrupted header with length [0x0]"},
    {"BlockPastEndOfFile", BEACON_BLOCK, true, Mode::Read, [](RecordFile& f) { return readBlob(f, 400, Type::ImuBeacon); },
        "Read corrupted header with length [0x0]"},
    {"LengthPastEndOfFile", block(5, 10, 0, DIGITS), true, Mode::Read,
        [](RecordFile& f) { return readBlob(f, 0, Type::ImuBeacon); }, "Read corrupted header with length [0xa]"},
    {"WrongType", block(1, 9, 0x0376E6E7, DIGITS), true, Mode::Read, [](RecordFile& f) { return readBlob(f, 0, Type::RecordMeta); },
        "Read corrupted header with type Device, expected type was RecordMeta"},
    {"TrackerMetaTypeIsUnknown", block(9, 9, 0x0376E6E7, DIGITS), true, Mode::Read,
        [](RecordFile& f) { return readBlob(f, 0, Type::AnnotatedTracker); },
        "Read corrupted header with type Unknown, expected type was AnnotatedTracker"},
    {"NoBuffer", BEACON_BLOCK, true, Mode::Read, [](RecordFile& f) { return f.readBlob(0, Type::ImuBeacon, nullptr); },
        "Fail to create buffer to read"},
    {"NullBuffer", BEACON_BLOCK, true, Mode::Read,
        [](RecordFile& f) { return f.readBlob(0, Type::ImuBeacon, [](std::uint32_t) { return nullptr; }); },
        "Fail to create buffer to read"},
    {"WrongCrc", block(4, 9, 0x0376E6E7, {'0', '2', '3', '4', '5', '6', '7', '8', '9'}), true, Mode::Read,
        [](RecordFile& f) { return readBlob(f, 0, Type::RecordMeta); },
        "Flatbuffers RecordMeta have a wrong crc : [0x376e6e7], computed crc is : [0xf1764c81]"},
    {"SeekBeyondAnyFile", BEACON_BLOCK, true, Mode::Read, [](RecordFile& f) { return f.seek(0x8000000000000000ull); },
        "Fail to seek file at offset[0x8000000000000000] because of error ", true},
    {"ShortRawRead", BEACON_BLOCK, true, Mode::Read,
        [](RecordFile& f) {
            std::uint8_t bytes[32];
            return f.read(bytes, sizeof bytes);
        },
        "Fail to read 32 bytes : ", true},
    {"MetaOffsetOfEmptyFile", {}, true, Mode::Read, [](RecordFile& f) { return f.readMetaOffset() != 0; },
        "Fail to seek file at offset[0xfffffffffffffff8] because of error ", true},
    {"MetaOffsetOfShortFile", {1, 2, 3, 4, 5, 6, 7}, true, Mode::Read, [](RecordFile& f) { return f.readMetaOffset() != 0; },
        "Fail to seek file at offset[0xffffffffffffffff] because of error ", true},
};

INSTANTIATE_TEST_SUITE_P(Texts, LegacyRecordFileErrors, ::testing::ValuesIn(ERROR_CASES),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(LegacyRecordFile, RefusesHugeLengthsBeforeAskingForStorage)
{
    // A length that fits in a large file still never reaches the buffer request.
    TestFiles files;
    const auto path = files.path("huge");
    writeBytes(path, block(5, 0x7FFFFFFF, 0, DIGITS));
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::Read));
    int requests = 0;
    // Returning null would fail the read as well, but with "Fail to create buffer to read". The
    // text and the count below therefore show that the length was refused first.
    EXPECT_FALSE(file.readBlob(0, Type::ImuBeacon, [&](std::uint32_t) {
        ++requests;
        return nullptr;
    }));
    EXPECT_EQ(file.error(), "Read corrupted header with length [0x7fffffff]");
    EXPECT_EQ(requests, 0);
}

TEST(LegacyRecordFile, ChecksTheCrcOnlyWhenAsked)
{
    TestFiles files;
    const auto path = files.path("crc");
    // The header has the CRC of "123456789" but the payload starts with '0', so with checking left
    // on this block would fail as in the WrongCrc case.
    writeBytes(path, block(4, 9, 0x0376E6E7, {'0', '2', '3', '4', '5', '6', '7', '8', '9'}));
    RecordFile file;
    EXPECT_TRUE(file.verifyCrc());
    ASSERT_TRUE(file.open(path, Mode::Read));
    file.setVerifyCrc(false);
    RecordFile::Bytes buffer;
    std::uint32_t length = 0;
    ASSERT_TRUE(file.readBlob(0, Type::RecordMeta, buffer, length));
    EXPECT_EQ(length, 9u);
    EXPECT_EQ(buffer[0], '0');
}

struct ModeCase {
    Mode mode;
    bool read;
    bool write;
};

class LegacyRecordFileModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(LegacyRecordFileModes, AllowWhatTheirNameSays)
{
    const auto [mode, read, write] = GetParam();
    TestFiles files;
    const auto path = files.path("modes");
    writeBytes(path, BEACON_BLOCK);
    RecordFile file;
    ASSERT_TRUE(file.open(path, mode));
    EXPECT_EQ(file.isModeRead(), read);
    EXPECT_EQ(file.isModeWrite(), write);
    EXPECT_EQ(file.size(), mode == Mode::Write ? 0u : BEACON_BLOCK.size());

    EXPECT_EQ(file.seek(0), read || write);
    std::uint8_t bytes[4];
    EXPECT_EQ(file.read(bytes, 4), read);
    EXPECT_EQ(readBlob(file, 0, Type::ImuBeacon), read);
    // The reads moved the position, so ReadWrite has to go back to 0 for the new block to replace
    // the old one. Without this the block would land at 21 and the file would grow to 50 bytes.
    EXPECT_EQ(file.seek(0), read || write);
    // In Append this is 21 in spite of the seek to 0, because the position reported there is the
    // end of the file.
    const auto start = file.pos();
    const auto offset = file.writeBlock(Type::ImuBeacon, DIGITS.data(), DIGITS.size());
    EXPECT_EQ(offset >= 0, write);
    if (write) {
        EXPECT_EQ(offset, static_cast<std::int64_t>(start));
    }
    EXPECT_EQ(file.writeU64(7), write);
    file.close();
    // The block and the number take 21 + 8 = 29 bytes. Write empties the file on open and
    // ReadWrite overwrites the old block, so both end at 29. Append adds them to the old 21 for
    // 50, and the remaining modes leave the file alone.
    const std::size_t expectedSize = mode == Mode::Write ? 29 : mode == Mode::Append ? 50 : mode == Mode::ReadWrite ? 29 : 21;
    EXPECT_EQ(readBytes(path).size(), expectedSize);
}

INSTANTIATE_TEST_SUITE_P(AllModes, LegacyRecordFileModes,
    ::testing::Values(ModeCase {Mode::None, false, false}, ModeCase {Mode::Read, true, false},
        ModeCase {Mode::Write, false, true}, ModeCase {Mode::ReadWrite, true, true}, ModeCase {Mode::Append, false, true},
        ModeCase {static_cast<Mode>(7), false, false}),
    [](const auto& caseInfo) {
        // The mode's text becomes the test name. A value outside the enum gives "Unknown", so a
        // second such value in the list would produce a duplicate name, which GoogleTest rejects.
        const auto name = RecordFile::to_string(caseInfo.param.mode);
        return std::string(name.data(), name.size());
    });

TEST(LegacyRecordFile, AppendsAtTheEndAndReportsTheEndAsPosition)
{
    TestFiles files;
    const auto path = files.path("append");
    writeBytes(path, BEACON_BLOCK);
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::Append));
    EXPECT_EQ(file.pos(), 21u);
    // Succeeds but has no effect on where data goes: the next block still lands at 21, behind the
    // existing one.
    EXPECT_TRUE(file.seek(0));
    EXPECT_EQ(file.writeBlock(Type::ImuBeacon, DIGITS.data(), DIGITS.size()), 21);
    file.close();
    Bytes expected = BEACON_BLOCK;
    expected.insert(expected.end(), BEACON_BLOCK.begin(), BEACON_BLOCK.end());
    EXPECT_EQ(readBytes(path), expected);
}

TEST(LegacyRecordFile, StateAcrossOpenAndClose)
{
    RecordFile file;
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.pos(), 0u);
    EXPECT_EQ(file.fileName(), "");
    EXPECT_TRUE(file.verifyFlatbuffers());
    EXPECT_TRUE(file.close());

    TestFiles files;
    const auto path = files.path("state");
    // 49 bytes pass isSizeValid, while the 48 written further down do not, so the limit lies
    // between them. open succeeds for both sizes.
    writeBytes(path, Bytes(49, 0));
    ASSERT_TRUE(file.open(path, Mode::Read));
    EXPECT_TRUE(file.isSizeValid());
    // Leaves an error on purpose, so that the empty text after close shows that close clears it.
    // The file name outlives the close, while the size and mode go back to their unopened values.
    EXPECT_FALSE(file.seek(0x8000000000000000ull));
    EXPECT_TRUE(file.close());
    EXPECT_EQ(file.error(), "");
    EXPECT_EQ(file.fileName(), path);
    EXPECT_EQ(file.size(), 0u);
    EXPECT_EQ(file.mode(), Mode::None);

    writeBytes(path, Bytes(48, 0));
    ASSERT_TRUE(file.open(path, Mode::Read));
    EXPECT_FALSE(file.isSizeValid());
}

TEST(LegacyRecordFile, ReadsTheMetaOffsetFromTheLastEightBytes)
{
    TestFiles files;
    const auto path = files.path("trailer");
    Bytes bytes = BEACON_BLOCK;
    // 0x1234 is 4660, far past the 29 bytes of this file. The offset is returned as stored and
    // without an error, so a caller can't take it as checked against the file size.
    bytes.insert(bytes.end(), {0x34, 0x12, 0, 0, 0, 0, 0, 0});
    writeBytes(path, bytes);
    RecordFile file;
    ASSERT_TRUE(file.open(path, Mode::Read));
    EXPECT_EQ(file.readMetaOffset(), 0x1234u);
    EXPECT_EQ(file.error(), "");
}

TEST(LegacyRecordFile, Texts)
{
    const std::pair<std::uint32_t, const char*> names[] = {{0, "Unknown"}, {1, "Device"}, {2, "Frame"},
        {3, "MetaOffset"}, {4, "RecordMeta"}, {5, "ImuBeacon"}, {6, "ActionArea"}, {7, "AnnotatedTracker"},
        {8, "DetectionBoundingBox"}, {9, "Unknown"}, {10, "DepthMap"}, {11, "Unknown"}, {0xFFFFFFFF, "Unknown"}};
    for (const auto& [value, name] : names)
        EXPECT_EQ(RecordFile::to_string(static_cast<Type>(value)), name) << value;
    // There is no zero padding, which is why the CRC 0x0376E6E7 appears as [0x376e6e7] in the
    // error table.
    EXPECT_EQ(RecordFile::to_hex(0), "[0x0]");
    EXPECT_EQ(RecordFile::to_hex(255), "[0xff]");
    EXPECT_EQ(RecordFile::to_hex(0xFFFFFFFFFFFFFFFFull), "[0xffffffffffffffff]");
}

} // namespace
