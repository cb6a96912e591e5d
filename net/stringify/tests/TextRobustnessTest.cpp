// The address readers against the regular expressions that first defined their texts (run here
// by PCRE, on short texts only), over every truncation and single-byte change of valid samples;
// and every reader over texts of a megabyte.
#include "net/stringify/Ipv4.h"
#include "net/stringify/Ipv6.h"
#include "net/stringify/Mac.h"
#include "net/stringify/VersionRegex.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace ipv4 = stringify::net::ipv4;
namespace ipv6 = stringify::net::ipv6;
namespace mac = stringify::net::mac;

// Allows leading zeros up to three digits, so "010" matches. The dotted end inside IPV6_TEXT has
// its own octet form, which refuses them.
const QString OCTET = QStringLiteral("(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)");
// One arg call fills all four places, since it replaces every "%1". OCTET must be defined above,
// as these constants are initialised in order.
const QString IPV4_TEXT = QStringLiteral("%1\\.%1\\.%1\\.%1").arg(OCTET);
// Six pairs of hex digits in either case, with colons as the sole separator.
const QString MAC_TEXT = QStringLiteral("([0-9a-fA-F][0-9a-fA-F])(?::)([0-9a-fA-F][0-9a-fA-F])(?::)([0-9a-fA-F][0-9a-fA-F])(?::)"
                                        "([0-9a-fA-F][0-9a-fA-F])(?::)([0-9a-fA-F][0-9a-fA-F])(?::)([0-9a-fA-F][0-9a-fA-F])");
// The zone's "." of the first definition is ECMAScript's: any character but a line break.
const QString IPV6_TEXT = QStringLiteral(
    "((([0-9A-Fa-f]{1,4}:){7}([0-9A-Fa-f]{1,4}|:))|(([0-9A-Fa-f]{1,4}:){6}(:[0-9A-Fa-f]{1,4}|((25[0-5]|2[0-4][0-9]|1["
    "0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3})|:))|(([0-9A-Fa-f]{1,4}:){5}(((:["
    "0-9A-Fa-f]{1,4}){1,2})|:((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-"
    "9]?[0-9])){3})|:))|(([0-9A-Fa-f]{1,4}:){4}(((:[0-9A-Fa-f]{1,4}){1,3})|((:[0-9A-Fa-f]{1,4})?:((25[0-5]|2[0-4]["
    "0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}))|:))|(([0-9A-Fa-f]{1,4}:){"
    "3}(((:[0-9A-Fa-f]{1,4}){1,4})|((:[0-9A-Fa-f]{1,4}){0,2}:((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25["
    "0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}))|:))|(([0-9A-Fa-f]{1,4}:){2}(((:[0-9A-Fa-f]{1,4}){1,5})|((:[0-"
    "9A-Fa-f]{1,4}){0,3}:((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?["
    "0-9])){3}))|:))|(([0-9A-Fa-f]{1,4}:){1}(((:[0-9A-Fa-f]{1,4}){1,6})|((:[0-9A-Fa-f]{1,4}){0,4}:((25[0-5]|2[0-4]["
    "0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}))|:))|(:(((:[0-9A-Fa-f]{1,4"
    "}){1,7})|((:[0-9A-Fa-f]{1,4}){0,5}:((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-"
    "9][0-9]|[1-9]?[0-9])){3}))|:)))(%[^\\n\\r]+)?");

// One address reader under test: the pattern that defines its texts, written without anchors, the
// function to hold against it, and valid samples from which the variants are made. The name
// becomes the test's suffix.
struct Reader {
    const char* name;
    QString definition;
    std::function<bool(const std::string&)> accepts;
    std::vector<std::string> samples;
};

// Found by GoogleTest through the argument's namespace; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

// Each byte of a sample is replaced by each of these in turn.
const std::string REPLACEMENTS = std::string("0159aAfFgG:.%/ -\n\r\x7f\x80\xff") + '\0';

// Every truncation of a sample (the empty text included, the whole sample not), then every
// change of one of its bytes to one of REPLACEMENTS.
std::vector<std::string> variantsOf(const std::string& sample)
{
    std::vector<std::string> variants;
    // Stops short of the full size, so "::" gives the two truncations "" and ":".
    for (std::size_t length = 0; length < sample.size(); ++length)
        variants.push_back(sample.substr(0, length));
    for (std::size_t i = 0; i < sample.size(); ++i) {
        // With 22 replacements, "::" gives 2 * 22 = 44 changed texts. A replacement may equal the
        // byte it replaces, so the sample itself can turn up among the variants.
        for (const char replacement : REPLACEMENTS) {
            auto changed = sample;
            changed[i] = replacement;
            variants.push_back(changed);
        }
    }
    return variants;
}

bool defined(const QRegularExpression& definition, const std::string& text)
{
    // Latin-1 maps each byte to one character, so 0x80 and 0xff stay single characters instead of
    // being decoded as broken UTF-8. The explicit size keeps a text with a zero byte whole.
    return definition.match(QString::fromLatin1(text.data(), int(text.size()))).hasMatch();
}

class AddressReaders : public testing::TestWithParam<Reader> { };

