#pragma once

#include "lumivex/net/Packet.h"
#include "lumivex/streaming/StreamingType.h"

#include <QMetaType>

#include <memory>

namespace lumivex {

// One packet of the camera streaming link: its type and, through the packet's buffer, its
// payload (one FlatBuffers buffer). Empty when the header announced no payload.
class StreamingPacket : public net::Packet {
public:
    StreamingType type() const { return _type; }
    void setType(StreamingType type) { _type = type; }
    bool isEmpty() const { return _empty; }
    void setEmpty(bool empty) { _empty = empty; }

private:
    StreamingType _type = StreamingType::ConnectionRequest;
    bool _empty = false;
};

using SharedStreamingPacket = std::shared_ptr<StreamingPacket>;

} // namespace lumivex

Q_DECLARE_METATYPE(lumivex::SharedStreamingPacket)
