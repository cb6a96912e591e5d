/*
 * Tests TransactionServer without a transport: the fixture's recorder acts as the writer, and
 * received messages are built in memory and passed to onMessageReceived(). Results of the test's
 * own requests gather in `results`, while messages sent by the server stay in the recorder, where
 * lastAnswer() reads them. Covered are the numbering of requests, the matching of answers, the
 * choice of handlers, failed sends, clearing and the reuse of answers.
 */
#include "TransactionRecorder.h"

#include "lumivex/net/TransactionT.h"

#include <gtest/gtest.h>

using namespace lumivex::net;
using lumivex::net::testing::answerPacket;
using lumivex::net::testing::receivedMessage;
using lumivex::net::testing::TransactionRecorder;

namespace {

using Kill = TransactionT<fbs::KillTrackerRequestT>;

class Server : public ::testing::Test {
protected:
    Server() { server.setWriteTransactionCallback(recorder.writer()); }

    // A pending request whose callback counts into `results`.
    std::uint32_t push(bool withCallback = true)
    {
        ApiCallback callback;
        if (withCallback)
            callback = [this](const ApiAnswer& answer) { results.push_back(answer.result); };
        // The returned id is what a test needs to build the matching answer. The request has no
        // content, as only its id and callback matter here.
        return server.pushTransactionRequest(std::make_shared<Kill>(nullptr, callback));
    }

    SharedPacket request(std::uint32_t id, fbs::Request type, bool withMember, bool withAnswer = false)
    {
        return receivedMessage([&](flatbuffers::FlatBufferBuilder& builder) {
            // FlatBuffers can't build one table inside another, so the member is finished before
            // the request begins, and the request before the answer and the message. An empty
            // table is enough to make the member present; offset 0 leaves it out.
            const auto member = withMember ? builder.EndTable(builder.StartTable()) : 0;
            fbs::MessageRequestBuilder requestBuilder(builder);
            if (member)
                requestBuilder.add_request(flatbuffers::Offset<void>(member));
            requestBuilder.add_request_type(type);
            const auto requestOffset = requestBuilder.Finish();
            const auto answer = withAnswer ? fbs::CreateMessageAnswer(builder, fbs::Result::Result5) : 0;
            return fbs::CreateMessage(builder, id, requestOffset, answer);
        });
    }

    // Id and result of the last message sent.
    std::pair<std::uint32_t, fbs::Result> lastAnswer() const
    {
        // At least one message must have been sent, as last() reads the back of the recorder's
        // list.
        const auto* message = recorder.last();
        EXPECT_NE(message->answer(), nullptr);
        // EXPECT_NE does not end the function, so a missing answer is tested again before its
        // result is read.
        return {message->id(), message->answer() ? message->answer()->result() : fbs::Result::Ok};
    }

    // The server's writer points to this recorder, which is declared first and so outlives the
    // server.
    TransactionRecorder recorder;
    TransactionServer server;
    std::vector<fbs::Result> results;
};

TEST_F(Server, NumbersRequestsFromOneAndWrapsPastPendingIds)
{
    EXPECT_EQ(push(), 1u);
    EXPECT_EQ(push(), 2u);
    // From the highest id the count wraps around: 0 is not given out, 1 and 2 are taken, and 3 is
    // the first free one.
    server.setNextTransactionId(0xFFFFFFFF);
    EXPECT_EQ(push(), 0xFFFFFFFFu);
    // 1 and 2 are still pending: the next free id follows.
    EXPECT_EQ(push(), 3u);
    EXPECT_EQ(server.pendingCount(), 4u);
}

TEST_F(Server, AnswersReachTheirCallbackOnce)
{
    const auto id = push();
    // No request with id 42 is pending, so the answer is turned down and no callback runs.
    EXPECT_FALSE(server.onMessageReceived(answerPacket(42, fbs::Result::Ok)));
    // An answer without a result field counts as Ok, the first entry expected in `results`.
    EXPECT_TRUE(server.onMessageReceived(answerPacket(id, std::nullopt)));
    // The first answer removed the pending entry, so a second one with the same id finds nothing.
    EXPECT_FALSE(server.onMessageReceived(answerPacket(id, fbs::Result::Ok)));
    const auto other = push();
    EXPECT_TRUE(server.onMessageReceived(answerPacket(other, fbs::Result::Result7)));
    EXPECT_EQ(results, (std::vector<fbs::Result> {fbs::Result::Ok, fbs::Result::Result7}));
    EXPECT_EQ(server.pendingCount(), 0u);
}

TEST_F(Server, AnswersEveryRequestItCannotHandle)
{
    struct Case {
        const char* name;
        SharedPacket packet;
        std::uint32_t id;
        fbs::Result result;
    };
    const Case cases[] = {
        {"no handler", request(12, fbs::Request::UpdateTrackersRequest, true), 12, fbs::Result::UnknownRequest},
        {"neither part", receivedMessage([](auto& builder) { return fbs::CreateMessage(builder, 7); }), 7, fbs::Result::InvalidMessage},
        {"nothing at all", receivedMessage([](auto& builder) { return fbs::CreateMessage(builder); }), 0, fbs::Result::InvalidMessage},
        {"handler without answer", request(13, fbs::Request::ClassesInfo, true), 13, fbs::Result::UnknownRequest},
    };
    // An empty answer from a handler must not leave the sender waiting: the server replies
    // UnknownRequest, as if there were no handler.
    server.onNewRequest<fbs::ClassesInfo>([](const fbs::ClassesInfo*) { return SharedTransactionAnswer(); });
    for (const auto& item : cases) {
        // True even though each reply is an error: the message was dealt with and its answer was
        // sent. A message without an id is answered under id 0.
        EXPECT_TRUE(server.onMessageReceived(item.packet)) << item.name;
        EXPECT_EQ(lastAnswer(), std::make_pair(item.id, item.result)) << item.name;
    }
}

TEST_F(Server, HandsRequestsToTheFirstHandlerOfTheirType)
{
    std::vector<const void*> seen;
    server.onNewRequest<fbs::Detection2DsAvailableRequest>([&](const fbs::Detection2DsAvailableRequest* table, const SharedPacket& packet) {
        seen.push_back(table);
        EXPECT_NE(packet, nullptr);
        return TransactionServer::makeSimpleAnswer(fbs::Result::Ok);
    });
    server.onNewRequest<fbs::Detection2DsAvailableRequest>([](const fbs::Detection2DsAvailableRequest*) {
        ADD_FAILURE() << "a second handler replaced the first";
        return SharedTransactionAnswer();
    });
    // A request with a type but no table still reaches its handler, which gets a null table.
    EXPECT_TRUE(server.onMessageReceived(request(3, fbs::Request::Detection2DsAvailableRequest, false)));
    // This message has an answer part as well; the request is handled all the same.
    EXPECT_TRUE(server.onMessageReceived(request(4, fbs::Request::Detection2DsAvailableRequest, true, true)));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], nullptr);
    EXPECT_NE(seen[1], nullptr);
    EXPECT_EQ(lastAnswer(), std::make_pair(4u, fbs::Result::Ok));
}

