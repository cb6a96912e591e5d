#include "fuzz/lumivexnetmessage/ReceiveMessageBytes.h"

#include <gtest/gtest.h>

using lumivex::net::fuzz::receiveMessageBytes;
using lumivex::net::fuzz::sampleMessages;

namespace {

// Every request type and an answer, cut at every length and with every byte changed, is refused
// or handled; never read out of bounds (the sanitizers watch).
TEST(MessageCorruption, EveryTruncationAndByteChangeIsSafe)
{
    const auto samples = sampleMessages();
    ASSERT_EQ(samples.size(), 18u);
    for (const auto& sample : samples) {
        ASSERT_TRUE(receiveMessageBytes(sample.data(), sample.size()));
        for (std::size_t length = 0; length < sample.size(); ++length)
            receiveMessageBytes(sample.data(), length);
        for (std::size_t at = 0; at < sample.size(); ++at) {
            for (const std::uint8_t flip : {0x01, 0x80, 0xFF}) {
                auto changed = sample;
                changed[at] ^= flip;
                receiveMessageBytes(changed.data(), changed.size());
            }
        }
    }
}

} // namespace
