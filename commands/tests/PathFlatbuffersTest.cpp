/*
 * Writes paths into a flatbuffer, reads them back from the finished bytes, and compares both the
 * stored numbers and the rebuilt path with what went in. The vector is put in a one-field table so
 * that it can be reached from the buffer's root.
 */
#include "commands/PathFlatbuffers.h"

#include <gtest/gtest.h>

#include <vector>

namespace tesmir {
namespace {

// The path's vector as the only field of a table, read back from the finished bytes.
const PathVector* writtenPath(flatbuffers::FlatBufferBuilder& builder, const netrep::obj::Path& path)
{
    // The vector must be complete before StartTable, as FlatBuffers does not let one object be
    // built inside another.
    const auto vector = flatbuffersWritePath(builder, path);
    EXPECT_NE(vector.o, 0u);
    const auto start = builder.StartTable();
    builder.AddOffset(4, vector);
    builder.Finish(flatbuffers::Offset<flatbuffers::Table>(builder.EndTable(start)));
    const auto* table = flatbuffers::GetRoot<flatbuffers::Table>(builder.GetBufferPointer());
    return table->GetPointer<const PathVector*>(4);
}

TEST(PathFlatbuffers, APathIsItsUidsRootSideFirst)
{
    struct Case {
        netrep::obj::Path path;
        std::vector<std::uint32_t> written;
    };
    const Case cases[] = {
        {netrep::obj::Path{2, 7}, {2, 7}},
        {netrep::obj::Path{}, {}},
    };
    for (const Case& test : cases) {
        // The vector read back points into this builder's buffer, so the builder has to live until
        // the case ends.
        flatbuffers::FlatBufferBuilder builder;
        const PathVector* vector = writtenPath(builder, test.path);
        ASSERT_NE(vector, nullptr) << "an empty path is still written";
        EXPECT_EQ(std::vector<std::uint32_t>(vector->begin(), vector->end()), test.written);

        const netrep::obj::Path read = flatbuffersReadPath(vector);
        EXPECT_EQ(read, test.path);
        EXPECT_NE(&read.uids(), &test.path.uids()) << "the read path owns its uids";
    }
    EXPECT_TRUE(flatbuffersReadPath(nullptr).empty());
}

} // namespace
} // namespace tesmir
