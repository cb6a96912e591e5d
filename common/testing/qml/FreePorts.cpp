/*
 * Hands the free-port helpers to QML as a singleton: an engine makes and owns its own instance,
 * and each slot call asks for a port anew.
 */
#include "common/testing/qml/FreePorts.h"

#include "common/testing/FreePort.h"

#include <QQmlEngine>

namespace common::testing {

FreePorts::FreePorts(QObject* parent)
    : QObject(parent)
{
}

void FreePorts::registerTypes()
{
    qmlRegisterSingletonType<FreePorts>("TesmirTesting", 1, 0, "FreePorts",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new FreePorts; });
}

int FreePorts::udp() const
{
    return freeUdpPort();
}

int FreePorts::tcp() const
{
    return freeTcpPort();
}

} // namespace common::testing
