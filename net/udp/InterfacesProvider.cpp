/*
 * Forwards queries to a single process-wide provider, which is created on first use.
 */
#include "net/udp/InterfacesProvider.h"

#include "net/udp/QRealNetworkIFaceProvider.h"

namespace netudp {

std::unique_ptr<InterfacesProvider::IProvider>& InterfacesProvider::installed()
{
    // The language guards this first initialisation against concurrent callers, but not later
    // changes of the pointer.
    static std::unique_ptr<IProvider> provider = std::make_unique<QRealNetworkIFaceProvider>();
    return provider;
}

void InterfacesProvider::setProvider(std::unique_ptr<IProvider> provider)
{
    // The previous provider is destroyed here, so no query may still be running in it.
    installed() = provider ? std::move(provider) : std::make_unique<QRealNetworkIFaceProvider>();
}

InterfaceList InterfacesProvider::allInterfaces(bool useCache)
{
    return installed()->allInterfaces(useCache);
}

SharedInterface InterfacesProvider::interfaceFromName(const QString& name, bool useCache)
{
    return installed()->interfaceFromName(name, useCache);
}

} // namespace netudp
