#pragma once

#include "net/udp/Worker.h"

namespace lumivex {

// The discovery socket's worker: takes a datagram only when its CRC trailer holds.
class NotifySocketWorker : public netudp::Worker {
    Q_OBJECT

public:
    using netudp::Worker::Worker;

protected:
    bool isPacketValid(const std::uint8_t* buffer, std::size_t length) const override;
};

} // namespace lumivex
