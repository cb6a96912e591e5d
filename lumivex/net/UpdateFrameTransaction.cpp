/*
 * Writes the held device frame into the request at the moment the message is built.
 */
#include "lumivex/net/UpdateFrameTransaction.h"

#include <utility>

namespace lumivex::net {

UpdateFrameTransaction::UpdateFrameTransaction(SharedConstDeviceFrame frame, ApiCallback callback)
    : Transaction(std::move(callback))
    , _frame(std::move(frame))
{
}

flatbuffers::uoffset_t UpdateFrameTransaction::writeRequest(flatbuffers::FlatBufferBuilder& builder) const
{
    // Built before the request, since FlatBuffers tables cannot nest while under construction; a
    // null offset omits the field.
    const auto frame = _frame ? _frame->write(builder) : flatbuffers::Offset<fbs::DeviceFrame>();
    return fbs::CreateUpdateFrameRequest(builder, frame).o;
}

} // namespace lumivex::net
