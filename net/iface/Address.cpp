#include "net/iface/Address.h"

#include "net/iface/Assign.h"
#include "net/iface/Interface.h"

namespace netiface {

Address::Address(QObject* parent) : IAddress(parent) {}

bool Address::setIface(Interface* value) { return assignAndNotify(this, _iface, value, &Address::ifaceChanged); }

} // namespace netiface

// The property of type Interface* needs the complete class.
#include "moc_Address.cpp"
