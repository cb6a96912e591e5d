/*
 * Matches requests and answers by id. An outgoing request gets an id, is kept in _pending and goes
 * to the writer. An incoming packet is verified first; a request in it goes to the handler of its
 * type, whose answer is written back under the same id, and an answer ends the pending request
 * with that id. Callbacks may call back into the server, so answered or cleared requests leave
 * _pending before theirs run.
 */
#include "lumivex/net/TransactionServer.h"

#include <algorithm>
#include <utility>

namespace lumivex::net {

namespace {

// The verifier checks a vector's length field, not the alignment of the structs it holds: the
// keypoints of a pose (doubles) may start on a 4-byte boundary, which no builder writes and no
// reader may dereference.
template <class Entry>
bool posesAligned(const flatbuffers::Vector<flatbuffers::Offset<Entry>>* entries, const std::uint8_t* base)
{
    if (!entries)
        return true;
    return std::all_of(entries->begin(), entries->end(), [base](const Entry* entry) {
        const fbs::Pose2D* pose = entry->pose();
        const auto* keypoints = pose ? pose->keypoints() : nullptr;
        // The offset counts from the start of the message: with an alignment of 8, keypoints at 24
        // pass and keypoints at 20 are refused.
        return !keypoints || (keypoints->Data() - base) % alignof(fbs::Vector2) == 0;
    });
}

bool structVectorsAligned(const fbs::Message& message, const std::uint8_t* base)
{
    const fbs::MessageRequest* request = message.request();
    if (!request)
        return true;
    // request_as gives null for another type or a missing member table, so such requests fall
    // through and pass.
    if (const auto* detections = request->request_as_Detection2DsAvailableRequest())
        return posesAligned(detections->detections(), base);
    if (const auto* tracks = request->request_as_Track2DsAvailableRequest())
        return posesAligned(tracks->tracks(), base);
    return true;
}

} // namespace

std::uint32_t TransactionServer::pushTransactionRequest(const SharedRequestTransaction& transaction)
{
    std::uint32_t id = _nextId;
    do {
        // Covers both a fresh server and the wrap: after 0xFFFFFFFF, _nextId becomes 0 and the
        // next id is 1, or the first one above it not pending.
        id = id == 0 ? 1 : id;
        if (_pending.count(id) == 0)
            break;
        ++id;
    } while (true);
    _nextId = id + 1;
    transaction->setId(id);
    _pending.emplace(id, transaction);
    return id;
}

bool TransactionServer::callWriteTransaction(const SharedTransaction& transaction) const
{
    return _writer && _writer(transaction);
}

bool TransactionServer::pushTransactionAnswer(std::uint32_t id, const SharedTransactionAnswer& answer) const
{
    // Replaces any id the handler set. The answer must not be null, nor an object still waiting to
    // be written, whose id would change under the writer.
    answer->setId(id);
    return callWriteTransaction(answer);
}

bool TransactionServer::pushResult(std::uint32_t id, fbs::Result result)
{
    return pushTransactionAnswer(id, answer(result));
}

SharedTransactionAnswer TransactionServer::makeSimpleAnswer(fbs::Result result)
{
    return std::make_shared<TransactionAnswer>(result);
}

SharedTransactionAnswer TransactionServer::answer(fbs::Result result)
{
    return _answers.make(result);
}

bool TransactionServer::sendRequest(const SharedRequestTransaction& transaction)
{
    const auto id = pushTransactionRequest(transaction);
    // The request is already pending here, so an answer that arrives during the write finds it.
    if (callWriteTransaction(transaction))
        return true;
    // The id is still taken while the callback runs, so a request sent from it gets another one
    // and the erase below removes just this request.
    transaction->onServiceUnAvailable();
    _pending.erase(id);
    return false;
}

bool TransactionServer::verify(const std::uint8_t* data, std::size_t size)
{
    // The smallest table behind its root offset, and what the verifier can address.
    if (!data || size < 12 || size >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return false;
    flatbuffers::Verifier verifier(data, size);
    // The order matters: the alignment check follows offsets inside the message, which is allowed
    // only after the verifier has accepted them.
    return fbs::VerifyMessageBuffer(verifier) && structVectorsAligned(*fbs::GetMessage(data), data);
}

bool TransactionServer::onMessageReceived(const SharedPacket& packet)
{
    if (!packet || !verify(packet->buffer(), packet->length()))
        return false;
    return handle(fbs::GetMessage(packet->buffer()), packet);
}

bool TransactionServer::handle(const fbs::Message* message, const SharedPacket& packet)
{
    if (!message)
        return false;
    if (const auto* request = message->request())
        return handle(message->id(), request, packet);
    if (const auto* answer = message->answer())
        return handle(message->id(), answer, packet);
    // With neither a request nor an answer, the peer still gets a result under its id; true then
    // means the writer took it.
    return pushResult(message->id(), fbs::Result::InvalidMessage);
}

bool TransactionServer::handle(std::uint32_t id, const fbs::MessageRequest* request, const SharedPacket& packet)
{
    auto answer = callHandleRequestCallback(request, packet);
    // Null comes from a type without a handler as well as from a handler that gave no answer; the
    // peer hears UnknownRequest for both.
    if (!answer)
        answer = this->answer(fbs::Result::UnknownRequest);
    return pushTransactionAnswer(id, answer);
}

bool TransactionServer::handle(std::uint32_t id, const fbs::MessageAnswer* answer, const SharedPacket&)
{
    const auto found = _pending.find(id);
    if (found == _pending.end())
        return false;
    // Taken out first: the callback may push new requests.
    const auto transaction = std::move(found->second);
    _pending.erase(found);
    transaction->read(answer);
    return true;
}

SharedTransactionAnswer TransactionServer::callHandleRequestCallback(const fbs::MessageRequest* request, const SharedPacket& packet) const
{
    if (!request)
        return nullptr;
    const auto found = _handlers.find(static_cast<std::uint8_t>(request->request_type()));
    return found == _handlers.end() ? nullptr : found->second(request, packet);
}

void TransactionServer::clearQueues()
{
    // Swapped out first: a callback may push new requests, which stay pending.
    auto pending = std::move(_pending);
    // A moved-from map is valid but its content is unspecified; clearing makes it surely empty.
    _pending.clear();
    for (const auto& entry : pending)
        entry.second->onServiceUnAvailable();
}

void TransactionServer::registerHandler(fbs::Request type, Handler handler)
{
    _handlers.emplace(static_cast<std::uint8_t>(type), std::move(handler));
}

} // namespace lumivex::net
