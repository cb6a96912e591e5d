/*
 * Covers a single address record: the questions it answers about its text, its setters, and its
 * two serial forms, FlatBuffers and JSON. Most binary tests write a record into a byte vector,
 * look at or damage the bytes, and read them back through flatbuffersReadRoot and flatbuffersRead.
 * That order matters, since the first verifies the buffer and the second applies the table it
 * returns. The JSON tests compare exact text, so key order and spacing count.
 */
#include "net/iface/IAddress.h"
#include "net/iface/tests/BufferTools.h"
#include "net/iface/tests/SetterCheck.h"

#include "fbsjson/JsonParser.h"
#include "netiface/fbs/Address_generated.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace netiface {
namespace {

using test::finishedBuffer;
using test::viewOf;

// Attribute flags hold one bit per group; inverted, this selects everything except the group of ip
// and mask.
constexpr netrep::Flags ADDRESS_GROUP_ONLY = netrep::Flags{1} << IAddress::ADDRESS_GROUP;

// The parent owns the result, so callers may create records freely without deleting them.
IAddress* makeAddress(QObject* parent, const QString& ip, std::uint8_t mask, bool present = false)
{
    auto* address = new IAddress(parent);
    address->setIp(ip);
    address->setMask(mask);
    address->setPresent(present);
    return address;
}

TEST(AddressRecordTest, PredicatesFollowTheTextAtEveryCall)
{
    struct Case {
        const char* ip;
        bool ipv4, ipv6, valid, loopback, multicast;
    };
    const Case cases[] = {
        {"", false, false, false, false, false},
        {"not an address", false, false, false, false, false},
        {"192.168.1.20", true, false, true, false, false},
        {"127.0.0.1", true, false, true, true, false},
        {"239.255.76.12", true, false, true, false, true},
        {"::1", false, true, true, true, false},
        {"fe80::1", false, true, true, false, false},
        {"ff02::1", false, true, true, false, true},
        {"192.168.1.0/24", false, false, false, false, false},
    };
    // One object serves all cases, so a result remembered from the previous text would be caught.
    IAddress address;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ip);
        address.setIp(QString::fromLatin1(c.ip));
        EXPECT_EQ(address.isIpv4(), c.ipv4);
        EXPECT_EQ(address.isIpv6(), c.ipv6);
        EXPECT_EQ(address.isValid(), c.valid);
        EXPECT_EQ(address.isLoopback(), c.loopback);
        EXPECT_EQ(address.isMulticast(), c.multicast);
        // Reads through Qt's property system too, the way QML does.
        EXPECT_EQ(address.property("isMulticast").toBool(), c.multicast);
    }
}

TEST(AddressRecordTest, SubnetUsesOwnMaskAndPlainNetworkText)
{
    struct Case {
        const char* ip;
        std::uint8_t mask;
        const char* network;
        bool inSubnet;
    };
    const Case cases[] = {
        {"192.168.1.20", 24, "192.168.1.0", true},
        {"192.168.1.20", 24, "192.168.2.0", false},
        {"192.168.1.20", 24, "192.168.1.0/24", false},
        {"192.168.1.20", 0, "10.0.0.1", true},
        {"192.168.1.20", 0, "::1", false},
        {"fe80::1", 0, "2001:db8::", true},
        {"fe80::1", 0, "10.0.0.1", false},
        {"192.168.1.20", 40, "192.168.1.20", true},
        {"192.168.1.20", 40, "192.168.1.21", false},
        {"", 0, "10.0.0.1", false},
        {"", 0, "", false},
    };
    QObject parent;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + "/" + std::to_string(c.mask) + " in " + c.network);
        EXPECT_EQ(makeAddress(&parent, c.ip, c.mask)->isInSubnet(c.network), c.inSubnet);
    }
}

