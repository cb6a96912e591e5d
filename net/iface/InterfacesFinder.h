#pragma once

#include "net/iface/IRealIface.h"

#include <memory>

namespace netiface {

// Where the library learns about the machine's interfaces: a static facade over one
// replaceable provider. Used from the thread that runs the fetches; nothing is locked.
class InterfacesFinder {
public:
    class IProvider {
    public:
        virtual ~IProvider() = default;
        // `useCache` lets the provider answer from a recent reading.
        virtual RealIfaces allInterfaces(bool useCache) const = 0;
        // Never null: an unknown name gives an interface whose isValid() is false.
        virtual SharedRealIface interfaceFromName(const QString& name, bool useCache) const = 0;
    };

    InterfacesFinder() = delete;

    // Installs `provider` and destroys the previous one; null installs a fresh system provider.
    static void setProvider(std::unique_ptr<IProvider> provider);
    static RealIfaces allInterfaces(bool useCache);
    static SharedRealIface interfaceFromName(const QString& name, bool useCache);

private:
    static std::unique_ptr<IProvider> _provider;
};

} // namespace netiface
