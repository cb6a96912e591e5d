/*
 * Serializes an answer as a Message with the id, no request (offset 0) and the result.
 */
#include "lumivex/net/TransactionAnswer.h"

namespace lumivex::net {

flatbuffers::uoffset_t TransactionAnswer::write(flatbuffers::FlatBufferBuilder& builder) const
{
    const auto answer = fbs::CreateMessageAnswer(builder, _result);
    return fbs::CreateMessage(builder, _id, 0, answer).o;
}

} // namespace lumivex::net
