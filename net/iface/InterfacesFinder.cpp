/*
 * Passes each look-up on to the installed provider, which starts as the system one and is replaced
 * but never left empty.
 */
#include "net/iface/InterfacesFinder.h"

#include "net/iface/QRealNetworkIFaceProvider.h"

namespace netiface {

std::unique_ptr<InterfacesFinder::IProvider> InterfacesFinder::_provider = std::make_unique<QRealNetworkIFaceProvider>();

// The forwarding functions use `_provider` unchecked, so null must not be stored here.
void InterfacesFinder::setProvider(std::unique_ptr<IProvider> provider)
{
    _provider = provider ? std::move(provider) : std::make_unique<QRealNetworkIFaceProvider>();
}

RealIfaces InterfacesFinder::allInterfaces(bool useCache) { return _provider->allInterfaces(useCache); }

SharedRealIface InterfacesFinder::interfaceFromName(const QString& name, bool useCache)
{
    return _provider->interfaceFromName(name, useCache);
}

} // namespace netiface
