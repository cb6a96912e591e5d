// The library's debug views under Qt Quick Test, over a server and its client on loopback.
#include "controls/Corvalite.h"
#include "net/stringify/Stringify.h"
#include "net/tcp/QmlRegistration.h"
#include "net/tcp/tests/EchoServer.h"
#include "net/tcp/tests/EchoSocket.h"

#include "common/testing/qml/PrivateNetworkQmlSetup.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Registers the QML modules the test files can import; the echo types go under NetTcpTesting,
// apart from the library's own module.
class NetTcpQmlSetup : public common::testing::PrivateNetworkQmlSetup {
    void registerLibraryTypes() override
    {
        corvalite::loadQmlResources(true);
        corvalite::registerQmlTypes();
        // A null name keeps the module name already in use.
        net::tcp::registerQmlTypes(nullptr, 1, 0);
        net::tcp::loadQmlResources();
        stringify::loadQmlResources();
        qmlRegisterType<net::tcp::testing::EchoServer>("NetTcpTesting", 1, 0, "EchoServer");
        qmlRegisterType<net::tcp::testing::EchoSocket>("NetTcpTesting", 1, 0, "EchoSocket");
    }
};

// Defines main, which creates the setup object and runs the QML test cases under the name nettcp.
QUICK_TEST_MAIN_WITH_SETUP(nettcp, NetTcpQmlSetup)
