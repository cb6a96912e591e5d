// The library's debug views under Qt Quick Test, over a server and its client on loopback.
#include "net/stringify/Stringify.h"
#include "net/tcp/QmlRegistration.h"
#include "net/tcp/tests/EchoServer.h"
#include "net/tcp/tests/EchoSocket.h"

#include "common/testing/qml/FreePorts.h"
#include "common/testing/qml/QmlTestSetup.h"

#include <QQmlEngine>
#include <QtQuickTest>

class NetTcpQmlSetup : public common::testing::QmlTestSetup {
    void registerTypes() override
    {
        net::tcp::registerQmlTypes(nullptr, 1, 0);
        net::tcp::loadQmlResources();
        stringify::loadQmlResources();
        common::testing::FreePorts::registerTypes();
        qmlRegisterType<net::tcp::testing::EchoServer>("NetTcpTesting", 1, 0, "EchoServer");
        qmlRegisterType<net::tcp::testing::EchoSocket>("NetTcpTesting", 1, 0, "EchoSocket");
    }

    void prepareEngine(QQmlEngine* engine) override { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(nettcp, NetTcpQmlSetup)
