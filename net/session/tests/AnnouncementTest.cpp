/*
 * Pins the announcement format from both ends. The first tests build a buffer from an Application
 * record, seal it with a CRC trailer and look at the raw bytes or at which fields were written.
 * The rest damage a valid datagram and compare the verdict of Announcement::check. Most damaged
 * buffers are sealed again afterwards, so that their CRC matches and the check gets as far as the
 * FlatBuffers structure.
 */
#include "net/session/Announcement.h"
#include "net/session/Application.h"
#include "net/session/Crc.h"
#include "net/session/State.h"
#include "net/session/tests/Datagrams.h"
#include "netsession/fbs/Notify_generated.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>

namespace netsession {
namespace {

using testing::Bytes;
using Verdict = Announcement::Verdict;

// Whether a scalar or offset field was written at all.
bool hasField(const void* table, flatbuffers::voffset_t field)
{
    // Getters return the default for a field that was left out, so only the table's field index
    // tells an absent zero from a written one.
    return static_cast<const flatbuffers::Table*>(table)->CheckField(field);
}

Bytes sealedAnnouncement(const Application& sender, std::uint64_t timestamp)
{
    const auto buffer = Announcement::build(sender, timestamp);
    return testing::seal(buffer.data(), buffer.size());
}

TEST(Announcement, ByteLayoutIdentifierAndLittleEndianTrailer)
{
    Application sender;
    sender.readSystem();
    sender.setAppName(QStringLiteral("tesmir"));
    sender.setPriority(3);
    sender.setState(Joining);
    const auto buffer = Announcement::build(sender, 0x0102030405060708ull);
    const Bytes datagram = testing::seal(buffer.data(), buffer.size());

    ASSERT_EQ(datagram.size(), buffer.size() + 4);
    // A FlatBuffer starts with the four-byte root offset; the identifier takes bytes 4 to 7.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(datagram.data()) + 4, 4), "NSMS");
    EXPECT_EQ(std::memcmp(datagram.data(), buffer.data(), buffer.size()), 0);
    const std::uint32_t crc = Crc::compute(buffer.data(), buffer.size());
    const std::size_t n = buffer.size();
    // Lowest byte first: a CRC of 0x11223344 would travel as 44 33 22 11.
    EXPECT_EQ(datagram[n], crc & 0xFF);
    EXPECT_EQ(datagram[n + 1], (crc >> 8) & 0xFF);
    EXPECT_EQ(datagram[n + 2], (crc >> 16) & 0xFF);
    EXPECT_EQ(datagram[n + 3], crc >> 24);

    // Fatal on failure, because the root accessor below reads the bytes without verifying them.
    ASSERT_EQ(Announcement::check(datagram.data(), datagram.size()), Verdict::Valid);
    const auto* notify = Announcement::root(datagram.data());
    EXPECT_EQ(notify->version(), 1);
    EXPECT_EQ(notify->timestamp(), 0x0102030405060708ull);
    EXPECT_EQ(notify->application()->priority(), 3);
    EXPECT_EQ(notify->application()->state(), Joining);
}

TEST(Announcement, ZeroScalarsAreLeftOutButEveryTextAndTheIdVectorAreWritten)
{
    Application sender;
    // Needed because a new record starts with priority 1, which would be written.
    sender.setPriority(0);
    sender.setState(Idle);
    const auto buffer = Announcement::build(sender, 0);
    const auto* notify = fbs::GetNotify(buffer.data());
    const auto* application = notify->application();
    EXPECT_FALSE(hasField(notify, fbs::Notify::VT_TIMESTAMP));
    EXPECT_FALSE(hasField(application, fbs::Application::VT_PRIORITY));
    EXPECT_FALSE(hasField(application, fbs::Application::VT_STATE));
    for (auto field : {fbs::Application::VT_UID, fbs::Application::VT_SESSIONNAME, fbs::Application::VT_APPNAME,
             fbs::Application::VT_VERSION, fbs::Application::VT_METADATA, fbs::Application::VT_HOSTNAME,
             fbs::Application::VT_SYSINFO})
        EXPECT_TRUE(hasField(application, field)) << field;
    // An empty id still yields a vector of length 0, so a reader gets a pointer rather than null.
    ASSERT_NE(application->sysInfo()->machineUniqueId(), nullptr);
    EXPECT_EQ(application->sysInfo()->machineUniqueId()->size(), 0u);
}

TEST(Announcement, StatesOutsideTheElectionTravelAsIdle)
{
    Application sender;
    // States run from 0 to 3. 9 is sent as Idle, which is 0, the field's default, and so is not
    // written at all.
    sender.setState(9);
    const auto buffer = Announcement::build(sender, 1);
    EXPECT_FALSE(hasField(fbs::GetNotify(buffer.data())->application(), fbs::Application::VT_STATE));
}

TEST(Announcement, EverySingleBitFlipFailsTheCrc)
{
    // The flips cover the trailer as well as the buffer. Expecting CrcMismatch even where a flip
    // also breaks an offset or the identifier shows that the CRC is compared before the structure
    // is looked at.
    Application sender;
    sender.readSystem();
    const Bytes valid = sealedAnnouncement(sender, 77);
    for (std::size_t byte = 0; byte < valid.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            // A fresh copy for each flip keeps exactly one bit wrong.
            Bytes flipped = valid;
            flipped[byte] ^= static_cast<std::uint8_t>(1u << bit);
            ASSERT_EQ(Announcement::check(flipped.data(), flipped.size()), Verdict::CrcMismatch)
                << "byte " << byte << " bit " << bit;
        }
    }
}

// A malformed datagram: how it is made from a valid buffer, and what the check says.
struct Malformed {
    const char* name;
    // Takes the buffer by value, so a case may alter it in place; what it returns is the whole
    // datagram, trailer included if the case wants one.
    std::function<Bytes(Bytes buffer)> make;
    Verdict expected;
};

// GoogleTest finds this by argument type and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const Malformed& c, std::ostream* os) { *os << c.name; }

Bytes resealed(const Bytes& buffer) { return testing::seal(buffer.data(), buffer.size()); }

// Offset of a table field's target inside the buffer.
std::size_t offsetOf(const Bytes& buffer, const void* target)
{
    // The target must point into this very buffer, not into a copy of it.
    return static_cast<std::size_t>(static_cast<const std::uint8_t*>(target) - buffer.data());
}

// Points at the string's four-byte length, which FlatBuffers stores directly before the
// characters.
const std::uint8_t* uidOf(const Bytes& buffer)
{
    return reinterpret_cast<const std::uint8_t*>(fbs::GetNotify(buffer.data())->application()->uid());
}

class AnnouncementDrop : public ::testing::TestWithParam<Malformed> {};

TEST_P(AnnouncementDrop, IsRejected)
{
    const auto valid = testing::notifyBuffer({});
    // Copied into a vector because the cases edit, cut and extend the bytes.
    const Bytes datagram = GetParam().make(Bytes(valid.data(), valid.data() + valid.size()));
    EXPECT_EQ(Announcement::check(datagram.data(), datagram.size()), GetParam().expected);
}

// Cases that expect Malformed must reseal, or the check would stop at the CRC. In missingTrailer
// the last four bytes of the buffer itself are taken for the trailer. The closing lambda names
// each test after its case, so names must be unique and limited to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Datagrams, AnnouncementDrop,
    ::testing::Values(
        Malformed{"empty", [](Bytes) { return Bytes{}; }, Verdict::TooShort},
        // Four bytes that happen to be the CRC of nothing are still too short.
        Malformed{"fourBytes", [](Bytes) { return Bytes{0xFF, 0xFF, 0xFF, 0xFF}; }, Verdict::TooShort},
        Malformed{"trailerOnly", [](Bytes b) { return Bytes(b.begin(), b.begin() + 4); }, Verdict::TooShort},
        Malformed{"missingTrailer", [](Bytes b) { return b; }, Verdict::CrcMismatch},
        Malformed{"bigEndianTrailer",
            [](Bytes b) {
                Bytes d = resealed(b);
                // Reverses only the four trailer bytes; the buffer before them stays valid.
                std::reverse(d.end() - 4, d.end());
                return d;
            },
            Verdict::CrcMismatch},
        Malformed{"otherIdentifier",
            [](Bytes b) {
                // Byte 7 is the last letter of the identifier: NSMS becomes NSMT.
                b[7] = 'T';
                return resealed(b);
            },
            Verdict::Malformed},
        Malformed{"belowFlatBuffersMinimum", [](Bytes b) { return resealed(Bytes(b.begin(), b.begin() + 8)); },
            Verdict::Malformed},
        Malformed{"truncatedBuffer", [](Bytes b) { return resealed(Bytes(b.begin(), b.end() - 8)); },
            Verdict::Malformed},
        Malformed{"rootOffsetOutside",
            [](Bytes b) {
                // Sets the low half of the little-endian root offset to 0xFFF0, or 65520, far past
                // the end of this small buffer.
                b[0] = 0xF0;
                b[1] = 0xFF;
                return resealed(b);
            },
            Verdict::Malformed},
        Malformed{"misalignedRoot",
            [](Bytes b) {
                // The root table starts at a multiple of four, so adding one cannot carry into the
                // next byte and leaves the table off its alignment.
                b[0] = static_cast<std::uint8_t>(b[0] + 1);
                return resealed(b);
            },
            Verdict::Malformed},
        Malformed{"stringWithoutTerminator",
            [](Bytes b) {
                const auto* uid = reinterpret_cast<const flatbuffers::String*>(uidOf(b));
                // The size leaves out the terminating zero, so this index is the terminator
                // itself: byte 38 for the default uid of 38 characters.
                b[offsetOf(b, uid->c_str()) + uid->size()] = 'x';
                return resealed(b);
            },
            Verdict::Malformed},
        Malformed{"stringLengthBeyondBuffer",
            [](Bytes b) {
                const std::size_t length = offsetOf(b, uidOf(b));
                // The third byte of the little-endian length counts 65536s: 38 becomes 65574, more
                // than the buffer holds.
                b[length + 2] = 0x01;
                return resealed(b);
            },
            Verdict::Malformed},
        Malformed{"valid", [](Bytes b) { return resealed(b); }, Verdict::Valid}),
    [](const ::testing::TestParamInfo<Malformed>& test) { return std::string(test.param.name); });

} // namespace
} // namespace netsession
