/*
 * Joins the application's ServerApi to a ClientApi over a loopback connection and checks requests,
 * answers and the cleanup after a disconnect from end to end. On the application's side
 * TransactionLink ties the API to a Socket; on the other side MessageCore does so by hand over the
 * fake core. The core's side takes in messages only when pump() is called, so waits that need its
 * answers pump inside their condition.
 */
#include "MessageSamples.h"

#include "lumivex/net/ClientApi.h"
#include "lumivex/net/ServerApi.h"
#include "lumivex/net/TransactionLink.h"
#include "lumivex/net/TransactionT.h"
#include "lumivex/net/tcp/Crc.h"
#include "lumivex/net/tcp/Socket.h"
#include "lumivex/net/testing/FakeTrackingCore.h"

#include "common/testing/WaitFor.h"

#include <gtest/gtest.h>

using namespace lumivex::net;
using lumivex::net::testing::killRequest;
using common::testing::waitFor;
using lumivex::net::testing::FakeTrackingCore;

namespace {

// The fake tracking core speaking messages: what the application sent is checked against its
// header CRC and fed to a ClientApi, whose answers and requests go back through the core.
class MessageCore {
public:
    explicit MessageCore(FakeTrackingCore& core)
        : _core(core)
    {
        // The callback holds `this`, so the object must stay where it was built, and the core it
        // refers to must outlive it.
        api.setWriteTransactionCallback([this](const SharedTransaction& transaction) {
            flatbuffers::FlatBufferBuilder builder;
            builder.Finish(flatbuffers::Offset<void>(transaction->write(builder)));
            const QByteArray payload(reinterpret_cast<const char*>(builder.GetBufferPointer()), int(builder.GetSize()));
            return _core.write(FakeTrackingCore::frame(payload));
        });
    }

    // Takes the packets that arrived since the last call.
    void pump()
    {
        const auto frames = _core.receivedFrames();
        // The core's list keeps growing, and `_consumed` marks where the last call ended. With one
        // frame already taken and three in the list, the frames at index 1 and 2 are handled.
        for (; _consumed < frames.size(); ++_consumed) {
            const auto& payload = frames[_consumed].payload;
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(payload.constData());
            // A mismatch is only counted; the message still reaches the API, and the test checks
            // the count at its end.
            if (frames[_consumed].crc != tcp::Crc::compute(bytes, std::size_t(payload.size())))
                ++crcFailures;
            api.onMessageReceived(lumivex::net::testing::packetOf(bytes, std::size_t(payload.size())));
        }
    }

    // Includes frames pump() has not taken yet, which lets a test wait for requests that it leaves
    // unanswered.
    std::size_t received() const { return _core.receivedFrames().size(); }

    ClientApi api;
    int crcFailures = 0;

private:
    FakeTrackingCore& _core;
    std::size_t _consumed = 0;
};

TEST(TransactionLink, CarriesBothWaysAndClearsWhatIsPendingWhenTheLinkDrops)
{
    FakeTrackingCore core;
    MessageCore peer(core);
    tcp::Socket socket;
    ServerApi app;
    // Declared after the API and the socket, so it is destroyed before them.
    TransactionLink link(app, socket);

    std::vector<std::uint32_t> killed;
    peer.api.onNewRequest<fbs::KillTrackerRequest>([&](const fbs::KillTrackerRequest* request) {
        killed.push_back(request->uid());
        return TransactionServer::makeSimpleAnswer(fbs::Result::Ok);
    });
    std::vector<std::uint32_t> trackers;
    app.onNewRequest<fbs::UpdateTrackersRequest>([&](const fbs::UpdateTrackersRequest* request) {
        for (const auto* tracker : *request->trackers())
            trackers.push_back(tracker->uid());
        return TransactionServer::makeSimpleAnswer(fbs::Result::Ok);
    });

    std::vector<fbs::Result> appResults;
    const auto appCallback = [&](const ApiAnswer& answer) { appResults.push_back(answer.result); };
    auto early = killRequest(2);
    // Nothing is connected yet, so the request is refused. The callback runs before killTracker()
    // returns, which is why the result is checked without waiting.
    EXPECT_FALSE(app.killTracker(early, appCallback));
    EXPECT_EQ(appResults, std::vector<fbs::Result> {fbs::Result::ServiceUnAvailable});

    ASSERT_TRUE(socket.start(QStringLiteral("127.0.0.1"), core.port()));
    ASSERT_TRUE(waitFor([&] { return core.isConnected() && socket.isConnected(); }));

    // Drops the early refusal, which would otherwise end the next wait at once.
    appResults.clear();
    auto request = killRequest(2);
    ASSERT_TRUE(app.killTracker(request, appCallback));
    ASSERT_TRUE(waitFor([&] {
        peer.pump();
        return !appResults.empty();
    }));
    EXPECT_EQ(appResults, std::vector<fbs::Result> {fbs::Result::Ok});
    EXPECT_EQ(killed, std::vector<std::uint32_t> {2});

    std::vector<fbs::Result> coreResults;
    const auto coreCallback = [&](const ApiAnswer& answer) { coreResults.push_back(answer.result); };
    auto update = std::make_unique<fbs::UpdateTrackersRequestT>();
    update->trackers.push_back(std::make_shared<fbs::TrackerT>());
    update->trackers.back()->uid = 11;
    ASSERT_TRUE(peer.api.updateTrackers(update, coreCallback));
    // The application registered no handler for this type, so it must answer UnknownRequest
    // instead of leaving the request pending.
    ASSERT_TRUE(peer.api.sendRequest(std::make_shared<TransactionT<fbs::VornSimulationT>>(nullptr, coreCallback)));
    ASSERT_TRUE(waitFor([&] {
        peer.pump();
        return coreResults.size() == 2;
    }));
    EXPECT_EQ(coreResults, (std::vector<fbs::Result> {fbs::Result::Ok, fbs::Result::UnknownRequest}));
    EXPECT_EQ(trackers, std::vector<std::uint32_t> {11});

    // Three requests the core never answers, then the link drops.
    std::vector<int> calls(3, 0);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        auto pending = killRequest(20 + std::uint32_t(i));
        // Counting per request, with `i` captured by value, shows a callback that is called twice
        // or left out, which a single total could hide.
        ASSERT_TRUE(app.killTracker(pending, [&calls, i](const ApiAnswer& answer) {
            EXPECT_EQ(answer.result, fbs::Result::ServiceUnAvailable);
            ++calls[i];
        }));
    }
    // The first request, two answers, then these three.
    ASSERT_TRUE(waitFor([&] { return peer.received() == 6; }));
    // All six frames have arrived by now, so the three requests were really sent. No pump() has
    // run since, so none of them has an answer.
    core.disconnectClient();
    ASSERT_TRUE(waitFor([&] { return calls == std::vector<int>(3, 1); }));
    EXPECT_EQ(app.pendingCount(), 0u);
    // Covers the frames taken by pump(): the first request and the two answers.
    EXPECT_EQ(peer.crcFailures, 0);
}

} // namespace
