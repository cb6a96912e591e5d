/*
 * Checks a version type built from template numbers and a macro that gives a namespace the same
 * answers as free functions. Both take their tag from common::buildTag() unless a fourth template
 * argument fixes it, and sha() is that tag as text.
 */
#include "common/LibraryVersion.h"
#include "common/LibraryVersionFunctions.h"

#include <gtest/gtest.h>

TEST(LibraryVersion, NumbersAndTexts)
{
    using Version = common::LibraryVersion<1, 4, 4>;
    static_assert(Version::versionMajor() == 1 && Version::versionMinor() == 4 && Version::versionPatch() == 4);
    EXPECT_EQ(Version::version(), "1.4.4");
    EXPECT_EQ(Version::versionTag(), common::buildTag());
    EXPECT_EQ(Version::sha(), common::tagText(common::buildTag()));
}

TEST(LibraryVersion, FixedTagStandsForTheBuildTag)
{
    using Version = common::LibraryVersion<2, 0, 3, 0xbd8053>;
    EXPECT_EQ(Version::versionTag(), 0xbd8053u);
    EXPECT_EQ(Version::sha(), "0xbd8053");
    // A fixed tag of 0 counts as given and is reported as 0. The extra parentheses keep the commas
    // between the template arguments from splitting the macro's argument.
    EXPECT_EQ((common::LibraryVersion<0, 0, 0, 0>::versionTag()), 0u);
}

TEST(LibraryVersion, TagTextIsHexadecimalWithoutLeadingZeros)
{
    EXPECT_EQ(common::tagText(0), "0x0");
    EXPECT_EQ(common::tagText(0x0DFC29DA), "0xdfc29da");
    EXPECT_EQ(common::tagText(0xFFFFFFFF), "0xffffffff");
}

namespace some_library {
COMMON_LIBRARY_VERSION_FUNCTIONS(1, 0, 2)
} // namespace some_library

TEST(LibraryVersion, FreeFunctionsOfALibraryNamespace)
{
    static_assert(some_library::versionMajor() == 1 && some_library::versionPatch() == 2);
    EXPECT_EQ(some_library::versionMinor(), 0u);
    EXPECT_EQ(some_library::version(), "1.0.2");
    EXPECT_EQ(some_library::versionTag(), common::buildTag());
    EXPECT_EQ(some_library::sha(), common::tagText(common::buildTag()));
}
