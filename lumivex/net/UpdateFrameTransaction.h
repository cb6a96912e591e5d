#pragma once

#include "lumivex/net/DeviceFrame.h"
#include "lumivex/net/Transaction.h"

namespace lumivex::net {

// An update-frame request written straight from a live device frame: the pixels are copied once,
// into the outgoing message. The device frame is shared read-only, since the writer's thread
// reads it while the sender's thread goes on.
class UpdateFrameTransaction : public Transaction {
public:
    UpdateFrameTransaction(SharedConstDeviceFrame frame, ApiCallback callback);

    fbs::Request request() const override { return fbs::Request::UpdateFrameRequest; }
    // An empty request once the frame was dropped.
    flatbuffers::uoffset_t writeRequest(flatbuffers::FlatBufferBuilder& builder) const override;
    // Drops the device frame.
    void onSent() override { _frame.reset(); }

private:
    SharedConstDeviceFrame _frame;
};

} // namespace lumivex::net
