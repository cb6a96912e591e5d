// The library's debug views under Qt Quick Test, over the machine's own interfaces.
#include "controls/Corvalite.h"
#include "net/iface/NetIface.h"
#include "platform/sortfilterproxy/SortFilterProxy.h"

#include "common/testing/qml/QmlTestSetup.h"

#include <QQmlEngine>
#include <QtQuickTest>

class NetIfaceQmlSetup : public common::testing::QmlTestSetup {
    void registerTypes() override
    {
        // Types and resources of the controls, the library and the proxy model are all registered
        // here, since the views can import only what is registered.
        corvalite::loadQmlResources(true);
        corvalite::registerQmlTypes();
        netiface::registerQmlTypes("NetIface", 1, 0);
        netiface::loadQmlResources();
        sortfilterproxy::registerQmlTypes();
    }

    // Makes the resource root an import path, so modules built into the program are found.
    void prepareEngine(QQmlEngine* engine) override { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(netiface, NetIfaceQmlSetup)
