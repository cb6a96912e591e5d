/*
 * Writes area commands to FlatBuffers and reads them back, checking the two directions apart: the
 * written bytes are looked at slot by slot with the raw table accessors, then given to a reading
 * command. finished() and readInto() are the halves of that trip; root(), slot() and pathAt() look
 * at the bytes from outside. Slot numbers and the identifiers ACST and ACMR are fixed here, so a
 * changed field order fails even when writer and reader still agree.
 */
#include "commands/AreaListMergeArea.h"
#include "commands/AreaListSplitArea.h"
#include "commands/AreaListSplitAreaMergeableWithDrag.h"
#include "replication/command/UniqueCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tesmir::command::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using netrep::command::Command;

// The bytes are copied out because the builder frees its buffer on return.
Bytes finished(const Command& command)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<void>(command.flatbuffersWrite(builder, 0, 0)), command.flatbuffersIdentifier());
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// False when the root is refused, which shows as a null table, or when its fields are; the `&&`
// keeps a null table from being read.
bool readInto(Command& command, const Bytes& bytes)
{
    const auto* table = command.flatbuffersReadRoot(netrep::Buffer{bytes.data(), bytes.size()});
    return table && command.flatbuffersRead(table, 0);
}

// Does no checking of the bytes, so it is for buffers made by finished().
const flatbuffers::Table* root(const Bytes& bytes)
{
    return flatbuffers::GetRoot<flatbuffers::Table>(bytes.data());
}

// Field N of a table sits at vtable offset 4 + 2N.
constexpr flatbuffers::voffset_t slot(int field)
{
    // Field 0 gives 4 and field 4 gives 12; the first four bytes of a vtable hold its own size and
    // the table's.
    return static_cast<flatbuffers::voffset_t>(4 + 2 * field);
}

std::vector<std::uint32_t> pathAt(const Bytes& bytes)
{
    const auto* path = root(bytes)->GetPointer<const flatbuffers::Vector<std::uint32_t>*>(slot(0));
    return path ? std::vector<std::uint32_t>(path->begin(), path->end()) : std::vector<std::uint32_t>{};
}

TEST(AreaCommandBuffers, ASplitWritesEachFieldAtItsSlot)
{
    AreaListSplitAreaMergeableWithDrag split(netrep::obj::Path{1, 4, 2}, 3, true, 0.25);
    split.setDragUid(77);
    const Bytes bytes = finished(split);
    ASSERT_TRUE(flatbuffers::BufferHasIdentifier(bytes.data(), "ACST"));
    EXPECT_EQ(pathAt(bytes), (std::vector<std::uint32_t>{1, 4, 2}));
    // The sample values differ from the 0 given as GetField's fallback, so a missing field fails
    // the check.
    EXPECT_EQ(root(bytes)->GetField<std::uint32_t>(slot(1), 0), 3u);
    EXPECT_EQ(root(bytes)->GetField<std::uint8_t>(slot(2), 0), 1u);
    EXPECT_EQ(root(bytes)->GetField<double>(slot(3), 0), 0.25);
    EXPECT_EQ(root(bytes)->GetField<std::uint32_t>(slot(4), 0), 77u);

    AreaListSplitAreaMergeableWithDrag read;
    ASSERT_TRUE(readInto(read, bytes));
    EXPECT_EQ(read.path(), split.path());
    EXPECT_EQ(read.areaUid(), 3u);
    EXPECT_TRUE(read.horizontal());
    EXPECT_EQ(read.position(), 0.25);
    EXPECT_EQ(read.dragUid(), 77u);

    // The plain split has no drag: it writes none and keeps none.
    AreaListSplitArea plain;
    ASSERT_TRUE(readInto(plain, bytes));
    EXPECT_EQ(plain.dragUid(), 0u);
    // The offset is 0 for a field that was left out, which GetField with a fallback of 0 could not
    // tell from a written 0.
    EXPECT_FALSE(root(finished(plain))->GetOptionalFieldOffset(slot(4)));
}

TEST(AreaCommandBuffers, AMergeWritesEachFieldAtItsSlot)
{
    const AreaListMergeArea merge(netrep::obj::Path{5}, 8, 9);
    const Bytes bytes = finished(merge);
    ASSERT_TRUE(flatbuffers::BufferHasIdentifier(bytes.data(), "ACMR"));
    EXPECT_EQ(pathAt(bytes), std::vector<std::uint32_t>{5});
    EXPECT_EQ(root(bytes)->GetField<std::uint32_t>(slot(1), 0), 8u);
    EXPECT_EQ(root(bytes)->GetField<std::uint32_t>(slot(2), 0), 9u);

    AreaListMergeArea read;
    ASSERT_TRUE(readInto(read, bytes));
    EXPECT_EQ(read.path(), merge.path());
    EXPECT_EQ(read.areaUidFrom(), 8u);
    EXPECT_EQ(read.areaUidTo(), 9u);
}

