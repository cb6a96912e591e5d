/*
 * Checks what the build makes from two FlatBuffers schemas: resource classes that carry a schema's
 * path and text, and generated code that can write, verify and read a marker holding a point from
 * the other schema.
 */
#include "common/test/fbs/MarkerRc.h"
#include "common/test/fbs/Marker_generated.h"
#include "common/test/fbs/PointRc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads a schema from the source directory given by the build. A file that cannot be opened yields
// an empty text, so the comparison with a non-empty embedded text fails.
std::string sourceText(const char* name)
{
    std::ifstream in(std::string(TESMIR_TEST_SCHEMA_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SchemaEmbedding, ResourceClassesCarryPathAndUnchangedText)
{
    EXPECT_STREQ(common::test::fbs::PointRc::path(), "common/test/fbs/Point.fbs");
    EXPECT_STREQ(common::test::fbs::MarkerRc::path(), "common/test/fbs/Marker.fbs");
    EXPECT_EQ(common::test::fbs::PointRc::data(), sourceText("Point.fbs"));
    EXPECT_EQ(common::test::fbs::MarkerRc::data(), sourceText("Marker.fbs"));
}

TEST(SchemaEmbedding, GeneratedCodeBuildsAndVerifiesAcrossIncludes)
{
    flatbuffers::FlatBufferBuilder builder;
    const common::test::fbs::Point point(1.5f, -2.0f);
    builder.Finish(common::test::fbs::CreateMarkerDirect(builder, "m", &point), "CTMK");
    flatbuffers::Verifier verifier(builder.GetBufferPointer(), builder.GetSize());
    // An ASSERT because the generated accessors below read the buffer without checks of their own.
    ASSERT_TRUE(common::test::fbs::VerifyMarkerBuffer(verifier));
    const auto* marker = common::test::fbs::GetMarker(builder.GetBufferPointer());
    EXPECT_EQ(marker->position()->y(), -2.0f);
    EXPECT_STREQ(common::test::fbs::Marker::GetFullyQualifiedName(), "common.test.fbs.Marker");
}

} // namespace
