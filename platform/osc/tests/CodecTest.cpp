/*
 * Checks the OSC writer's refusals, and the reader against a message built by hand byte by byte.
 * Errors are compared by their text, so changing a message in the codec breaks these tests.
 */
#include "platform/osc/Error.h"
#include "platform/osc/Reader.h"
#include "platform/osc/Writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Only osc::Error is turned into text; another exception type passes through and fails the test.
std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const osc::Error& e) {
        return e.what();
    }
    return "no error";
}

TEST(OscWriter, TagStringMustMatchItsReservation)
{
    Bytes buffer(64);
    EXPECT_EQ(errorOf([&] {
        osc::Writer writer(buffer.data(), buffer.size());
        writer.openMessage("/a", 1);
        writer.int32(1);
        writer.int32(2);
    }),
        "Buffer underrun");
    EXPECT_EQ(errorOf([&] {
        osc::Writer writer(buffer.data(), buffer.size());
        writer.openMessage("/a", 2);
        writer.int32(1);
        writer.closeMessage();
    }),
        "Buffer underrun");
    // This count would wrap to a small number when room for ',' and the NUL is added, so it has to
    // be refused before that sum is trusted.
    EXPECT_EQ(errorOf([&] {
        osc::Writer writer(buffer.data(), buffer.size());
        writer.openMessage("/a", std::numeric_limits<std::size_t>::max());
    }),
        "Buffer underrun");
}

TEST(OscWriter, BlobSizeMustFitItsCount)
{
    Bytes buffer(64);
    // The size is refused before any byte of the blob is read.
    EXPECT_EQ(errorOf([&] {
        osc::Writer writer(buffer.data(), buffer.size());
        writer.openMessage("/a", 1);
        writer.blob(buffer.data(), std::size_t(std::numeric_limits<std::int32_t>::max()) + 1);
    }),
        "Blob size greater than maximum value representable by int32_t");
}

TEST(OscReader, SkipsArgumentsOfKnownSize)
{
    // ",hdtcrmSsbifTFNI" with one value each, then an int that must still be found.
    const Bytes message = [] {
        Bytes bytes = { '/', 'a', 0, 0 };
        const std::string tags = ",hdtcrmSsbifTFNIi";
        bytes.insert(bytes.end(), tags.begin(), tags.end());
        // The 4 address bytes and 17 tag characters make 21, so 3 NULs bring it to 24. A length
        // already divisible by 4 would get 4 more, so a terminator is always there.
        bytes.resize(bytes.size() + 4 - bytes.size() % 4, 0);
        // Three 8-byte values for h, d and t, then three 4-byte values for c, r and m.
        bytes.insert(bytes.end(), 3 * 8 + 3 * 4, 0xAA);
        for (const char* text : { "sym\0\0\0\0", "str\0\0\0\0" })
            bytes.insert(bytes.end(), text, text + 4);
        for (const std::uint8_t byte : { 0, 0, 0, 1, 0x42, 0, 0, 0 }) // a 1-byte blob, padded
            bytes.push_back(byte);
        bytes.insert(bytes.end(), 2 * 4, 0xAA);
        for (const std::uint8_t byte : { 0x12, 0x34, 0x56, 0x78 })
            bytes.push_back(byte);
        return bytes;
    }();
    osc::Reader reader(message.data(), message.size());
    EXPECT_EQ(reader.address(), "/a");
    const auto tags = reader.tags();
    ASSERT_EQ(tags, "hdtcrmSsbifTFNIi");
    for (std::size_t i = 0; i + 1 < tags.size(); ++i)
        EXPECT_TRUE(reader.skip(tags[i])) << tags[i];
    // Matches only if the skips together ended exactly at the last 4 bytes; one wrong size would
    // give other bytes or an underrun.
    EXPECT_EQ(reader.int32(), 0x12345678);
    EXPECT_EQ(errorOf([&] { reader.int32(); }), "Buffer underrun");
    // The message is used up here, so returning false rather than throwing shows that nothing was
    // read.
    for (const char unknown : { '[', ']', 'x', '\0' })
        EXPECT_FALSE(reader.skip(unknown)) << unknown;
}

TEST(OscReader, IsBundle)
{
    // The explicit length keeps the NULs inside the literal, where a plain conversion would stop
    // after "#bundle".
    const std::string bundle("#bundle\0\0\0\0\0\0\0\0\1", 16);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bundle.data());
    EXPECT_TRUE(osc::Reader::isBundle(data, 16));
    EXPECT_FALSE(osc::Reader::isBundle(data, 15));
    EXPECT_FALSE(osc::Reader::isBundle(nullptr, 16));
}

} // namespace
