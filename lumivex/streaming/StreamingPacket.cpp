#include "lumivex/streaming/StreamingPacket.h"

namespace lumivex {

net::SharedFrame StreamingPacket::frameOf(const SharedStreamingPacket& packet, const net::fbs::Frame* table)
{
    if (!packet || !packet->_frame.readAfresh(table))
        return nullptr;
    return net::SharedFrame(packet, &packet->_frame);
}

} // namespace lumivex
