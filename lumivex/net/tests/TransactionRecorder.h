#pragma once

#include "MessageSamples.h"

#include "lumivex/net/TransactionServer.h"
#include "lumivex/net/fbs/Message_generated.h"

#include <cstdint>
#include <vector>

namespace lumivex::net::testing {

// A writer that takes (or refuses) every transaction and keeps what it would have sent.
struct TransactionRecorder {
    bool accept = true;
    std::vector<std::vector<std::uint8_t>> sent;

    TransactionServer::Writer writer()
    {
        return [this](const SharedTransaction& transaction) {
            if (!accept)
                return false;
            flatbuffers::FlatBufferBuilder builder;
            builder.Finish(flatbuffers::Offset<void>(transaction->write(builder)));
            sent.push_back(bytesOf(builder));
            return true;
        };
    }

    const fbs::Message* last() const { return fbs::GetMessage(sent.back().data()); }
};

// A received message, built with `write`, as the server gets it.
template <class Write>
SharedPacket receivedMessage(Write write)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(write(builder));
    return packetOf(builder);
}

inline SharedPacket answerPacket(std::uint32_t id, std::optional<fbs::Result> result)
{
    return receivedMessage([&](flatbuffers::FlatBufferBuilder& builder) {
        fbs::MessageAnswerBuilder answer(builder);
        if (result)
            answer.add_result(*result);
        const auto answerOffset = answer.Finish();
        return fbs::CreateMessage(builder, id, 0, answerOffset);
    });
}

} // namespace lumivex::net::testing
