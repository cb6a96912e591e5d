#include "model/testing/ActionObjects.h"
#include "model/testing/BufferCorruption.h"

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;

using ActionObjectBytes = test::QuietLoggers;

// Every truncation and every single-byte change of a valid buffer is refused, leaving the fresh
// object as it was, or reads into a state that writes a valid buffer again.
TEST_F(ActionObjectBytes, EveryTruncationAndSingleByteChangeIsRefusedOrReadSafely)
{
    for (const auto& [selector, sample] : testing::actionObjectSamples()) {
        SCOPED_TRACE(sample->metaObject()->className());
        const auto make = [selector = selector] { return testing::makeActionObject(selector); };
        const Bytes good = finishedBuffer(*sample);
        const auto copy = make();
        ASSERT_TRUE(test::readBytes(*copy, good));
        EXPECT_EQ(finishedBuffer(*copy), good) << "the sample reads back whole";
        test::expectEveryCorruptionRefusedOrReadSafely(make, good);
    }
}

TEST_F(ActionObjectBytes, ForeignIdentifiersAndMisalignedBuffersAreRefused)
{
    for (std::uint8_t selector = 0; selector < testing::ACTION_OBJECT_CLASSES; ++selector) {
        const auto object = testing::makeActionObject(selector);
        SCOPED_TRACE(object->metaObject()->className());
        Bytes bytes = finishedBuffer(*object);
        EXPECT_EQ(object->flatbuffersReadRoot({}), nullptr);
        Bytes shifted(bytes.size() + 1);
        std::copy(bytes.begin(), bytes.end(), shifted.begin() + 1);
        EXPECT_EQ(object->flatbuffersReadRoot({shifted.data() + 1, bytes.size()}), nullptr);
        bytes[5] ^= 0x20;
        EXPECT_EQ(object->flatbuffersReadRoot(test::viewOf(bytes)), nullptr);
        EXPECT_FALSE(object->flatbuffersRead(nullptr, 0));
    }
}

} // namespace
} // namespace tesmir
