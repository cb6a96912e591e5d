#pragma once

#include "psn/ClientList.h"
#include "psn/MulticastServer.h"
#include "psn/Server.h"

namespace psn {
class Client;

namespace testing {

// A server reading a multicast group, with the sources it hears.
class Receiver {
public:
    Receiver(const QString& group, ushort port);
    ~Receiver();

    // Starts reading and waits until the socket is bound.
    bool start();
    // The one source heard so far, or null while there is none or more than one.
    Client* source() const;

    MulticastServer adapter;
    ClientList clients;
    Server server;
};

} // namespace testing
} // namespace psn
