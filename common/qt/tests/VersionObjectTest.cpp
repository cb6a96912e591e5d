/*
 * Checks the version object that a class gets from VersionSingleton: one shared object holding the
 * numbers given as template arguments, which scripts can read but not change.
 */
#include "common/qt/VersionObject.h"
#include "common/testing/ScriptAccess.h"

#include <gtest/gtest.h>

namespace {

class SampleVersion : public common::qt::VersionSingleton<SampleVersion, common::LibraryVersion<2, 0, 3, 0xbd8053>> { };

TEST(VersionObject, OneObjectPerLibraryWithTheFullText)
{
    auto* version = SampleVersion::version();
    EXPECT_EQ(version, SampleVersion::version());
    EXPECT_EQ(version->major(), 2u);
    EXPECT_EQ(version->minor(), 0u);
    EXPECT_EQ(version->patch(), 3u);
    EXPECT_EQ(version->tag(), 0xbd8053u);
    // The tag is padded to eight hex digits, so 0xbd8053 gains two zeros.
    EXPECT_EQ(version->readable(), QStringLiteral("2.0.3.0x00bd8053"));
    // Both arguments may be null, and the same shared object comes back.
    EXPECT_EQ(SampleVersion::setVersion(nullptr, nullptr), version);
}

TEST(VersionObject, ScriptsCanNeitherWriteNorSetAnyNumber)
{
    EXPECT_EQ(common::testing::scriptWritable(SampleVersion::version(), { "major", "minor", "patch", "tag", "readable" }),
        std::vector<std::string> {});
    EXPECT_EQ(SampleVersion::version()->major(), 2u) << "no engine owns the object";
}

} // namespace
