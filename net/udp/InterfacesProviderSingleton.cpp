#include "net/udp/InterfacesProviderSingleton.h"

#include "net/udp/InterfacesProvider.h"

#include "common/Assign.h"

#include <QQmlEngine>

namespace netudp {

InterfacesProviderSingleton::InterfacesProviderSingleton(QObject* parent)
    : QObject(parent)
{
}

InterfacesProviderSingleton* InterfacesProviderSingleton::interfacesProvider()
{
    static InterfacesProviderSingleton instance;
    return &instance;
}

QObject* InterfacesProviderSingleton::setInterfacesProvider(QQmlEngine*, QJSEngine*)
{
    QQmlEngine::setObjectOwnership(interfacesProvider(), QQmlEngine::CppOwnership);
    return interfacesProvider();
}

bool InterfacesProviderSingleton::setInterfaces(const QStringList& value)
{
    return common::assignAndNotify(this, _interfaces, value, &InterfacesProviderSingleton::interfacesChanged);
}

void InterfacesProviderSingleton::fetchInterfaces()
{
    QStringList names;
    for (const auto& iface : InterfacesProvider::allInterfaces(true)) {
        if (iface->isValid() && iface->isRunning() && iface->isUp() && iface->canMulticast())
            names.append(iface->name());
    }
    setInterfaces(names);
}

} // namespace netudp
