// The library's debug views under Qt Quick Test, over live sockets on loopback.
#include "net/stringify/Stringify.h"
#include "net/udp/NetUdp.h"

#include "common/testing/NetworkNamespace.h"
#include "common/testing/qml/FreePorts.h"
#include "common/testing/qml/QmlTestSetup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <string>

class NetUdpQmlSetup : public common::testing::QmlTestSetup {
    void registerTypes() override
    {
        // Multicast joins stay inside a namespace of the program's own.
        std::string why;
        _privateNetwork = common::testing::NetworkNamespace::enterPrivate(why);
        netudp::registerQmlTypes();
        netudp::loadQmlResources();
        stringify::loadQmlResources();
        common::testing::FreePorts::registerTypes();
    }

    void prepareEngine(QQmlEngine* engine) override
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("privateNetwork"), _privateNetwork);
    }

    bool _privateNetwork = false;
};

QUICK_TEST_MAIN_WITH_SETUP(netudp, NetUdpQmlSetup)
