#pragma once

#include "net/udp/Socket.h"

namespace lumivex {

// The UDP socket of device discovery; only its worker differs (NotifySocketWorker).
class NotifySocket : public netudp::Socket {
    Q_OBJECT

public:
    using netudp::Socket::Socket;

    netudp::Worker* createWorker() override;
};

} // namespace lumivex
