#pragma once

#include "lumivex/net/Packet.h"
#include "lumivex/net/Transaction.h"
#include "lumivex/net/TransactionAnswer.h"

#include "common/recycler/RingWithPool.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>

namespace lumivex::net {

// Requests and answers over any transport: numbers outgoing requests and keeps them until their
// answer, hands incoming requests to the handler of their type and sends its answer back. Used
// from one thread; handlers and callbacks run inside the call that triggers them.
class TransactionServer {
public:
    static constexpr std::size_t ANSWER_RING_SIZE = 8;
    static constexpr std::size_t ANSWER_POOL_LIMIT = 64;

    // True when the transport takes the transaction (to write it later, maybe on another thread).
    using Writer = std::function<bool(const SharedTransaction&)>;
    // Null means no answer.
    using Handler = std::function<SharedTransactionAnswer(const fbs::MessageRequest*, const SharedPacket&)>;

    TransactionServer() = default;
    TransactionServer(const TransactionServer&) = delete;
    TransactionServer& operator=(const TransactionServer&) = delete;
    // Pending requests are dropped without their callbacks.
    virtual ~TransactionServer() = default;

    void setWriteTransactionCallback(Writer writer) { _writer = std::move(writer); }

    // Gives the next free id (never 0, never one still pending) and makes the request pending.
    std::uint32_t pushTransactionRequest(const SharedRequestTransaction& transaction);
    bool callWriteTransaction(const SharedTransaction& transaction) const;
    bool pushTransactionAnswer(std::uint32_t id, const SharedTransactionAnswer& answer) const;
    bool pushResult(std::uint32_t id, fbs::Result result);
    static SharedTransactionAnswer makeSimpleAnswer(fbs::Result result);
    // The same from recycled answers: a steady stream of requests answered allocates nothing.
    SharedTransactionAnswer answer(fbs::Result result);

    // Numbers the request and hands it to the writer; when refused, its callback gets
    // ServiceUnAvailable before this returns false, and it is no longer pending.
    bool sendRequest(const SharedRequestTransaction& transaction);

    // A handler of one request table, called with the member table (null when the message names
    // the type without one) and, if it takes it, the packet. The first registration of a type
    // stays.
    template <class Table, class Callable>
    void onNewRequest(Callable handler)
    {
        registerHandler(fbs::RequestTraits<Table>::enum_value, [handler = std::move(handler)](const fbs::MessageRequest* request, const SharedPacket& packet) {
            if (!request || request->request_type() != fbs::RequestTraits<Table>::enum_value)
                return SharedTransactionAnswer();
            const auto* member = request->template request_as<Table>();
            if constexpr (std::is_invocable_v<Callable, const Table*, const SharedPacket&>)
                return SharedTransactionAnswer(handler(member, packet));
            else
                return SharedTransactionAnswer(handler(member));
        });
    }

    // Verifies one received packet as a Message and dispatches it; false for a packet that does
    // not verify, an answer nobody waits for, or an answer the writer refused.
    bool onMessageReceived(const SharedPacket& packet);
    bool handle(const fbs::Message* message, const SharedPacket& packet);
    bool handle(std::uint32_t id, const fbs::MessageRequest* request, const SharedPacket& packet);
    bool handle(std::uint32_t id, const fbs::MessageAnswer* answer, const SharedPacket& packet);
    SharedTransactionAnswer callHandleRequestCallback(const fbs::MessageRequest* request, const SharedPacket& packet) const;

    // Every pending request's callback gets ServiceUnAvailable; nothing stays pending.
    void clearQueues();

    // True when the id was pending; no callback runs.
    bool removeTransaction(std::uint32_t id) { return _pending.erase(id) > 0; }
    bool isPending(std::uint32_t id) const { return _pending.count(id) > 0; }
    std::size_t pendingCount() const { return _pending.size(); }
    std::uint32_t nextTransactionId() const { return _nextId; }
    void setNextTransactionId(std::uint32_t id) { _nextId = id; }

    // The FlatBuffers verifier, and every vector of structs aligned for them.
    static bool verify(const std::uint8_t* data, std::size_t size);

private:
    void registerHandler(fbs::Request type, Handler handler);

    Writer _writer;
    std::unordered_map<std::uint8_t, Handler> _handlers;
    std::unordered_map<std::uint32_t, SharedRequestTransaction> _pending;
    std::uint32_t _nextId = 0;
    // Used from the server's thread; the transport may hold an answer in another thread until
    // it is written, and an answer is reused only once nobody else holds it.
    recycler::RingWithPool<TransactionAnswer, ANSWER_RING_SIZE> _answers {ANSWER_POOL_LIMIT};
};

} // namespace lumivex::net
