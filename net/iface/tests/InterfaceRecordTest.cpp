/*
 * Pins down how one interface record is stored and exchanged: change marks of its setters, the
 * FlatBuffers byte layout and the JSON text. The values form two groups, a description table with
 * the type and texts, and a fixed status struct with the MTU and flags. Most tests fill a record,
 * write it to a buffer, and either inspect raw positions or read it into a second record that
 * holds different values beforehand. Raw positions are checked because other readers of the format
 * depend on them, so a failure there means that the format has changed.
 */
#include "net/iface/IInterface.h"
#include "net/iface/tests/BufferTools.h"
#include "net/iface/tests/SetterCheck.h"

#include "fbsjson/JsonParser.h"
#include "netiface/fbs/Interface_generated.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace netiface {
namespace {

using test::finishedBuffer;
using test::viewOf;

// A mask with just the status bit set; writing with it leaves the description table out of the
// buffer.
constexpr netrep::Flags STATUS_GROUP_ONLY = netrep::Flags{1} << IInterface::STATUS_GROUP;
// These are vtable offsets and not field numbers. FlatBuffers puts field n at 4 + 2 * n, so field
// 0 is at 4 and field 1 at 6.
constexpr flatbuffers::voffset_t DESCRIPTION_FIELD = 4;
constexpr flatbuffers::voffset_t STATUS_FIELD = 6;

// Sets everything except isLoopBack and isPointToPoint, which stay false. Tests use that to see
// that a false flag survives as well.
void fill(IInterface& iface)
{
    iface.setType(3);
    iface.setName("eth0");
    iface.setHardwareAddress("00:11:22:33:44:55");
    iface.setHumanReadableName("Wired");
    iface.setMaximumTransmissionUnit(1500);
    iface.setIsUp(true);
    iface.setIsRunning(true);
    iface.setCanBroadcast(true);
    iface.setCanMulticast(true);
    iface.setPresent(true);
}

TEST(InterfaceRecordTest, SettersNotifyAndMarkTheirGroup)
{
    IInterface iface;
    // The last number is the group that the setter has to mark: 1 for the type and the three
    // texts, 0 for the MTU and the flags. Each new value differs from that of a fresh record, as
    // setting an equal value would notify nobody.
    const test::SetterCase cases[] = {
        {"type", [&] { return iface.setType(4); }, 1},
        {"name", [&] { return iface.setName("wlan0"); }, 1},
        {"hardwareAddress", [&] { return iface.setHardwareAddress("aa:bb"); }, 1},
        {"humanReadableName", [&] { return iface.setHumanReadableName("Wireless"); }, 1},
        {"maximumTransmissionUnit", [&] { return iface.setMaximumTransmissionUnit(9000); }, 0},
        {"isUp", [&] { return iface.setIsUp(true); }, 0},
        {"isRunning", [&] { return iface.setIsRunning(true); }, 0},
        {"canBroadcast", [&] { return iface.setCanBroadcast(true); }, 0},
        {"isLoopBack", [&] { return iface.setIsLoopBack(true); }, 0},
        {"isPointToPoint", [&] { return iface.setIsPointToPoint(true); }, 0},
        {"canMulticast", [&] { return iface.setCanMulticast(true); }, 0},
        {"isPresent", [&] { return iface.setPresent(true); }, 0},
    };
    for (const auto& c : cases)
        test::expectReplicatedSetter(iface, iface, c);
}

// Each status flag lands in its own byte of the 12-byte struct, canMulticast before isLoopback.
TEST(InterfaceRecordTest, StatusStructLayout)
{
    // Four bytes of MTU and seven one-byte flags make 11; the alignment of 4 rounds the size up to
    // 12.
    static_assert(sizeof(fbs::InterfaceStatus) == 12 && alignof(fbs::InterfaceStatus) == 4);
    struct Case {
        const char* flag;
        std::function<void(IInterface&)> set;
        std::size_t byte;
    };
    const Case cases[] = {
        {"isUp", [](IInterface& i) { i.setIsUp(true); }, 4},
        {"isRunning", [](IInterface& i) { i.setIsRunning(true); }, 5},
        {"canBroadcast", [](IInterface& i) { i.setCanBroadcast(true); }, 6},
        {"canMulticast", [](IInterface& i) { i.setCanMulticast(true); }, 7},
        {"isLoopBack", [](IInterface& i) { i.setIsLoopBack(true); }, 8},
        {"isPointToPoint", [](IInterface& i) { i.setIsPointToPoint(true); }, 9},
        {"isPresent", [](IInterface& i) { i.setPresent(true); }, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        // A new record for every case keeps the other flags at 0, so a flag written to a wrong
        // byte shows up twice: once where it is missing and once where it landed.
        IInterface iface;
        // Four different bytes, so that a wrong byte order can't go unnoticed.
        iface.setMaximumTransmissionUnit(0x01020304);
        c.set(iface);
        const auto bytes = finishedBuffer(iface);
        const std::size_t status = test::fieldPosition(bytes, STATUS_FIELD);
        EXPECT_EQ(status % 4, 0u);
        EXPECT_EQ(flatbuffers::ReadScalar<std::uint32_t>(&bytes[status]), 0x01020304u);
        // Bytes 4 to 10 are the flags. Byte 11 is padding and isn't compared.
        for (std::size_t byte = 4; byte < 11; ++byte)
            EXPECT_EQ(bytes[status + byte], byte == c.byte ? 1 : 0) << byte;
    }
}

TEST(InterfaceRecordTest, DescriptionTableLayout)
{
    IInterface iface;
    fill(iface);
    const auto bytes = finishedBuffer(iface);
    // A finished buffer begins with the 4-byte offset of the root table, and the file identifier
    // follows in bytes 4 to 7.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 4, 4), "NTFI");
    const auto* description = test::rootTable(bytes)->GetPointer<const flatbuffers::Table*>(DESCRIPTION_FIELD);
    ASSERT_NE(description, nullptr);
    // The default passed here is 0, so reading 3 proves that the type is really stored. The texts
    // follow in the fields at 6, 8 and 10.
    EXPECT_EQ(description->GetField<std::uint8_t>(4, 0), 3);
    EXPECT_EQ(description->GetPointer<const flatbuffers::String*>(6)->str(), "eth0");
    EXPECT_EQ(description->GetPointer<const flatbuffers::String*>(8)->str(), "00:11:22:33:44:55");
    EXPECT_EQ(description->GetPointer<const flatbuffers::String*>(10)->str(), "Wired");
}

TEST(InterfaceRecordTest, WithoutDescriptionGroupOnlyStatusIsWrittenAndRead)
{
    IInterface source;
    fill(source);
    const auto bytes = finishedBuffer(source, STATUS_GROUP_ONLY);
    EXPECT_EQ(test::rootTable(bytes)->GetOptionalFieldOffset(DESCRIPTION_FIELD), 0);

    IInterface target;
    // The name has to survive, because a group that is missing from the buffer must leave the
    // target's values as they are. The type stays 0 for the same reason, although the source has
    // 3.
    target.setName("keep");
    ASSERT_TRUE(target.flatbuffersRead(target.flatbuffersReadRoot(viewOf(bytes)), 0));
    EXPECT_EQ(target.name(), "keep");
    EXPECT_EQ(target.type(), 0);
    EXPECT_EQ(target.maximumTransmissionUnit(), 1500u);
    EXPECT_TRUE(target.isUp());
    EXPECT_TRUE(target.canMulticast());
    EXPECT_FALSE(target.isLoopBack());
    EXPECT_TRUE(target.isPresent());
}

TEST(InterfaceRecordTest, EmptyTextsAreWrittenAndClearOnRead)
{
    IInterface empty;
    const auto bytes = finishedBuffer(empty);
    const auto* description = test::rootTable(bytes)->GetPointer<const flatbuffers::Table*>(DESCRIPTION_FIELD);
    ASSERT_NE(description, nullptr);
    // Empty texts must be present as fields, since this is what lets the reader below clear the
    // old texts instead of keeping them.
    for (flatbuffers::voffset_t field : {6, 8, 10})
        EXPECT_NE(description->GetOptionalFieldOffset(field), 0) << field;

    IInterface target;
    fill(target);
    ASSERT_TRUE(target.flatbuffersRead(target.flatbuffersReadRoot(viewOf(bytes)), 0));
    EXPECT_TRUE(target.name().isEmpty());
    EXPECT_TRUE(target.hardwareAddress().isEmpty());
    EXPECT_TRUE(target.humanReadableName().isEmpty());
    EXPECT_FALSE(target.isPresent());
}

TEST(InterfaceRecordTest, UnknownKindsTravelAsUnknown)
{
    IInterface iface;
    // 14 lies just beyond the known types and is written as 0. FlatBuffers omits a scalar that
    // equals its default, so the field's offset is 0.
    iface.setType(14);
    auto bytes = finishedBuffer(iface);
    const auto* description = test::rootTable(bytes)->GetPointer<const flatbuffers::Table*>(DESCRIPTION_FIELD);
    EXPECT_EQ(description->GetOptionalFieldOffset(4), 0) << "Unknown is the default, so it is left out";

    // A type byte outside the enumeration reads as 0.
    iface.setType(13);
    bytes = finishedBuffer(iface);
    // The table is looked up again because the old pointer refers to the previous contents of
    // bytes.
    description = test::rootTable(bytes)->GetPointer<const flatbuffers::Table*>(DESCRIPTION_FIELD);
    // Index of the type byte: the table's distance from the start of the buffer plus the field's
    // offset within the table. It exists only because 13 is a known, non-default type and so was
    // written.
    const auto typeAt = static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(description) - bytes.data())
        + description->GetOptionalFieldOffset(4);
    for (std::uint8_t stored : {14, 200, 255}) {
        bytes[typeAt] = stored;
        IInterface target;
        // Starting from 5 shows that the 0 comes from reading and isn't just the initial value.
        target.setType(5);
        ASSERT_TRUE(target.flatbuffersRead(target.flatbuffersReadRoot(viewOf(bytes)), 0));
        EXPECT_EQ(target.type(), 0) << int(stored);
    }
}

TEST(InterfaceRecordTest, ReadingEqualValuesEmitsNothing)
{
    IInterface source;
    fill(source);
    IInterface target;
    fill(target);
    // Filling the target has already marked its groups, so the marks are reset to leave only what
    // the read itself causes.
    target.resetReplicatedAttributesChanged();
    QSignalSpy upSpy(&target, &IInterface::isUpChanged);
    QSignalSpy nameSpy(&target, &IInterface::nameChanged);
    const auto bytes = finishedBuffer(source);
    ASSERT_TRUE(target.flatbuffersRead(target.flatbuffersReadRoot(viewOf(bytes)), 0));
    EXPECT_EQ(upSpy.count() + nameSpy.count(), 0);
    EXPECT_EQ(target.replicatedAttributesChanged(), 0u);
    EXPECT_FALSE(target.flatbuffersRead(nullptr, 0));
}

TEST(InterfaceRecordTest, VerifierRefusesMalformedBuffers)
{
    IInterface iface;
    fill(iface);
    const auto valid = finishedBuffer(iface);
    // Position of the description table itself. Its first four bytes are the signed distance to
    // its vtable, which the second damage overwrites. The vtable lies at the table minus that
    // distance, so -0x7fff0000 moves it far past the end of the buffer.
    const std::size_t description = test::referencedPosition(valid, DESCRIPTION_FIELD);
    test::expectEveryDamageRefused(iface, valid,
        {
            {"description offset past the end",
                [](auto& b) { test::writeU32(b, test::fieldPosition(b, DESCRIPTION_FIELD), 0x7fffff00); }},
            {"description vtable outside the buffer",
                [&](auto& b) { test::writeU32(b, description, static_cast<std::uint32_t>(-0x7fff0000)); }},
            {"status struct misaligned",
                [](auto& b) {
                    // A struct is stored inline, so its vtable entry holds its offset in the root
                    // table directly. Adding 1 to this 16-bit value takes the struct off its
                    // 4-byte boundary, while the rest of the buffer stays unchanged.
                    const auto entry =
                        static_cast<std::size_t>(test::rootTable(b)->GetVTable() - b.data()) + STATUS_FIELD;
                    const auto offset = flatbuffers::ReadScalar<flatbuffers::voffset_t>(&b[entry]);
                    flatbuffers::WriteScalar(&b[entry], static_cast<flatbuffers::voffset_t>(offset + 1));
                }},
        });
}

TEST(InterfaceRecordTest, JsonRoundTripSkipsUnknownKeys)
{
    IInterface iface;
    // "extra" and "colour" are unknown keys at the top level and inside a table; both are skipped.
    // The two texts left out here appear as "" when the record is written.
    ASSERT_TRUE(iface.jsonRead(std::string(R"({"extra": 1, "description": {"type": "Wifi", "name": "wlan0", "colour": 2},
        "status": {"maximumTransmissionUnit": 1400, "isUp": true, "isRunning": false, "canBroadcast": true,
                   "canMulticast": false, "isLoopback": true, "isPointToPoint": false, "isPresent": true}})"),
        0))
        << iface.lastJsonError().toStdString();
    EXPECT_EQ(iface.type(), 4);
    EXPECT_EQ(iface.name(), "wlan0");
    EXPECT_EQ(iface.maximumTransmissionUnit(), 1400u);
    EXPECT_TRUE(iface.isLoopBack());
    EXPECT_TRUE(iface.canBroadcast());

