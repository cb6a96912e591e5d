// The library's debug views under Qt Quick Test, over live sockets on loopback.
#include "controls/Corvalite.h"
#include "net/stringify/Stringify.h"
#include "net/udp/NetUdp.h"

#include "common/testing/qml/PrivateNetworkQmlSetup.h"

#include <QtQuickTest>

class NetUdpQmlSetup : public common::testing::PrivateNetworkQmlSetup {
    void registerLibraryTypes() override
    {
        corvalite::loadQmlResources(true);
        corvalite::registerQmlTypes();
        netudp::registerQmlTypes();
        netudp::loadQmlResources();
        stringify::loadQmlResources();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(netudp, NetUdpQmlSetup)
