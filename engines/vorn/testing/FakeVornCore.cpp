/*
 * Lets tests read the engine's traffic as decoded messages and reply to it. The raw frames stay in
 * the underlying core; received() decodes them anew on each call, starting at the skip mark, and
 * requests(), requestTypes() and answers() filter its result. In the other direction, answer()
 * builds a message and passes it to send(), which frames it and writes it to the link.
 */
#include "engines/vorn/testing/FakeVornCore.h"

#include "lumivex/net/TransactionServer.h"

#include <stdexcept>

namespace tesmir::testing {

namespace fbs = lumivex::net::fbs;

FakeVornCore::FakeVornCore(QObject* parent)
    : QObject(parent)
{
}

std::vector<FakeVornCore::Message> FakeVornCore::received() const
{
    std::vector<Message> messages;
    const auto frames = _core.receivedFrames();
    for (std::size_t i = _skipped; i < frames.size(); ++i) {
        const QByteArray& payload = frames[i].payload;
        // Verification must come before the table is read, since flatbuffers accessors follow
        // offsets in the bytes without checking them.
        if (!lumivex::net::TransactionServer::verify(reinterpret_cast<const std::uint8_t*>(payload.constData()), std::size_t(payload.size())))
            throw std::runtime_error("the engine sent a message that does not verify");
        Message message;
        message.bytes = payload;
        const auto* table = message.message();
        message.id = table->id();
        // A message with neither part keeps type NONE and so is listed among the answers.
        if (table->request())
            message.type = table->request()->request_type();
        else if (table->answer())
            message.result = table->answer()->result();
        messages.push_back(std::move(message));
    }
    return messages;
}

std::vector<FakeVornCore::Message> FakeVornCore::requests() const
{
    std::vector<Message> requests;
    // received() returns a fresh vector, so its messages can be moved out.
    for (auto& message : received()) {
        if (message.type != fbs::Request::NONE)
            requests.push_back(std::move(message));
    }
    return requests;
}

std::vector<fbs::Request> FakeVornCore::requestTypes() const
{
    std::vector<fbs::Request> types;
    for (const auto& request : requests())
        types.push_back(request.type);
    return types;
}

std::vector<FakeVornCore::Message> FakeVornCore::answers() const
{
    std::vector<Message> answers;
    for (auto& message : received()) {
        if (message.type == fbs::Request::NONE)
            answers.push_back(std::move(message));
    }
    return answers;
}

// Nothing is erased: with 5 frames received, later reads start at index 5.
void FakeVornCore::skipReceived() { _skipped = _core.receivedFrames().size(); }

bool FakeVornCore::answer(std::uint32_t id, fbs::Result result)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto answer = fbs::CreateMessageAnswer(builder, result);
    // The 0 offset leaves the request field out, which marks the message as an answer; the id must
    // be that of the engine's request.
    builder.Finish(fbs::CreateMessage(builder, id, 0, answer));
    return send(QByteArray(reinterpret_cast<const char*>(builder.GetBufferPointer()), int(builder.GetSize())));
}

bool FakeVornCore::send(const QByteArray& payload)
{
    return _core.write(lumivex::net::testing::FakeTrackingCore::frame(payload));
}

} // namespace tesmir::testing
