/*
 * Wires a server to its own adapter and client list, so that a test can listen to one multicast
 * group.
 */
#include "psn/testing/Receiver.h"

#include "common/testing/WaitFor.h"
#include "psn/Client.h"

#include <QJSValue>

namespace psn::testing {

Receiver::Receiver(const QString& group, ushort port)
{
    server.setMulticastGroup(group);
    server.setMulticastPort(port);
    server.setAdapter(&adapter);
    server.setClients(&clients);
    server.setInputEnabled(true);
}

Receiver::~Receiver()
{
    // Stops while the adapter and clients, which the server points to, still exist.
    server.stop();
}

bool Receiver::start()
{
    // A failed start returns at once, without waiting for a bind.
    return server.start() && common::testing::waitFor([this] { return server.isBounded(); });
}

Client* Receiver::source() const
{
    if (clients.count() != 1)
        return nullptr;
    return qobject_cast<Client*>(clients.getAtModelId(QJSValue(0)));
}

} // namespace psn::testing
