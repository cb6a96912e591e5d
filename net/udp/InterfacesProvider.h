#pragma once

#include "net/udp/IInterface.h"

#include <memory>

namespace netudp {

// The process-wide source of network interface records. The provider is replaced only at
// start-up, before any socket runs, so `setProvider` takes no lock; the installed provider
// must itself be safe to query from several threads.
class InterfacesProvider {
public:
    class IProvider {
    public:
        virtual ~IProvider() = default;
        // `useCache` lets the provider answer from a recent reading.
        virtual InterfaceList allInterfaces(bool useCache) const = 0;
        // Never empty: an unknown name gives a record whose isValid() is false.
        virtual SharedInterface interfaceFromName(const QString& name, bool useCache) const = 0;
    };

    // An empty pointer installs a fresh default provider.
    static void setProvider(std::unique_ptr<IProvider> provider);
    static InterfaceList allInterfaces(bool useCache);
    static SharedInterface interfaceFromName(const QString& name, bool useCache);

private:
    static std::unique_ptr<IProvider>& installed();
};

} // namespace netudp
