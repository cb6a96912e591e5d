/*
 * Checks the version readers and writers on fixed texts. The full reader runs over a parameter
 * table in which each row holds either the expected numbers or nothing, for a text that must be
 * refused; the short reader and the writers have tests of their own. Outputs start from marker
 * values, so a write on refusal or a missing write on success shows up.
 */
#include "net/stringify/VersionRegex.h"

#include <gtest/gtest.h>

#include <optional>

using stringify::VersionRegex;

namespace {

struct FullVersion {
    unsigned major, minor, patch;
    std::uint32_t tag;
};

// An empty `expected` means that the text must be refused.
struct FullCase {
    const char* text;
    std::optional<FullVersion> expected;
};

// Makes GoogleTest show the quoted text of a failing row, so that leading and trailing blanks can
// be seen.
void PrintTo(const FullCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class FullVersionReading : public testing::TestWithParam<FullCase> { };

TEST_P(FullVersionReading, ReadsOrLeavesOutputsAlone)
{
    const auto& param = GetParam();
    // No row expects 9 or 99, so these values survive only if the reader leaves them alone.
    std::uint8_t major = 9, minor = 9, patch = 9;
    std::uint32_t tag = 99;
    const bool read = VersionRegex::getFullVersion(QString::fromLatin1(param.text), major, minor, patch, tag);
    ASSERT_EQ(read, param.expected.has_value());
    if (!param.expected) {
        EXPECT_EQ(major, 9);
        EXPECT_EQ(minor, 9);
        EXPECT_EQ(patch, 9);
        EXPECT_EQ(tag, 99u);
        // `expected` holds no value here and must not be dereferenced below.
        return;
    }
    EXPECT_EQ(major, param.expected->major);
    EXPECT_EQ(minor, param.expected->minor);
    EXPECT_EQ(patch, param.expected->patch);
    EXPECT_EQ(tag, param.expected->tag);
}

INSTANTIATE_TEST_SUITE_P(Texts, FullVersionReading,
    testing::Values(FullCase { "1.2.3", FullVersion { 1, 2, 3, 0 } },
        FullCase { "1.2.3.1F", FullVersion { 1, 2, 3, 0x1f } },
        FullCase { "1.2.3.0x00b55ca4", FullVersion { 1, 2, 3, 0xb55ca4 } },
        FullCase { "007.010.255", FullVersion { 7, 10, 255, 0 } },
        FullCase { "1.2.3.0xffffffff", FullVersion { 1, 2, 3, 0xffffffffu } },
        FullCase { "1.2.3.", std::nullopt }, FullCase { "1.2.3.0x", std::nullopt },
        FullCase { "1.2.3.0X1f", std::nullopt }, FullCase { "1.2.3.0x123456789", std::nullopt },
        FullCase { "256.0.0", std::nullopt }, FullCase { "1.2", std::nullopt },
        FullCase { " 1.2.3", std::nullopt }, FullCase { "1.2.3 ", std::nullopt },
        FullCase { "1000.0.0", std::nullopt }),
    [](const auto& test) {
        // The text itself, with its dots and blanks spelt out.
        std::string name = "Text";
        // Test names may not contain dots or blanks: "1.2.3 " becomes "Text1Dot2Dot3Blank", which
        // also keeps it apart from "1.2.3".
        for (const char* c = test.param.text; *c; ++c)
            name += *c == '.' ? std::string("Dot") : *c == ' ' ? std::string("Blank") : std::string(1, *c);
        return name;
    });

TEST(VersionRegex, ShortReaderNeedsTheDotAfterPatch)
{
    struct Case {
        const char* text;
        bool read;
    };
    // What follows the third dot does not matter, so "1.2.3.x" is read.
    for (const auto& c : { Case { "1.2.3", false }, Case { "1.2.3.x", true }, Case { "1.2.3.", true },
             Case { "1.2.0.0x00b55ca4", true }, Case { "1000.0.0.", false }, Case { "256.1.1.", false } }) {
        std::uint8_t major = 9, minor = 9, patch = 9;
        EXPECT_EQ(VersionRegex::getVersion(QString::fromLatin1(c.text), major, minor, patch), c.read) << c.text;
        // Patch is not compared, as the accepted rows differ in it.
        if (c.read) {
            EXPECT_EQ(major, 1) << c.text;
            EXPECT_EQ(minor, 2) << c.text;
        } else {
            EXPECT_EQ(major, 9) << c.text;
        }
    }
}

TEST(VersionRegex, WritesAndReadsBack)
{
    EXPECT_EQ(VersionRegex::fullVersionToString(1, 2, 0, 0xb55ca4), QStringLiteral("1.2.0.0x00b55ca4"));
    EXPECT_EQ(VersionRegex::fullVersionToString(1, 2, 0, 0), QStringLiteral("1.2.0.0x00000000"));
    EXPECT_EQ(VersionRegex::versionToString(0, 0, 0), QStringLiteral("0.0.0"));
    EXPECT_EQ(VersionRegex::versionToString(255, 10, 7), QStringLiteral("255.10.7"));

    std::uint8_t major = 0, minor = 0, patch = 0;
    std::uint32_t tag = 1;
    ASSERT_TRUE(VersionRegex::getFullVersion(VersionRegex::fullVersionToString(200, 3, 99, 0xdeadbeef), major, minor,
        patch, tag));
    EXPECT_EQ(tag, 0xdeadbeefu);
    // `tag` still holds 0xdeadbeef here, so the 0 expected below proves that a short text resets
    // it.
    ASSERT_TRUE(VersionRegex::getFullVersion(VersionRegex::versionToString(200, 3, 99), major, minor, patch, tag));
    EXPECT_EQ(major, 200);
    EXPECT_EQ(patch, 99);
    EXPECT_EQ(tag, 0u);
    // A full text has the dot that the short reader needs after the patch; a short text lacks it.
    EXPECT_TRUE(VersionRegex::getVersion(VersionRegex::fullVersionToString(4, 5, 6, 1), major, minor, patch));
    EXPECT_FALSE(VersionRegex::getVersion(VersionRegex::versionToString(4, 5, 6), major, minor, patch));
}

} // namespace
