#include "fuzz/lumivexstreaming/StreamingBytes.h"

#include "common/testing/ParamNames.h"

#include <gtest/gtest.h>

namespace lumivex::testing {
namespace {

class RecordedStream : public ::testing::TestWithParam<bool> { };

// Each end takes the other's whole recorded stream, then survives every cut and every changed
// byte of it: whatever it refuses ends the link, nothing crashes or reads out of bounds.
TEST_P(RecordedStream, SurvivesEveryTruncationAndSingleByteCorruption)
{
    const bool isServer = GetParam();
    const auto stream = fuzz::sampleStream(isServer);
    ASSERT_TRUE(fuzz::streamingBytes(stream.data(), stream.size(), isServer));
    for (std::size_t length = 0; length < stream.size(); ++length)
        EXPECT_TRUE(fuzz::streamingBytes(stream.data(), length, isServer)) << "a cut stream only waits, at " << length;
    auto changed = stream;
    for (std::size_t at = 0; at < stream.size(); ++at) {
        changed[at] = std::uint8_t(~stream[at]);
        fuzz::streamingBytes(changed.data(), changed.size(), isServer);
        changed[at] = stream[at];
    }
}

INSTANTIATE_TEST_SUITE_P(Streaming, RecordedStream, ::testing::Bool(),
    [](const auto& test) { return test.param ? std::string("DeviceSide") : std::string("ApplicationSide"); });

} // namespace
} // namespace lumivex::testing
