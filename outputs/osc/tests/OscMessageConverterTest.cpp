/*
 * Checks OscMessageConverter in both directions: message maps become datagram bytes through
 * makePacket, and bytes become maps through handlePacket. The helpers `write` and `read` wrap
 * these calls and return the result together with the error text, so a test can check that a
 * failure yields a text and no data. Most tests walk a table of named cases, with bytes spelled
 * out in hex and maps compared through their `describe` text. Problems that do not fail a message
 * go to the log instead, which LogCapture collects. The last test drives the reader with
 * systematically damaged input.
 */
#include "OscSamples.h"

#include "outputs/osc/OscMessageConverter.h"

#include <QPointF>

#include <gtest/gtest.h>

using namespace tesmir;
using namespace tesmir::testing;

namespace {

// Without arguments the map has no "args" entry at all, rather than an empty list. The reader
// leaves it out too, so such a map can be compared with what was read.
QVariantMap message(const QString& address, const QVariantList& args = {})
{
    QVariantMap map { { QStringLiteral("address"), address } };
    if (!args.isEmpty())
        map.insert(QStringLiteral("args"), args);
    return map;
}

QVariantMap tagOnly(const char* type) { return { { QStringLiteral("type"), QString::fromLatin1(type) } }; }

struct Written {
    Bytes bytes;
    QString error;
};

// `capacity` is the room the converter is told it has; lowering it provokes the buffer errors.
Written write(const QVariantMap& map, std::size_t capacity = 8192)
{
    Bytes buffer(capacity);
    Written written;
    const auto size = OscMessageConverter::makePacket(map, buffer.data(), capacity, written.error);
    // The returned size is the number of bytes used, so this leaves just the message. After a
    // failure the tests expect nothing to remain, even if part of the message had been written.
    buffer.resize(size);
    written.bytes = buffer;
    return written;
}

struct Read {
    QVariantMap map;
    QString error;
};

// Read from a buffer of exactly the datagram's size, so a read past its end is caught.
Read read(const Bytes& bytes)
{
    const Bytes exact(bytes);
    Read result;
    result.map = OscMessageConverter::handlePacket(exact.data(), exact.size(), result.error);
    return result;
}

TEST(OscMessageConverter, WritesTheWireBytes)
{
    struct Case {
        const char* name;
        QVariantMap message;
        const char* bytes;
    };
    // Strings end in at least one NUL and are padded to a multiple of 4, and numbers are
    // big-endian. "/a" with the int 1 takes 4 bytes of address, 4 of ",i" and 4 of value.
    // "no/slash" already has 8 characters, so its NUL brings it to 12. A blob starts with its
    // unpadded length: 1, 256, 65 gives length 3, then 01 00 41, as 256 has zero in its low 8
    // bits, and one byte of padding.
    const Case cases[] = {
        { "no argument", message("/x"), "2F 78 00 00 2C 00 00 00" },
        { "one int", message("/a", { arg("i", 1) }), "2F 61 00 00 2C 69 00 00 00 00 00 01" },
        { "float", message("/a", { arg("f", -2.5) }), "2F 61 00 00 2C 66 00 00 C0 20 00 00" },
        { "string padded to 4", message("/a", { arg("s", "abc") }), "2F 61 00 00 2C 73 00 00 61 62 63 00" },
        { "string cut at its NUL", message("/a", { arg("s", QString::fromLatin1("ab\0cd", 5)) }),
            "2F 61 00 00 2C 73 00 00 61 62 00 00" },
        { "blob from numbers, low 8 bits", message("/a", { arg("b", QVariantList { 1, 256, 65 }) }),
            "2F 61 00 00 2C 62 00 00 00 00 00 03 01 00 41 00" },
        { "blob from text", message("/a", { arg("b", "AB") }), "2F 61 00 00 2C 62 00 00 00 00 00 02 41 42 00 00" },
        { "blob from bytes, raw", message("/a", { arg("b", QByteArray("\xff\x00\xc3\x28", 4)) }),
            "2F 61 00 00 2C 62 00 00 00 00 00 04 FF 00 C3 28" },
        { "tags without data", message("/a", { tagOnly("T"), tagOnly("F"), tagOnly("I"), tagOnly("N") }),
            "2F 61 00 00 2C 54 46 49 4E 00 00 00" },
        { "address kept as given", message("no/slash"), "6E 6F 2F 73 6C 61 73 68 00 00 00 00 2C 00 00 00" },
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure message. The checks are EXPECT, so one bad case does
        // not hide the following ones.
        SCOPED_TRACE(c.name);
        const auto written = write(c.message);
        EXPECT_TRUE(written.error.isEmpty()) << written.error.toStdString();
        EXPECT_EQ(toHex(written.bytes), c.bytes);
    }
}

TEST(OscMessageConverter, EveryTagReadsBack)
{
    const auto bytes = encode(allTagsMessage());
    const auto back = read(bytes);
    EXPECT_TRUE(back.error.isEmpty()) << back.error.toStdString();
    // What is read need not equal the map that was written: T can be written without a value but
    // is read back with one. The expected map is therefore a sample of its own.
    EXPECT_EQ(describe(back.map), describe(allTagsReadBack()));

    const auto bare = read(hex("2F 78 00 00 2C 00 00 00"));
    EXPECT_EQ(describe(bare.map), describe(message("/x")));
    // Checked apart from the text comparison: a message whose tag string is just "," must have no
    // "args" key, not an empty list.
    EXPECT_FALSE(bare.map.contains(QStringLiteral("args")));
}

TEST(OscMessageConverter, WriteFailures)
{
    struct Case {
        const char* name;
        QVariantMap message;
        std::size_t capacity;
        QString error;
    };
    // 4 bytes of address, 4 of tags and 4 of value: the capacities below are chosen around these
    // boundaries.
    const QVariantMap twelveBytes = message("/a", { arg("i", 1) });
    const QString neither = QStringLiteral("osc message is neither a packet nor a bundle. Please add entry 'address' "
                                           "for packet, or array 'packets' for bundle");
    // The first row shows that "packets" is looked at before "address". The last four shrink the
    // room for the 12-byte message: 11 bytes cut the value, 7 leave 3 after the address where the
    // tags need 4, and 3 cannot hold the address. The texts differ between overflow and underrun
    // depending on the step that runs out, so they are compared in full.
    const Case cases[] = {
        { "bundle, even with an address",
            { { "packets", QVariantList {} }, { "address", "/a" } }, 8192, "Bundle not supported yet" },
        { "neither address nor packets", { { "adress", "/a" } }, 8192, neither },
        { "empty address", message(""), 8192, "message 'address' isn't valid string" },
        { "args not a list", { { "address", "/a" }, { "args", 3 } }, 8192, "'args' must be an array" },
        { "unsupported tag", message("/a", { arg("d", 1.0) }), 8192, "Unsupported type d" },
        { "blob of a value without bytes", message("/a", { arg("b", QPointF(1, 2)) }), 8192,
            QStringLiteral("Unsupported QVariant type %1 to blob").arg(int(QMetaType::QPointF)) },
        { "one byte short", twelveBytes, 11, "Exception: Buffer overflow" },
        { "no room for the tags", twelveBytes, 7, "Exception: Buffer underrun" },
        { "no room for the address", twelveBytes, 3, "Exception: Buffer overflow" },
        { "no buffer", twelveBytes, 0, "Exception: Buffer overflow" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto written = write(c.message, c.capacity);
        EXPECT_EQ(written.error, c.error);
        EXPECT_TRUE(written.bytes.empty());
    }
    // The exact fit must succeed; together with the 11-byte case it pins the limit to the byte.
    EXPECT_EQ(write(twelveBytes, 12).bytes.size(), 12u);
}

TEST(OscMessageConverter, ReadFailures)
{
    struct Case {
        const char* name;
        const char* bytes;
        const char* error;
    };
    // The bundle row is 16 bytes long, the least at which the reader takes "#bundle" for a bundle.
    // In "cut inside an argument" the tag promises 4 bytes and 3 remain. The negative size is FF
    // FF FF FF, which is -1 as a signed int, and the overlong blob announces 8 bytes where 4
    // follow.
    const Case cases[] = {
        { "bundle", "23 62 75 6E 64 6C 65 00 00 00 00 00 00 00 00 01", "Bundle not handled yet" },
        { "cut inside an argument", "2F 61 00 00 2C 69 00 00 00 00 00", "Exception: Buffer underrun" },
        { "empty", "", "Exception: Buffer underrun" },
        { "address without its NUL", "2F 61 62 63", "Exception: Buffer underrun" },
        { "no type tag string", "2F 61 00 00", "Exception: Tag string doesn't start with ','" },
        { "tag string without ','", "2F 61 00 00 69 00 00 00", "Exception: Tag string doesn't start with ','" },
        { "negative blob size", "2F 61 00 00 2C 62 00 00 FF FF FF FF", "Exception: Invalid blob size is less than zero" },
        { "blob longer than the datagram", "2F 61 00 00 2C 62 00 00 00 00 00 08 01 02 03 04",
            "Exception: Buffer underrun" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = read(hex(c.bytes));
        EXPECT_EQ(result.error.toStdString(), c.error);
        EXPECT_TRUE(result.map.isEmpty());
    }
    // Shorter than 16 bytes, "#bundle" is an address.
    const auto shortBundle = read(hex("23 62 75 6E 64 6C 65 00 2C 00 00 00"));
    EXPECT_TRUE(shortBundle.error.isEmpty());
    // This datagram has 12 bytes: 8 of address and 4 of an empty tag string.
    EXPECT_EQ(shortBundle.map.value("address").toString(), QStringLiteral("#bundle"));
}

TEST(OscMessageConverter, UnknownReceivedTags)
{
    // An unknown tag must not fail the message. For h, c and S the reader knows how much data to
    // step over, so the argument after them survives; at '[' it stops and keeps what it has.
    struct Case {
        const char* name;
        const char* bytes;
        const char* args;
        const char* log;
    };
    // /a with the tag string ",i?i" and the values 1 and 2 around the unknown argument.
    const Case cases[] = {
        { "64-bit integer skipped", "2F 61 00 00 2C 69 68 69 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 09 00 00 00 02",
            "[{type=QString:i value=int:1 } {type=QString:i value=int:2 } ]", "error Unknown tag h" },
        { "char skipped", "2F 61 00 00 2C 69 63 69 00 00 00 00 00 00 00 01 00 00 00 41 00 00 00 02",
            "[{type=QString:i value=int:1 } {type=QString:i value=int:2 } ]", "error Unknown tag c" },
        { "symbol skipped", "2F 61 00 00 2C 69 53 69 00 00 00 00 00 00 00 01 73 79 6D 00 00 00 00 02",
            "[{type=QString:i value=int:1 } {type=QString:i value=int:2 } ]", "error Unknown tag S" },
        { "array ends decoding", "2F 61 00 00 2C 69 5B 69 5D 00 00 00 00 00 00 01 00 00 00 02",
            "[{type=QString:i value=int:1 } ]", "error Unknown tag [" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The second integer proves the width of the step. For h the bytes after the 1 are an
        // eight-byte 9 and then the 2: stepping over only four would read 9 as the next argument.
        const auto result = read(hex(c.bytes));
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        EXPECT_EQ(describe(result.map.value("args")), c.args);
        // Only the first log line is compared, so a case may log more after it.
        EXPECT_EQ(log.lines().front(), c.log);
    }
}

TEST(OscMessageConverter, ExtractArgsKeepsWhatCanBeWritten)
{
    struct Case {
        const char* name;
        QVariant element;
        bool accepted;
        std::vector<std::string> log;
    };
    // T and N are complete without a value, while i is not, and the tag is case-sensitive: t gets
    // no such exception. An incomplete map is logged as a warning, an element that is not a map as
    // an error. The empty map logs both missing entries, the value first, and the order counts
    // because the lines are compared as a list.
    const Case cases[] = {
        { "typed value", arg("i", 1), true, {} },
        { "T without value", tagOnly("T"), true, {} },
        { "N without value", tagOnly("N"), true, {} },
        { "i without value", tagOnly("i"), false, { "warning tag object doesn't contain value 'key'" } },
        { "lower-case t without value", tagOnly("t"), false, { "warning tag object doesn't contain value 'key'" } },
        { "value without type", QVariantMap { { "value", 1 } }, false, { "warning tag object doesn't contain value 'type'" } },
        { "empty map", QVariantMap {}, false,
            { "warning tag object doesn't contain value 'key'", "warning tag object doesn't contain value 'type'" } },
        { "list", QVariantList { 1 }, false, { "error array not handled yet" } },
        { "plain number", 5, false, { "error Unknown osc tag object type 2" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The list holds a single element, so the result has size 1 when it is kept and 0 when it
        // is dropped.
        const auto accepted = OscMessageConverter::extractArgs({ c.element });
        EXPECT_EQ(accepted.size(), c.accepted ? 1 : 0);
        EXPECT_EQ(log.lines(), c.log);
    }
    // A skipped argument does not fail the message: it is written without it.
    LogCapture log;
    const auto written = write(message("/a", { tagOnly("i"), arg("i", 1) }));
    EXPECT_TRUE(written.error.isEmpty());
    // The dropped argument leaves neither data nor a tag: the tag string is ",i", not ",ii". A
    // leftover tag would make the reader expect 4 more bytes.
    EXPECT_EQ(toHex(written.bytes), "2F 61 00 00 2C 69 00 00 00 00 00 01");
}

TEST(OscMessageConverter, ToString)
{
    // An argument is shown as its type with the value in brackets; T has no value, so its brackets
    // are empty.
    EXPECT_EQ(OscMessageConverter::toString(message("/a/b", { arg("f", 1.5), arg("s", "x"), tagOnly("T") })),
        QStringLiteral("/a/b f(1.5) s(x) T()"));
    EXPECT_EQ(OscMessageConverter::toString(message("/x")), QStringLiteral("/x"));
    // As in writing, "packets" takes precedence over "address". A map with neither gives an empty
    // text, not an error.
    EXPECT_EQ(OscMessageConverter::toString({ { "packets", QVariantList {} }, { "address", "/a" } }),
        QStringLiteral("Bundle not supported"));
    EXPECT_EQ(OscMessageConverter::toString({ { "other", 1 } }), QString());
}

// The fuzz entry over every cut and every single-byte change of a message with all eight tags:
// each gives an error text and an empty map, or a message map and no error.
TEST(OscMessageConverter, EveryTruncationAndCorruption)
{
    // Corrupted tags make the reader log; capturing that keeps thousands of lines out of the test
    // output.
    LogCapture quiet;
    const auto sample = encode(allTagsMessage());
    // Stops short of the full size, since the whole message is valid. The sample's last four tags
    // carry no data, so it ends with the padding of its blob: even losing that one byte must be
    // reported.
    for (std::size_t size = 0; size < sample.size(); ++size) {
        const auto result = read(Bytes(sample.begin(), sample.begin() + std::ptrdiff_t(size)));
        EXPECT_FALSE(result.error.isEmpty()) << "cut at " << size;
        EXPECT_TRUE(result.map.isEmpty());
    }
    for (std::size_t at = 0; at < sample.size(); ++at) {
        for (int value = 0; value < 256; ++value) {
            auto changed = sample;
            changed[at] = std::uint8_t(value);
            const auto result = read(changed);
            // A changed byte may still give a valid message, such as another letter in the
            // address, so both outcomes are allowed, but not a mix of them. The checks are ASSERT,
            // so a broken reader stops at the first bad byte instead of reporting up to 256
            // failures per position.
            if (result.error.isEmpty())
                ASSERT_TRUE(result.map.contains(QStringLiteral("address"))) << "byte " << at << " = " << value;
            else
                ASSERT_TRUE(result.map.isEmpty()) << "byte " << at << " = " << value;
        }
    }
}

} // namespace
