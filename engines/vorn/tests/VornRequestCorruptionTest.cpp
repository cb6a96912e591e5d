#include "fuzz/engines/ReceiveVornRequestBytes.h"

#include "lumivex/net/TransactionServer.h"
#include "lumivex/net/fbs/Message_generated.h"

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A packet the transaction layer cannot verify must restart the link; a verified request is
// answered and keeps it. (A verified answer keeps it only when its id is pending: not checked.)
void expectHandled(const Bytes& bytes)
{
    const bool kept = fuzz::receiveVornRequestBytes(bytes.data(), bytes.size());
    if (!lumivex::net::TransactionServer::verify(bytes.data(), bytes.size())) {
        EXPECT_FALSE(kept);
    } else if (lumivex::net::fbs::GetMessage(bytes.data())->request()) {
        EXPECT_TRUE(kept);
    }
}

TEST(VornRequestCorruption, ValidRequestsAreTakenAndEveryTruncationAndCorruptionHandled)
{
    const auto samples = fuzz::sampleVornRequests();
    ASSERT_EQ(samples.size(), 6u);
    for (std::size_t s = 0; s < samples.size(); ++s) {
        SCOPED_TRACE(s);
        const Bytes& sample = samples[s];
        EXPECT_TRUE(fuzz::receiveVornRequestBytes(sample.data(), sample.size()));
        for (std::size_t size = 0; size < sample.size(); ++size) {
            SCOPED_TRACE(size);
            expectHandled(Bytes(sample.begin(), sample.begin() + std::ptrdiff_t(size)));
        }
        for (std::size_t at = 0; at < sample.size(); ++at) {
            for (const std::uint8_t value : {std::uint8_t(0), std::uint8_t(0xff), std::uint8_t(sample[at] + 1)}) {
                Bytes corrupted = sample;
                corrupted[at] = value;
                SCOPED_TRACE(::testing::Message() << at << "=" << int(value));
                expectHandled(corrupted);
            }
        }
    }
}

} // namespace
} // namespace tesmir
