/*
 * Registers the packet and transaction shared pointers with Qt's meta-type system, each under the
 * literal name given here.
 */
#include "lumivex/net/tcp/QmlRegistration.h"

#include "lumivex/net/ITransaction.h"
#include "lumivex/net/Packet.h"

#include <QMetaType>

namespace lumivex::net::tcp {

void registerQmlTypes()
{
    qRegisterMetaType<SharedPacket>("SharedPacket");
    qRegisterMetaType<std::shared_ptr<ITransaction>>("std::shared_ptr< ::lumivex::net::ITransaction>");
}

} // namespace lumivex::net::tcp