TEST(AddressRecordTest, SettersNotifyAndMarkTheirGroup)
{
    IAddress address;
    // Each value differs from that of a fresh record, because a setter given the current value has
    // no change to report.
    const test::SetterCase cases[] = {
        {"isPresent", [&] { return address.setPresent(true); }, IAddress::STATUS_GROUP},
        {"ip", [&] { return address.setIp("10.0.0.1"); }, IAddress::ADDRESS_GROUP},
        {"mask", [&] { return address.setMask(8); }, IAddress::ADDRESS_GROUP},
    };
    for (const auto& c : cases)
        test::expectReplicatedSetter(address, address, c);
}

TEST(AddressRecordTest, TableLayoutAndDefaultRule)
{
    IAddress fresh;
    auto bytes = finishedBuffer(fresh);
    // A finished buffer starts with the 4-byte root offset, and the 4-character identifier comes
    // right after it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 4, 4), "NTFA");
    const auto* table = test::rootTable(bytes);
    // Fields are addressed by their vtable slot: 4 is isPresent, 6 is ip, 8 is mask. An offset of
    // 0 means that the field is not in the table.
    EXPECT_NE(table->GetOptionalFieldOffset(6), 0) << "an empty ip is still written";
    EXPECT_EQ(table->GetOptionalFieldOffset(4), 0) << "isPresent at its default is left out";
    EXPECT_EQ(table->GetOptionalFieldOffset(8), 0) << "mask at its default is left out";

    QObject parent;
    bytes = finishedBuffer(*makeAddress(&parent, "10.1.2.3", 16, true));
    table = test::rootTable(bytes);
    EXPECT_EQ(table->GetField<std::uint8_t>(4, 0), 1);
    EXPECT_EQ(table->GetPointer<const flatbuffers::String*>(6)->str(), "10.1.2.3");
    EXPECT_EQ(table->GetField<std::uint8_t>(8, 0), 16);

    // The same fresh record as above, so the forced defaults are the only reason for the field to
    // appear.
    bytes = finishedBuffer(fresh, netrep::ALL_ATTRIBUTES, true);
    EXPECT_NE(test::rootTable(bytes)->GetOptionalFieldOffset(4), 0) << "forced defaults are written";
}

TEST(AddressRecordTest, ReadWithoutIpKeepsIpButResetsScalars)
{
    QObject parent;
    IAddress* source = makeAddress(&parent, "10.0.0.1", 0, false);
    IAddress* target = makeAddress(&parent, "192.168.0.9", 24, true);

    // Leaves out ip and mask. A missing string can be told from an empty one, but a missing scalar
    // reads as its default, so the target keeps its ip while its mask falls from 24 to 0.
    const auto bytes = finishedBuffer(*source, ~ADDRESS_GROUP_ONLY);
    // The root points into the byte vector, which must therefore stay alive and unchanged until
    // the read is done.
    const auto* root = target->flatbuffersReadRoot(viewOf(bytes));
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(target->flatbuffersRead(root, 0));
    EXPECT_EQ(target->ip(), "192.168.0.9");
    EXPECT_EQ(target->mask(), 0);
    EXPECT_FALSE(target->isPresent());

    EXPECT_FALSE(target->flatbuffersRead(nullptr, 0));
}

TEST(AddressRecordTest, ReadAppliesThroughSettersAndReadsUtf8UpToZero)
{
    QObject parent;
    // The text holds a two-byte UTF-8 character, which would come back altered if it were read as
    // Latin-1.
    IAddress* source = makeAddress(&parent, QString::fromUtf8("fe80::1%\xc3\xa9th0"), 64, true);
    auto bytes = finishedBuffer(*source);

    IAddress target;
    QSignalSpy ipSpy(&target, &IAddress::ipChanged);
    ASSERT_TRUE(target.flatbuffersRead(target.flatbuffersReadRoot(viewOf(bytes)), 0));
    EXPECT_EQ(target.ip(), source->ip());
    EXPECT_EQ(target.mask(), 64);
    EXPECT_TRUE(target.isPresent());
    EXPECT_EQ(ipSpy.count(), 1);
    // Bits 0 and 1: reading goes through the setters, so both groups are marked as changed.
    EXPECT_EQ(target.replicatedAttributesChanged(), 0b11u);

    // A zero byte inside the string ends the text.
    bytes[test::referencedPosition(bytes, 6) + 4 + 4] = 0;
    ASSERT_TRUE(target.flatbuffersRead(target.flatbuffersReadRoot(viewOf(bytes)), 0));
    // The string starts with its 4-byte length, and the next 4 bytes are "fe80", so the zero
    // replaced the first colon. Length and final terminator are intact, which is why the buffer
    // still verifies.
    EXPECT_EQ(target.ip(), "fe80");
}