TEST_F(Server, WithoutWriterNothingIsSent)
{
    server.setWriteTransactionCallback({});
    EXPECT_FALSE(server.pushResult(3, fbs::Result::Ok));
    // There is no handler for this type, and without a writer the error reply can't be sent
    // either, so the call returns false.
    EXPECT_FALSE(server.onMessageReceived(request(3, fbs::Request::KillTrackerRequest, true)));
    // The writer reads this flag through the recorder at each call, so from here on it refuses
    // every transaction.
    recorder.accept = false;
    server.setWriteTransactionCallback(recorder.writer());
    EXPECT_FALSE(server.pushTransactionAnswer(3, TransactionServer::makeSimpleAnswer(fbs::Result::Ok)));
    EXPECT_FALSE(server.onMessageReceived(nullptr));
}

TEST_F(Server, ClearingCallsOnlyTheSetCallbacks)
{
    const auto first = push();
    // A request without a callback between two that have one: clearing must pass over it and still
    // reach the third.
    push(false);
    push();
    server.clearQueues();
    EXPECT_EQ(results, (std::vector<fbs::Result> {fbs::Result::ServiceUnAvailable, fbs::Result::ServiceUnAvailable}));
    EXPECT_EQ(server.pendingCount(), 0u);
    // The ids are forgotten with the queue, so a late answer can't call a callback a second time.
    EXPECT_FALSE(server.onMessageReceived(answerPacket(first, fbs::Result::Ok)));
    EXPECT_EQ(results.size(), 2u);
}

// An answer is reused once nobody else holds it (the transport may hold it until written),
// never while held, and starts afresh.
TEST_F(Server, AnswersAreRecycledOnceLetGoOf)
{
    auto held = server.answer(fbs::Result::Ok);
    held->setId(7);
    // A plain pointer remembers the address without counting as a holder.
    TransactionAnswer* const first = held.get();
    const auto other = server.answer(fbs::Result::Result5);
    EXPECT_NE(other.get(), first);
    EXPECT_EQ(held->id(), 7u);
    held.reset();
    // `other` is still held, so the released answer is the one to be reused, with its id of 7 set
    // back to 0.
    const auto again = server.answer(fbs::Result::UnknownRequest);
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(again->id(), 0u);
    EXPECT_EQ(again->result(), fbs::Result::UnknownRequest);
}

TEST_F(Server, DestructionCallsNoCallback)
{
    {
        // The block ends the server's life before the check. Unlike clearQueues(), destruction
        // must not report to the callback of a pushed request, as the objects it refers to may be
        // gone by then.
        TransactionServer dropped;
        dropped.pushTransactionRequest(std::make_shared<Kill>(nullptr, [this](const ApiAnswer& answer) { results.push_back(answer.result); }));
    }
    EXPECT_TRUE(results.empty());
}

} // namespace
