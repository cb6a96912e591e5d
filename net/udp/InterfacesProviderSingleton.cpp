/*
 * Offers QML the names of the interfaces that can currently carry multicast, filtered from the
 * provider's records.
 */
#include "net/udp/InterfacesProviderSingleton.h"

#include "net/udp/InterfacesProvider.h"

#include "common/Assign.h"
#include "common/qt/QmlSingleton.h"

namespace netudp {

InterfacesProviderSingleton::InterfacesProviderSingleton(QObject* parent)
    : QObject(parent)
{
}

InterfacesProviderSingleton* InterfacesProviderSingleton::interfacesProvider()
{
    return common::qt::processInstance<InterfacesProviderSingleton>();
}

QObject* InterfacesProviderSingleton::setInterfacesProvider(QQmlEngine*, QJSEngine*)
{
    return common::qt::qmlSingleton<InterfacesProviderSingleton>();
}

bool InterfacesProviderSingleton::setInterfaces(const QStringList& value)
{
    return common::assignAndNotify(this, _interfaces, value, &InterfacesProviderSingleton::interfacesChanged);
}

void InterfacesProviderSingleton::fetchInterfaces()
{
    QStringList names;
    // A recent cached reading is good enough here, so a change made moments ago may not show yet.
    for (const auto& iface : InterfacesProvider::allInterfaces(true)) {
        // All four conditions must hold: an interface that is up but not running is left out.
        if (iface->isValid() && iface->isRunning() && iface->isUp() && iface->canMulticast())
            names.append(iface->name());
    }
    // The complete list is assigned once, so names that have gone disappear and no half-built list
    // is ever seen.
    setInterfaces(names);
}

} // namespace netudp
