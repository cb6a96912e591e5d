/*
 * Damages valid flatbuffers of sample action objects and checks that reading them never leaves an
 * object half changed. One test walks the samples, cuts and alters their bytes, and judges each
 * read by serialising the object again and comparing buffers. The other hands the root reader
 * input it must refuse before looking at any field. The fixture mutes the loggers for both, since
 * refused reads are the normal case here.
 */
#include "model/Logger.h"
#include "model/testing/ActionObjects.h"
#include "model/tests/TestSupport.h"

#include "replication/Logger.h"

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;

// Logger levels outlive a test, so TearDown sets them again; it sets info, not whatever level was
// in force before SetUp.
class ActionObjectBytes : public ::testing::Test {
protected:
    void SetUp() override { setLevel(spdlog::level::off); }
    void TearDown() override { setLevel(spdlog::level::info); }

    static void setLevel(spdlog::level::level_enum level)
    {
        // The two Logger classes keep separate sets of loggers, so both loops are needed to
        // silence the replication code and the model code.
        for (const auto& logger : netrep::Logger::loggers())
            logger->set_level(level);
        for (const auto& logger : Logger::loggers())
            logger->set_level(level);
    }
};

// Every truncation and every single-byte change of a valid buffer is refused, leaving the fresh
// object as it was, or reads into a state that writes a valid buffer again.
TEST_F(ActionObjectBytes, EveryTruncationAndSingleByteChangeIsRefusedOrReadSafely)
{
    for (const auto& [selector, sample] : testing::actionObjectSamples()) {
        SCOPED_TRACE(sample->metaObject()->className());
        const Bytes good = finishedBuffer(*sample);
        const Bytes untouched = finishedBuffer(*testing::makeActionObject(selector));
        // The init capture copies the selector because a C++17 lambda cannot capture a structured
        // binding by name. The result tells whether the bytes were accepted.
        const auto tryRead = [&, selector = selector](const Bytes& bytes) {
            // A new object for each attempt, so a read that was accepted earlier cannot colour the
            // next comparison with the untouched buffer.
            const auto fresh = testing::makeActionObject(selector);
            if (!testing::readActionObject(*fresh, test::viewOf(bytes))) {
                EXPECT_EQ(finishedBuffer(*fresh), untouched) << "a refused buffer changes nothing";
                return false;
            }
            // Accepted bytes may differ from the sample, so the check is that what the object now
            // writes can be read by another new object.
            EXPECT_TRUE(test::readBytes(*testing::makeActionObject(selector), finishedBuffer(*fresh)));
            return true;
        };
        // Without this, a reader that refused everything would pass the loops below.
        ASSERT_TRUE(tryRead(good));
        EXPECT_EQ(finishedBuffer(*[&] {
            auto copy = testing::makeActionObject(selector);
            test::readBytes(*copy, good);
            return copy;
        }()),
            good)
            << "the sample reads back whole";
        // A cut through trailing padding may still verify; what matters is that nothing faults.
        for (std::size_t size = 0; size < good.size(); ++size)
            tryRead(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
        for (std::size_t at = 0; at < good.size(); ++at) {
            // A byte 0x41 is tried as 0x00, 0xFF and 0x42; the increment wraps, so 0xFF becomes
            // 0x00. A byte that is already 0x00 or 0xFF is once replaced by itself, which must
            // then simply read.
            for (const std::uint8_t replacement : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t(good[at] + 1)}) {
                Bytes changed = good;
                changed[at] = replacement;
                tryRead(changed);
            }
        }
    }
}

TEST_F(ActionObjectBytes, ForeignIdentifiersAndMisalignedBuffersAreRefused)
{
    for (std::uint8_t selector = 0; selector < testing::ACTION_OBJECT_CLASSES; ++selector) {
        const auto object = testing::makeActionObject(selector);
        SCOPED_TRACE(object->metaObject()->className());
        Bytes bytes = finishedBuffer(*object);
        // An empty view has no room for even a root offset.
        EXPECT_EQ(object->flatbuffersReadRoot({}), nullptr);
        // The content stays valid; moving it one byte past the start of the vector's aligned
        // storage spoils only the alignment of its scalars.
        Bytes shifted(bytes.size() + 1);
        std::copy(bytes.begin(), bytes.end(), shifted.begin() + 1);
        EXPECT_EQ(object->flatbuffersReadRoot({shifted.data() + 1, bytes.size()}), nullptr);
        // A flatbuffer holds its file identifier in bytes 4 to 7, so flipping one bit of byte 5
        // makes it foreign while the tables stay intact.
        bytes[5] ^= 0x20;
        EXPECT_EQ(object->flatbuffersReadRoot(test::viewOf(bytes)), nullptr);
        EXPECT_FALSE(object->flatbuffersRead(nullptr, 0));
    }
}

} // namespace
} // namespace tesmir
