/*
 * Builds finished record buffers for the tests, reads them back and damages them on purpose. Both
 * constructors end in an aligned copy, so the FlatBuffers builder may go away and a test may
 * overwrite bytes.
 */
#include "psn/tests/Records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace psn::test {

Finished::Finished(const netrep::serialization::IFlatbuffersSerializable& object, netrep::Flags attributes,
    bool forceDefaults)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.ForceDefaults(forceDefaults);
    const auto table = object.flatbuffersWrite(builder, attributes, 0);
    builder.Finish(flatbuffers::Offset<void>(table), object.flatbuffersIdentifier());
    *this = Finished(builder);
}

// Rounds up to whole 8-byte words and adds a spare one: 12 bytes take (12 + 7) / 8 + 1 = 3 words.
Finished::Finished(const flatbuffers::FlatBufferBuilder& builder)
    : _words((builder.GetSize() + 7) / 8 + 1)
    , _size(builder.GetSize())
{
    std::memcpy(_words.data(), builder.GetBufferPointer(), _size);
}

bool readInto(netrep::serialization::IFlatbuffersSerializable& reader, const netrep::Buffer& buffer)
{
    const auto* table = reader.flatbuffersReadRoot(buffer);
    return table && reader.flatbuffersRead(table, netrep::ALL_ATTRIBUTES);
}

void expectTruncationsRefusedAndCorruptionsSafe(
    netrep::serialization::IFlatbuffersSerializable& reader, const Finished& valid)
{
    ASSERT_NE(reader.flatbuffersReadRoot(valid.view()), nullptr);
    for (std::size_t size = 0; size < valid.size(); ++size) {
        // Only padding (zeros nothing refers to) may be cut from a buffer that still verifies.
        if (reader.flatbuffersReadRoot({ valid.bytes(), size })) {
            EXPECT_TRUE(std::all_of(valid.bytes() + size, valid.bytes() + valid.size(), [](auto b) { return b == 0; }))
                << "cut to " << size;
        }
    }
    for (std::size_t at = 0; at < valid.size(); ++at) {
        // A byte of 0x01 is tried as 0x00, 0xFF, 0x00 and 0x81.
        for (const std::uint8_t value : { std::uint8_t(0x00), std::uint8_t(0xFF), std::uint8_t(valid.bytes()[at] ^ 0x01),
                 std::uint8_t(valid.bytes()[at] ^ 0x80) }) {
            Finished corrupted = valid;
            corrupted.bytes()[at] = value;
            // The result is ignored: a changed byte may well leave a valid buffer, so only the
            // reading itself is tested.
            readInto(reader, corrupted.view());
        }
    }
}

} // namespace psn::test