TEST_P(AddressReaders, AcceptExactlyTheDefinedTextsAroundEachSample)
{
    const auto& reader = GetParam();
    // Anchoring makes the pattern cover the whole text; otherwise a valid part inside a broken
    // variant would count as a match.
    const QRegularExpression definition(QRegularExpression::anchoredPattern(reader.definition));
    // An invalid pattern matches nothing, which would make the comparison below meaningless.
    ASSERT_TRUE(definition.isValid());
    int checked = 0;
    for (const auto& sample : reader.samples) {
        // A sample must be valid itself, or its variants would not probe the border between
        // accepted and refused texts.
        ASSERT_TRUE(reader.accepts(sample)) << sample;
        for (const auto& text : variantsOf(sample)) {
            // Checks both directions: a text accepted against the definition fails just like one
            // refused against it.
            ASSERT_EQ(reader.accepts(text), defined(definition, text)) << "sample " << sample << ", text " << text;
            ++checked;
        }
    }
    // Guards against a pass in which no variant was compared, as with an empty sample list.
    EXPECT_GT(checked, 0);
}

// The samples cover the different shapes of a text: for IPv6 a full address, a zone, dotted ends,
// and "::" at the start, in the middle, at the end and alone. The last argument names each test
// after its reader, so names must be unique and fit for a test name.
INSTANTIATE_TEST_SUITE_P(, AddressReaders,
    testing::Values(Reader { "ipv4", IPV4_TEXT, [](const std::string& text) { return ipv4::isValid(text); },
                        { "192.168.010.255", "0.0.0.0", "1.22.255.199" } },
        Reader { "mac", MAC_TEXT, [](const std::string& text) { return mac::isValid(text); }, { "00:1A:2b:3C:4d:5E" } },
        Reader { "ipv6", IPV6_TEXT, [](const std::string& text) { return ipv6::isValid(text); },
            { "2001:0db8:85a3:0000:0000:8a2e:0370:7334", "fe80::1%eth0", "::ffff:192.168.1.1", "1:2:3:4:5:6:7::",
                "::1:2:3:4:5:6:7", "1:2:3:4:5:6:255.0.10.1", "12::34:56:1.2.3.4", "::" } }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TextReaders, AnswerForAMegabyteOfText)
{
    const std::string megabyte(1 << 20, 'a');
    std::array<std::uint8_t, 16> bytes {};
    std::uint32_t address = 0;

    // A zone may have any length and is dropped on reading, so the bytes still give "fe80::1"
    // below.
    EXPECT_TRUE(ipv6::isValid("::%" + megabyte)) << "any zone is a zone";
    EXPECT_TRUE(ipv6::get("fe80::1%" + megabyte, bytes.data()));
    EXPECT_EQ(ipv6::toString(bytes.data()), "fe80::1");
    // Each text repeats something that an address may contain, or puts a long tail behind a valid
    // address, so a reader has to refuse it without failing on its length.
    for (const auto& text : { megabyte, std::string(1 << 20, ':'), "::" + std::string(1 << 20, '1'),
             std::string(1 << 20, '.'), "1.2.3.4" + megabyte }) {
        EXPECT_FALSE(ipv6::isValid(text));
        EXPECT_FALSE(ipv6::get(text, bytes.data()));
        EXPECT_FALSE(ipv4::get(text, address));
        EXPECT_FALSE(mac::get(text, bytes.data()));
    }

    std::uint8_t major = 0, minor = 0, patch = 0;
    std::uint32_t tag = 0;
    const QString tail = QString(1 << 20, QLatin1Char('7'));
    // The short reader ignores whatever follows the third dot. The full one takes at most eight
    // hex digits there and refuses the same text; without a dot, both would stop after three
    // digits.
    EXPECT_TRUE(stringify::VersionRegex::getVersion(QStringLiteral("1.2.3.") + tail, major, minor, patch));
    EXPECT_FALSE(stringify::VersionRegex::getFullVersion(QStringLiteral("1.2.3.") + tail, major, minor, patch, tag));
    EXPECT_FALSE(stringify::VersionRegex::getVersion(tail, major, minor, patch));
}

TEST(TextReaders, VersionReadersReadBackWhatTheyAcceptAroundASample)
{
    for (const auto& variant : variantsOf("1.2.3.0x00b55ca4")) {
        const QString text = QString::fromLatin1(variant.data(), int(variant.size()));
        std::uint8_t major = 0, minor = 0, patch = 0;
        std::uint32_t tag = 0;
        // Many variants are no version at all; this test looks at the accepted ones alone.
        if (!stringify::VersionRegex::getFullVersion(text, major, minor, patch, tag))
            continue;
        std::uint8_t again[3] = {};
        // Starts at 1 so that a tag of 0 must really be written by the reader.
        std::uint32_t againTag = 1;
        ASSERT_TRUE(stringify::VersionRegex::getFullVersion(
            stringify::VersionRegex::fullVersionToString(major, minor, patch, tag), again[0], again[1], again[2], againTag))
            << variant;
        EXPECT_EQ(std::vector<unsigned>({ again[0], again[1], again[2], againTag }),
            std::vector<unsigned>({ major, minor, patch, tag }))
            << variant;
    }
}

} // namespace