TEST(AreaCommandBuffers, AbsentFieldsReadAsTheirDefaults)
{
    flatbuffers::FlatBufferBuilder split;
    split.Finish(fbs::AreaListSplitAreaBuilder(split).Finish(), "ACST");
    // The reader starts with other values, so the test sees absent fields overwrite them and not
    // just stay at their defaults.
    AreaListSplitAreaMergeableWithDrag readSplit(netrep::obj::Path{1}, 4, true, 0.5);
    readSplit.setDragUid(3);
    ASSERT_TRUE(readInto(readSplit, Bytes(split.GetBufferPointer(), split.GetBufferPointer() + split.GetSize())));
    EXPECT_TRUE(readSplit.path().empty());
    EXPECT_EQ(readSplit.areaUid(), 0u);
    EXPECT_FALSE(readSplit.horizontal());
    EXPECT_EQ(readSplit.position(), 0.0);
    EXPECT_EQ(readSplit.dragUid(), 0u);

    flatbuffers::FlatBufferBuilder merge;
    merge.Finish(fbs::AreaListMergeAreaBuilder(merge).Finish(), "ACMR");
    AreaListMergeArea readMerge(netrep::obj::Path{1}, 4, 5);
    ASSERT_TRUE(readInto(readMerge, Bytes(merge.GetBufferPointer(), merge.GetBufferPointer() + merge.GetSize())));
    EXPECT_TRUE(readMerge.path().empty());
    EXPECT_EQ(readMerge.areaUidFrom(), 0u);
    EXPECT_EQ(readMerge.areaUidTo(), 0u);
}

TEST(AreaCommandBuffers, ABufferOfAnotherIdentifierOrACutOffThePageIsRefused)
{
    const Bytes split = finished(AreaListSplitArea(netrep::obj::Path{1}, 2, false, 0.5));
    const Bytes merge = finished(AreaListMergeArea(netrep::obj::Path{1}, 2, 3));
    AreaListSplitArea splitReader;
    AreaListMergeArea mergeReader;
    EXPECT_FALSE(readInto(splitReader, merge));
    EXPECT_FALSE(readInto(mergeReader, split));
    Bytes renamed = split;
    // Bytes 0 to 3 hold the root offset and 4 to 7 the identifier, so ACST becomes XCST with the
    // rest intact.
    renamed[4] = 'X';
    EXPECT_FALSE(readInto(splitReader, renamed));

    // Below 0, above 1, not a number, and finite but huge: none lies in 0 to 1.
    for (const double position : {-0.5, 1.5, std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        AreaListSplitArea reader(netrep::obj::Path{}, 6, true, 0.75);
        EXPECT_FALSE(readInto(reader, finished(AreaListSplitArea(netrep::obj::Path{1}, 2, false, position)))) << position;
        // The buffer carries uid 2; a reader that stored fields before checking the position would
        // show it here.
        EXPECT_EQ(reader.areaUid(), 6u) << "a refused buffer changes nothing";
    }
}

// Every truncation and every single-byte change of a valid buffer is refused or read, never
// read outside its bytes (AddressSanitizer watches).
TEST(AreaCommandBuffers, EveryTruncationAndSingleByteChangeIsSafe)
{
    // `blank` makes the reader and `sample` the command to write; both hand over a new object that
    // the caller must delete.
    struct Kind {
        const char* name;
        std::function<Command*()> blank;
        std::function<Command*()> sample;
    };
    const Kind kinds[] = {
        {"split", [] { return new AreaListSplitArea; }, [] { return new AreaListSplitArea(netrep::obj::Path{1, 2}, 3, true, 0.5); }},
        {"split with drag", [] { return new AreaListSplitAreaMergeableWithDrag; },
            [] {
                auto* split = new AreaListSplitAreaMergeableWithDrag(netrep::obj::Path{4}, 1, false, 0.125);
                split->setDragUid(0xABCDEF);
                return split;
            }},
        {"merge", [] { return new AreaListMergeArea; }, [] { return new AreaListMergeArea(netrep::obj::Path{1, 2}, 3, 4); }},
    };
    for (const Kind& kind : kinds) {
        const Bytes good = finished(*std::unique_ptr<Command>(kind.sample()));
        // A new reader for each buffer, so no field is left from an earlier one.
        const auto tryRead = [&](const Bytes& bytes) {
            const std::unique_ptr<Command> reader(kind.blank());
            return readInto(*reader, bytes);
        };
        // Without this, the refusals below would also pass for a reader that refuses everything.
        ASSERT_TRUE(tryRead(good)) << kind.name;
        for (std::size_t size = 0; size < good.size(); ++size)
            EXPECT_FALSE(tryRead(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)))) << kind.name << size;
        for (std::size_t at = 0; at < good.size(); ++at) {
            // Cleared, all bits set, and top bit flipped: 0x03 becomes 0x00, 0xFF and 0x83. A byte
            // that is already 0x00 or 0xFF stays as it was in one of the three.
            for (const std::uint8_t replacement : {std::uint8_t{0x00}, std::uint8_t{0xFF}, static_cast<std::uint8_t>(good[at] ^ 0x80)}) {
                Bytes changed = good;
                changed[at] = replacement;
                // The answer is not checked, since a changed byte may still make a valid buffer,
                // such as one with another uid.
                tryRead(changed);
            }
        }
    }
}

} // namespace
} // namespace tesmir::command::test
