/*
 * Pins down the container layout byte by byte and the text of its failures. A block is a 12-byte
 * header (type, length and CRC, 32 bits each, low byte first) followed by its payload; an 8-byte
 * trailer holding one offset ends the file. The layout tests write through the file classes and
 * look at the raw bytes. The tests of damaged content go the other way: they build or alter raw
 * bytes with the helpers below and read them back through the classes.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "lumivexio/Crc.h"
#include "lumivexio/RecordFile.h"
#include "lumivexio/RecordFilePrivate.h"

#include "common/testing/MallocCounter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <system_error>

namespace lumivexio::test {
namespace {

using Type = v1::RecordEntryType;

TEST(RecordCrc, CheckValues)
{
    EXPECT_EQ(details::Crc::compute("123456789", 9), 0x0376E6E7u);
    // No input gives all ones, not zero, so an empty payload is not recognised by a CRC of 0.
    EXPECT_EQ(details::Crc::compute("", 0), 0xFFFFFFFFu);
}

TEST(RecordFilePrivate, HexTexts)
{
    // Digits are lower case without leading zeros. The last value is 0 - 8 wrapped to 64 bits, the
    // offset that the case "trailer of an empty file" below expects in its message.
    const std::pair<std::uint64_t, const char*> cases[] = {
        { 0, "[0x0]" },
        { 255, "[0xff]" },
        { 0x0376E6E7, "[0x376e6e7]" },
        { ~std::uint64_t(0) - 7, "[0xfffffffffffffff8]" },
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(RecordFilePrivate::toHex(value), text);
}

class RecordContainer : public ::testing::Test {
protected:
    RecordTestFiles files;
};

TEST_F(RecordContainer, BlocksAreHeaderThenPayloadBackToBack)
{
    const Bytes payload(300, 0x5A);
    const auto path = files.path("blocks.lumivex");
    RecordFilePrivate file;
    file.open(path, OpenMode::Write);
    // writeBlock returns the offset at which the block starts. The second block starts at 12 + 300
    // = 312 with no padding between, and the size becomes 312 + 12 + 100 = 424.
    EXPECT_EQ(file.writeBlock(Type::CameraFrame, payload.data(), payload.size()), 0);
    EXPECT_EQ(file.writeBlock(Type::Device, payload.data(), 100), 312);
    EXPECT_EQ(file.size, 424u);
    file.close();

    const Bytes bytes = RecordTestFiles::read(path);
    ASSERT_EQ(bytes.size(), 424u);
    const std::uint32_t crc = details::Crc::compute(payload.data(), payload.size());
    // Type 0x0B is 11 for CameraFrame, and the length is 0x012C = 300, which leaves out the header
    // itself. The CRC covers the payload alone.
    const Bytes header = { 0x0B, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00, static_cast<std::uint8_t>(crc),
        static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 24) };
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), header);
    // Type 1 for Device and length 0x64 = 100. The comparison stops before the CRC field of this
    // second header.
    EXPECT_EQ(Bytes(bytes.begin() + 312, bytes.begin() + 320), (Bytes{ 0x01, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00 }));
}

TEST_F(RecordContainer, TheTrailerFollowsTheLastBlockAndEndsTheFile)
{
    const auto path = files.path("trailer.lumivex");
    RecordFile file;
    file.open(path, OpenMode::Write);
    // The trailer starts right behind the only block, so its position is the header size plus the
    // packed payload size.
    const auto end = static_cast<std::int64_t>(12 + pack(sample<v1::DebugReportT>()).size());
    file.write(sample<v1::DebugReportT>());
    // 4096 leads to no block in this short file: both writing and reading the trailer treat the
    // offset as a plain number. It is 0x1000, hence the single 0x10 in the second byte below.
    EXPECT_EQ(file.writeMetaOffset(4096), end);
    EXPECT_EQ(file.size(), static_cast<std::uint64_t>(end) + 8);
    // Opening again without close() switches the same object to reading, and the trailer written
    // just before must already be visible.
    file.open(path, OpenMode::Read);
    EXPECT_EQ(file.readMetaOffset(), 4096u);

    const Bytes bytes = RecordTestFiles::read(path);
    EXPECT_EQ(Bytes(bytes.end() - 8, bytes.end()), (Bytes{ 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }));
}

// The exception type a case expects. System stands apart from Runtime because std::system_error
// derives from std::runtime_error, so a plain check for the base could not tell them apart.
enum class Raised { Runtime, System, InvalidArgument };

// One failure to provoke: action must throw, using files for its paths. For System, text is only
// the beginning of the message; for the other two it is the whole message.
struct ErrorCase {
    const char* name;
    std::function<void(RecordTestFiles&)> action;
    std::string text;
    Raised raised;
};

// Reads the block at `offset` of a file holding `bytes`, as `expected`.
void readBlock(RecordTestFiles& files, const Bytes& bytes, Type expected, bool verifyCrc = true, std::uint64_t offset = 0)
{
    const auto path = files.path("case.lumivex");
    RecordTestFiles::write(path, bytes);
    RecordFilePrivate file;
    file.verifyCrc = verifyCrc;
    file.open(path, OpenMode::Read);
    std::vector<std::uint8_t> buffer;
    // A damaged header or a wrong CRC throws here, so the flatbuffer verification below sees only
    // payloads that passed the checks before it.
    file.readBlob(offset, expected, buffer);
    file.getVerifiedTableRoot<v1::CameraFrame>(buffer.data(), buffer.size());
}

Bytes frameBlock() { return block(11, pack(sample<v1::CameraFrameT>())); }

// Works on its own copy. In a block at the start of the file, field 0 is the type and field 4 the
// length; the CRC field at 8 keeps its value, as it does not cover the header.
Bytes withHeaderField(Bytes bytes, std::size_t at, std::uint32_t value)
{
    put32(bytes, at, value);
    return bytes;
}

// The root offset's low byte flipped: the payload no longer verifies.
Bytes flippedRoot()
{
    Bytes bytes = frameBlock();
    // Byte 12 is the first one after the header. The header still carries the CRC of the unflipped
    // payload, so with the CRC check on the mismatch is found before the verifier runs.
    bytes[12] ^= 0xFF;
    return bytes;
}

// The message names the CRC stored in the header first, then the one computed from the damaged
// payload, so both are worked out here from the same sample.
std::string flippedRootCrcText()
{
    const Bytes bytes = flippedRoot();
    const Bytes payload(bytes.begin() + 12, bytes.end());
    const Bytes original = pack(sample<v1::CameraFrameT>());
    return "Flatbuffers CameraFrame have a wrong crc : "
        + RecordFilePrivate::toHex(details::Crc::compute(original.data(), original.size()))
        + ", computed crc is : " + RecordFilePrivate::toHex(details::Crc::compute(payload.data(), payload.size()));
}

const std::string verificationText = "Fail to verify flatbuffer bapi.lumivexio.v1.CameraFrame, #define "
                                     "FLATBUFFERS_DEBUG_VERIFICATION_FAILURE to know more in flatbuffers/verifier";

template <class Action>
std::function<void(RecordTestFiles&)> onClosedFile(Action action)
{
    // The file has been opened, written and closed before the action runs, so the failure comes
    // from the closed state and not from a file that was never opened.
    return [action](RecordTestFiles& files) {
        RecordFile file;
        file.open(files.path("closed.lumivex"), OpenMode::Write);
        file.write(sample<v1::DebugReportT>());
        file.close();
        action(file);
    };
}

TEST_F(RecordContainer, EveryFailureRaisesItsText)
{
    const auto frameSize = static_cast<std::uint32_t>(frameBlock().size() - 12);
    // Some cases fix the order of the checks. With length 0 and a wrong type, the length is the
    // one reported, so it is tested first. A type without enumerator is shown in hex instead of by
    // name. A length of frameSize + 1 reaches just one byte past the end and must already be
    // refused.
    const std::vector<ErrorCase> cases = {
        { "wrong type", [](auto& f) { readBlock(f, frameBlock(), Type::Device); },
            "Read corrupted header with type CameraFrame, expected type was Device", Raised::Runtime },
        { "type without enumerator", [](auto& f) { readBlock(f, withHeaderField(frameBlock(), 0, 3), Type::Device); },
            "Read corrupted header with type [0x3], expected type was Device", Raised::Runtime },
        { "length 0", [](auto& f) { readBlock(f, withHeaderField(frameBlock(), 4, 0), Type::CameraFrame); },
            "Read corrupted header with length [0x0]", Raised::Runtime },
        { "length 0 and a wrong type", [](auto& f) { readBlock(f, withHeaderField(frameBlock(), 4, 0), Type::Device); },
            "Read corrupted header with length [0x0]", Raised::Runtime },
        { "length past the end",
            [=](auto& f) { readBlock(f, withHeaderField(frameBlock(), 4, frameSize + 1), Type::CameraFrame); },
            "Read corrupted header with length " + RecordFilePrivate::toHex(frameSize + 1), Raised::Runtime },
        { "header 4 bytes before the end",
            [](auto& f) {
                const Bytes bytes = frameBlock();
                // Only 4 of the 12 header bytes are left at this offset, so the read itself falls
                // short and the failure is a system error, not a corrupted header.
                readBlock(f, bytes, Type::CameraFrame, true, bytes.size() - 4);
            },
            "Fail to read 12 bytes", Raised::System },
        { "flipped byte, CRC on", [](auto& f) { readBlock(f, flippedRoot(), Type::CameraFrame); }, flippedRootCrcText(),
            Raised::Runtime },
        { "flipped byte, CRC off", [](auto& f) { readBlock(f, flippedRoot(), Type::CameraFrame, false); },
            verificationText, Raised::Runtime },
        { "payload under 12 bytes",
            [](auto& f) { readBlock(f, block(11, { 4, 0, 0, 0, 4, 0, 0, 0 }), Type::CameraFrame); }, verificationText,
            Raised::Runtime },
        { "trailer of an empty file",
            [](auto& f) {
                // The trailer is looked for 8 bytes before the end. With size 0 that offset wraps
                // around, and the seek fails before anything is read.
                RecordTestFiles::write(f.path("empty.lumivex"), {});
                RecordFile file;
                file.open(f.path("empty.lumivex"), OpenMode::Read);
                file.readMetaOffset();
            },
            "Fail to seek offset [0xfffffffffffffff8]", Raised::System },
        { "read after close", onClosedFile([](RecordFile& file) { file.read(0, *std::make_unique<v1::DebugReportT>()); }),
            "File not opened in read mode", Raised::Runtime },
        { "read in place after close",
            onClosedFile([](RecordFile& file) {
                const v1::DebugReport* table = nullptr;
                std::vector<std::uint8_t> buffer;
                file.read(0, table, buffer);
            }),
            "File not opened in read mode", Raised::Runtime },
        { "trailer read after close", onClosedFile([](RecordFile& file) { file.readMetaOffset(); }),
            "File not opened in read mode", Raised::Runtime },
        { "write after close", onClosedFile([](RecordFile& file) { file.write(sample<v1::DebugReportT>()); }),
            "File not opened in write mode", Raised::Runtime },
        { "trailer write after close", onClosedFile([](RecordFile& file) { file.writeMetaOffset(0); }),
            "File not opened in write mode", Raised::Runtime },
        { "read of a file open for writing",
            [](auto& f) {
                RecordFile file;
                file.open(f.path("written.lumivex"), OpenMode::Write);
                file.readMetaOffset();
            },
            "File not opened in read mode", Raised::Runtime },
        { "empty makeBuffer",
            [](auto& f) {
                // The block on disk is intact, so the missing callback is the only thing that can
                // fail. The next case does the same with a callback that returns no buffer.
                RecordTestFiles::write(f.path("frame.lumivex"), frameBlock());
                RecordFilePrivate file;
                file.open(f.path("frame.lumivex"), OpenMode::Read);
                file.readBlob(0, Type::CameraFrame, RecordFilePrivate::MakeBuffer());
            },
            "Please provide a makeBuffer callback", Raised::InvalidArgument },
        { "makeBuffer without buffer",
            [](auto& f) {
                RecordTestFiles::write(f.path("frame.lumivex"), frameBlock());
                RecordFilePrivate file;
                file.open(f.path("frame.lumivex"), OpenMode::Read);
                file.readBlob(0, Type::CameraFrame, [](std::uint64_t) { return nullptr; });
            },
            "Fail to create buffer to read", Raised::Runtime },
        { "block over 4 GiB",
            [](auto& f) {
                RecordFilePrivate file;
                file.open(f.path("big.lumivex"), OpenMode::Write);
                // One real byte stands behind a claimed size of 4 GiB, so the size has to be
                // refused before the payload is touched. 0x100000000 is the first value that no
                // longer fits the 32-bit length field.
                const std::uint8_t byte = 0;
                file.writeBlock(Type::DebugReport, &byte, 0x100000000ull);
            },
            "Write of block > 4GB isn't supported", Raised::Runtime },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.action(files);
            ADD_FAILURE() << "nothing raised";
        } catch (const std::system_error& e) {
            EXPECT_EQ(c.raised, Raised::System);
            // what() of a system error goes on with the operating system's own description, which
            // differs between platforms, so only the beginning is compared.
            EXPECT_EQ(std::string(e.what()).substr(0, c.text.size()), c.text);
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(c.raised, Raised::InvalidArgument);
            EXPECT_EQ(e.what(), c.text);
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(c.raised, Raised::Runtime);
            EXPECT_EQ(e.what(), c.text);
        }
    }
}

TEST_F(RecordContainer, OpeningAMissingFileForReadingFailsWithEnoent)
{
    // ReadWrite is included because it must not create the file either; only Write may start from
    // nothing.
    for (const auto mode : { OpenMode::Read, OpenMode::ReadWrite }) {
        RecordFile file;
        try {
            file.open(files.path("missing.lumivex"), mode);
            ADD_FAILURE() << "opened";
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code().value(), ENOENT);
            // rfind with position 0 can match only at the very start, which makes this a test for
            // the prefix.
            EXPECT_EQ(std::string(e.what()).rfind(std::string("Can't open file in ") + openModeName(mode), 0), 0u);
        }
        EXPECT_FALSE(file.isOpen());
    }
}

// A damaged header in a multi-gigabyte file must not cost a multi-gigabyte allocation.
TEST_F(RecordContainer, HeaderClaimingOver2GiBInAHugeFileIsRefusedWithoutAllocating)
{
    const auto path = files.path("sparse.lumivex");
    // The first length lies just under 2 GiB, the second above it, and the third is the largest
    // the field can hold.
    for (const std::uint32_t length : { 0x7FFFFFFFu, 0x90000000u, 0xFFFFFFFFu }) {
        SCOPED_TRACE(length);
        Bytes header = block(11, {});
        put32(header, 4, length);
        RecordTestFiles::write(path, header);
        // Extends the 12-byte file to 5 GiB without writing data. That is more than any 32-bit
        // length plus the header, so the length does not run past the end of the file and has to
        // be refused for its size alone.
        ASSERT_EQ(truncate(path.c_str(), 5ll << 30), 0);

        RecordFile file;
        file.open(path, OpenMode::Read);
        std::vector<std::uint8_t> buffer;
        const v1::CameraFrame* table = nullptr;
        // Created after the file is open and the header is built, so the largest allocation it
        // sees belongs to the read and the handling of its error. The limit below is 1 MiB.
        common::testing::MallocCounter counter;
        try {
            file.read(0, table, buffer);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "Read corrupted header with length " + RecordFilePrivate::toHex(length));
        }
        EXPECT_LT(counter.largest(), 1u << 20);
        EXPECT_TRUE(buffer.empty());
    }
}

} // namespace
} // namespace lumivexio::test
