#include "common/LibraryVersion.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(LibraryVersion, NumbersTextAndSha)
{
    using Version = common::LibraryVersion<2, 16, 1, 0x0DFC29DA>;
    static_assert(Version::versionMajor() == 2 && Version::versionMinor() == 16 && Version::versionPatch() == 1);
    EXPECT_EQ(Version::versionTag(), 234629594u);
    EXPECT_EQ(Version::version(), "2.16.1");
    EXPECT_GT(std::strlen(common::gitSha()), 0u);
    EXPECT_EQ(Version::sha(), common::gitSha());
}