TEST(AddressRecordTest, VerifierRefusesMalformedBuffers)
{
    QObject parent;
    IAddress* address = makeAddress(&parent, "10.0.0.1", 8, true);
    const auto valid = finishedBuffer(*address);
    const std::size_t ip = test::referencedPosition(valid, 6);
    // The first two damages alter the string itself, the third the slot in the table that points
    // to it. Each is applied to its own copy of the valid bytes.
    test::expectEveryDamageRefused(*address, valid,
        {
            {"string longer than the buffer", [&](auto& b) { test::writeU32(b, ip, 1000); }},
            {"string without terminating zero", [&](auto& b) { b[ip + 4 + 8] = 'x'; }},
            {"string offset past the end", [](auto& b) { test::writeU32(b, test::fieldPosition(b, 6), 0x7fffff00); }},
        });
}

TEST(AddressRecordTest, JsonOfFreshRecordHoldsEveryKeyInOrder)
{
    IAddress fresh;
    auto parser = fresh.jsonParser();
    ASSERT_NE(parser, nullptr);
    // The first parser is still held, so a second one cannot reuse its address and the pointers
    // must differ.
    EXPECT_NE(parser, fresh.jsonParser()) << "a new parser per call";
    EXPECT_EQ(parser->indentStep(), 2);
    const auto bytes = finishedBuffer(fresh);
    std::string text;
    ASSERT_TRUE(parser->generateText(bytes.data(), text)) << parser->error();
    // isPresent and mask are not stored in the table at their defaults, yet the text shows them.
    // An indent of 2 gives one key per line and a final newline, unlike the single line of
    // jsonWrite.
    EXPECT_EQ(text, "{\n  \"isPresent\": false,\n  \"ip\": \"\",\n  \"mask\": 0\n}\n");
}

TEST(AddressRecordTest, JsonRoundTripSkipsUnknownKeys)
{
    IAddress address;
    EXPECT_EQ(address.jsonWrite(), R"({"isPresent": false,"ip": "","mask": 0})");
    // Unknown keys are passed over at the start and the end, nested values included, and a key may
    // come without quotes, as mask does.
    ASSERT_TRUE(address.jsonRead(
        std::string(R"({"unknown": {"deep": [1, 2]}, "ip": "10.0.0.1", mask: 8, "isPresent": true, "z": 1})"), 0))
        << address.lastJsonError().toStdString();
    EXPECT_EQ(address.ip(), "10.0.0.1");
    EXPECT_EQ(address.mask(), 8);
    EXPECT_TRUE(address.isPresent());

    const QString text = address.jsonWrite();
    EXPECT_EQ(text, R"({"isPresent": true,"ip": "10.0.0.1","mask": 8})");
    IAddress copy;
    ASSERT_TRUE(copy.jsonRead(text.toStdString(), 0));
    // Comparing the written text covers the three fields at once.
    EXPECT_EQ(copy.jsonWrite(), text);
}

TEST(AddressRecordTest, JsonWithWrongTypeIsRefusedAndChangesNothing)
{
    QObject parent;
    IAddress* address = makeAddress(&parent, "10.0.0.1", 8, true);
    // Text for a number, a number for text, and 300, which does not fit the 8-bit mask with its
    // top value of 255.
    for (const char* json : {R"({"mask": "wide"})", R"({"ip": 12)", R"({"mask": 300})"}) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(address->jsonRead(std::string(json), 0));
        EXPECT_FALSE(address->lastJsonError().isEmpty());
        // The whole record is compared, so a value applied before the error was found would show.
        EXPECT_EQ(address->jsonWrite(), R"({"isPresent": true,"ip": "10.0.0.1","mask": 8})");
    }
}

} // namespace
} // namespace netiface
