#pragma once

#include "lumivex/net/Packet.h"
#include "lumivex/net/RawFbFrame.h"
#include "lumivex/streaming/StreamingType.h"

#include <QMetaType>

#include <memory>

namespace lumivex {

class StreamingPacket;
using SharedStreamingPacket = std::shared_ptr<StreamingPacket>;

// One packet of the camera streaming link: its type and, through the packet's buffer, its
// payload (one FlatBuffers buffer). Empty when the header announced no payload.
class StreamingPacket : public net::Packet {
public:
    StreamingType type() const { return _type; }
    void setType(StreamingType type) { _type = type; }
    bool isEmpty() const { return _empty; }
    void setEmpty(bool empty) { _empty = empty; }

    // The frame `table` (inside this packet's payload) describes, its pixels left in the packet;
    // null when the table has no pixels or they disagree with its configuration. The frame lives
    // in the packet and shares the packet's ownership, so no frame is made per packet, and a
    // recycled packet is read into again only once nobody holds it or its frame. Read once per
    // packet, before the packet is shared further.
    static net::SharedFrame frameOf(const SharedStreamingPacket& packet, const net::fbs::Frame* table);

private:
    StreamingType _type = StreamingType::ConnectionRequest;
    bool _empty = false;
    net::RawFbFrame _frame {this};
};

} // namespace lumivex

Q_DECLARE_METATYPE(lumivex::SharedStreamingPacket)