    const QString text = iface.jsonWrite();
    // The comparison is on the exact text, so the order of members, the spacing and the type as a
    // name are fixed too. The key is "isLoopback", although the C++ accessors spell it isLoopBack.
    EXPECT_EQ(text,
        R"({"description": {"type": "Wifi","name": "wlan0","hardwareAddress": "","humanReadableName": ""},)"
        R"("status": {"maximumTransmissionUnit": 1400,"isUp": true,"isRunning": false,"canBroadcast": true,)"
        R"("canMulticast": false,"isLoopback": true,"isPointToPoint": false,"isPresent": true}})");
    IInterface copy;
    ASSERT_TRUE(copy.jsonRead(text.toStdString(), 0)) << copy.lastJsonError().toStdString();
    EXPECT_EQ(copy.jsonWrite(), text);
}

TEST(InterfaceRecordTest, JsonStatusNeedsAllMembersAndKnownKinds)
{
    IInterface iface;
    iface.setName("eth0");
    // A status given in part is refused, unlike a description given in part. An unknown type name
    // is an error as well, whereas an unknown type byte in a buffer reads as 0. Neither failure
    // may touch the name set before.
    for (const char* json : {R"({"status": {"isUp": true}})", R"({"description": {"type": "Modem"}})"}) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(iface.jsonRead(std::string(json), 0));
        EXPECT_FALSE(iface.lastJsonError().isEmpty());
        EXPECT_EQ(iface.name(), "eth0");
    }
}

} // namespace
} // namespace netiface
