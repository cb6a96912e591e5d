/*
 * Ties an interface record to its address list and fills both from the system. A fetch updates the
 * record first and then passes the same name and policy on to the address list.
 */
#include "net/iface/Interface.h"

#include "net/iface/Assign.h"
#include "net/iface/InterfacesFinder.h"
#include "net/iface/Logger.h"

namespace netiface {

Interface::Interface(QObject* parent)
    : IInterface(parent)
    , _ownAddresses(new AddressList(this))
    , _addresses(_ownAddresses)
{
    _ownAddresses->setIface(this);
    registerPersistentChild(ADDRESSES_UID, _ownAddresses);
}

// The address list goes first, while whoever hears of its removals can still read this interface.
Interface::~Interface() { delete _ownAddresses; }

// Later fetches go to the list set here; the replicated child and the destructor stay with the
// list made by the constructor.
bool Interface::setAddresses(AddressList* value)
{
    return assignAndNotify(this, _addresses, value, &Interface::addressesChanged);
}

bool Interface::fetch(const QString& name, int policy)
{
    // Checked before anything is read, so a refused policy leaves record and addresses as they
    // were.
    if (!FetchPolicy::isKnown(policy)) {
        Logger::NETIFACE->error("[{}] Fail to fetch with unknown policy : {}", static_cast<const void*>(this), policy);
        return false;
    }
    const auto iface = InterfacesFinder::interfaceFromName(name, true);
    if (iface->isValid()) {
        copyFrom(*iface);
    } else {
        Logger::NETIFACE->warn("[{}] Fail to fetch from invalid network interface", static_cast<const void*>(this));
        // An unknown name is not a failure: the record falls back to its defaults and the
        // addresses are still fetched below.
        resetDescriptionAndStatus();
    }
    return _addresses->fetch(name, policy);
}

} // namespace netiface
