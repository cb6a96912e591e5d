/*
 * Pins down how IPv4, IPv6 and MAC texts are read, written and checked, with fixed tables of texts
 * and the values they must give. The IPv6 tables state addresses as eight groups, which fromGroups
 * turns into the sixteen bytes that the functions take. Refused texts are read into outputs that
 * hold a marker value beforehand, which shows whether the reader left them alone, as for IPv4 and
 * IPv6, or zeroed them, as for MAC.
 */
#include "net/stringify/Ipv4.h"
#include "net/stringify/Ipv6.h"
#include "net/stringify/Mac.h"

#include <gtest/gtest.h>

#include <array>

namespace ipv4 = stringify::net::ipv4;
namespace ipv6 = stringify::net::ipv6;
namespace mac = stringify::net::mac;

namespace {

using Bytes16 = std::array<std::uint8_t, 16>;

Bytes16 fromGroups(std::array<std::uint16_t, 8> groups)
{
    Bytes16 bytes {};
    for (int i = 0; i < 8; ++i) {
        // The high byte goes first, as in network order: 0xfe80 becomes 0xfe, 0x80.
        bytes[2 * i] = static_cast<std::uint8_t>(groups[i] >> 8);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(groups[i] & 0xFF);
    }
    return bytes;
}

TEST(Ipv4Text, AcceptsAndRefuses)
{
    std::uint32_t address = 0;
    // Leading zeros are decimal and allowed up to three digits an octet; "0001" below is refused.
    // The first octet lands in the highest byte.
    ASSERT_TRUE(ipv4::get("01.02.003.4", address));
    EXPECT_EQ(address, 0x01020304u);
    EXPECT_EQ(ipv4::toString(address), "1.2.3.4");
    ASSERT_TRUE(ipv4::get("192.168.0.1", address));
    EXPECT_EQ(address, 0xC0A80001u);
    EXPECT_EQ(ipv4::toString(0), "0.0.0.0");
    EXPECT_EQ(ipv4::toString(0xFFFFFFFFu), "255.255.255.255");

    for (const char* refused : { "256.0.0.1", "1.2.3", "1.2.3.4.", "0001.2.3.4", " 1.2.3.4", "1.2.3.4 ", "", "a.b.c.d" }) {
        std::uint32_t untouched = 77;
        EXPECT_FALSE(ipv4::get(refused, untouched)) << refused;
        EXPECT_EQ(untouched, 77u) << refused;
        EXPECT_FALSE(ipv4::isValid(refused)) << refused;
    }
    EXPECT_TRUE(ipv4::isValid("010.0.0.255"));
}

TEST(Ipv4Text, MaskCountsLeadingOnes)
{
    EXPECT_EQ(ipv4::toMask(0xFFFFFF00u), 24);
    // Counting stops at the first zero bit, so the second run of ones in 0xFF00FF00 adds nothing.
    EXPECT_EQ(ipv4::toMask(0xFF00FF00u), 8);
    EXPECT_EQ(ipv4::toMask(0xFFFFFFFFu), 32);
    EXPECT_EQ(ipv4::toMask(0), 0);
}

TEST(Ipv6Text, ReadsGroupsAroundDoubleColon)
{
    struct Case {
        const char* text;
        std::array<std::uint16_t, 8> groups;
    };
    for (const auto& c : {
             // The double colon fills the address up to eight groups: it stands for six zero
             // groups in "fe80::1" but for one in "1:2:3:4:5:6:7::".
             Case { "fe80::1", { 0xfe80, 0, 0, 0, 0, 0, 0, 1 } },
             Case { "::", { 0, 0, 0, 0, 0, 0, 0, 0 } },
             Case { "1:2:3:4:5:6:7::", { 1, 2, 3, 4, 5, 6, 7, 0 } },
             Case { "2001:0db8:85a3:0000:0000:8a2e:0370:7334", { 0x2001, 0xdb8, 0x85a3, 0, 0, 0x8a2e, 0x370, 0x7334 } },
             Case { "FE80::ABCD", { 0xfe80, 0, 0, 0, 0, 0, 0, 0xabcd } },
             // The zone names a link, it is no part of the address; a dotted end is the last 32 bits.
             Case { "fe80::1%eth0:1", { 0xfe80, 0, 0, 0, 0, 0, 0, 1 } },
             Case { "::ffff:192.168.1.1", { 0, 0, 0, 0, 0, 0xffff, 0xc0a8, 0x0101 } },
             Case { "1:2:3:4:5:6:0.0.255.9", { 1, 2, 3, 4, 5, 6, 0, 0xff09 } },
         }) {
        Bytes16 bytes;
        // Starting from non-zero bytes proves that the reader itself writes the zero groups.
        bytes.fill(0xAA);
        ASSERT_TRUE(ipv6::get(c.text, bytes.data())) << c.text;
        EXPECT_EQ(bytes, fromGroups(c.groups)) << c.text;
    }
    Bytes16 mask {};
    ASSERT_TRUE(ipv6::get("ffff:ffff:ffff:ffff::", mask.data()));
    EXPECT_EQ(ipv6::toMask(mask.data()), 64);
    mask.fill(0xFF);
    EXPECT_EQ(ipv6::toMask(mask.data()), 128);
}

TEST(Ipv6Text, WritesShortestFormAndReadsItBack)
{
    struct Case {
        std::array<std::uint16_t, 8> groups;
        const char* text;
    };
    for (const auto& c : {
             Case { { 0, 0, 0, 0, 0, 0, 0, 0 }, "::" },
             Case { { 0, 0, 0, 0, 0, 0, 0, 1 }, "::1" },
             Case { { 0x2001, 0xdb8, 0, 0, 1, 0, 0, 1 }, "2001:db8::1:0:0:1" },
             Case { { 1, 0, 2, 3, 4, 5, 6, 7 }, "1::2:3:4:5:6:7" },
             Case { { 0, 1, 2, 3, 4, 5, 6, 7 }, "::1:2:3:4:5:6:7" },
             Case { { 1, 2, 3, 4, 5, 6, 7, 8 }, "1:2:3:4:5:6:7:8" },
             Case { { 0, 0, 0, 0, 0, 0xffff, 0xc0a8, 1 }, "::ffff:c0a8:1" },
             Case { { 1, 2, 3, 4, 5, 6, 7, 0 }, "1:2:3:4:5:6:7::" },
         }) {
        const auto bytes = fromGroups(c.groups);
        const auto text = ipv6::toString(bytes.data());
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(ipv6::isValid(text)) << text;
        Bytes16 back {};
        ASSERT_TRUE(ipv6::get(text, back.data())) << text;
        EXPECT_EQ(back, bytes) << text;
    }
}

TEST(Ipv6Text, ValidatesTexts)
{
    for (const char* accepted : { "fe80::1%eth0", "::ffff:192.168.1.1", "FE80::ABCD", "::", "1:2:3:4:5:6:7:8" })
        EXPECT_TRUE(ipv6::isValid(accepted)) << accepted;
    // Brackets, a prefix length and a leading blank are refused, "::" may occur once, and a "%"
    // needs a zone behind it.
    for (const char* refused : { "[::1]", "2001:db8::1/64", ":::", "1::2::3", "12345::", "fe80::1%", "1:2:3:4:5:6:7:8:9",
             " ::1", "" }) {
        EXPECT_FALSE(ipv6::isValid(refused)) << refused;
        Bytes16 untouched;
        untouched.fill(0x5A);
        EXPECT_FALSE(ipv6::get(refused, untouched.data())) << refused;
        EXPECT_EQ(untouched[0], 0x5A) << refused;
    }
    EXPECT_FALSE(ipv6::get("::1", nullptr));
}

TEST(MacText, ReadsWritesAndZeroesOnRefusal)
{
    std::array<std::uint8_t, 6> bytes {};
    ASSERT_TRUE(mac::get("00:1A:2b:3C:4d:5E", bytes.data()));
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6> { 0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e }));
    EXPECT_EQ(mac::toString(bytes.data()), "00:1a:2b:3c:4d:5e");
    EXPECT_TRUE(mac::isValid("ff:FF:00:01:02:03"));

    for (const char* refused : { "00-1a-2b-3c-4d-5e", "0:1a:2b:3c:4d:5e", "00:1a:2b:3c:4d:5e:6f", "00:1a:2b:3c:4d" }) {
        // All six bytes must go from 0xEE to zero: unlike the IP readers, this one clears its
        // output when it refuses a text.
        bytes.fill(0xEE);
        EXPECT_FALSE(mac::get(refused, bytes.data())) << refused;
        EXPECT_EQ(bytes, (std::array<std::uint8_t, 6> {})) << refused;
        EXPECT_FALSE(mac::isValid(refused)) << refused;
    }
    // Reading into null fails, whereas writing from null gives the all-zero address.
    EXPECT_FALSE(mac::get("00:1a:2b:3c:4d:5e", nullptr));
    EXPECT_EQ(mac::toString(nullptr), "00:00:00:00:00:00");
}

} // namespace
