// The library's debug views under Qt Quick Test, over a sending server and a receiving one on
// loopback.
#include "controls/Corvalite.h"
#include "net/stringify/Stringify.h"
#include "net/udp/NetUdp.h"
#include "psn/Psn.h"

#include "common/testing/qml/PrivateNetworkQmlSetup.h"

#include <QLocale>
#include <QtQuickTest>

class PsnQmlSetup : public common::testing::PrivateNetworkQmlSetup {
    void registerLibraryTypes() override
    {
        // Decimals typed with a comma, as an operator under such a locale types them.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        corvalite::loadQmlResources(true);
        corvalite::registerQmlTypes();
        netudp::registerQmlTypes();
        netudp::loadQmlResources();
        psn::registerQmlTypes();
        psn::loadQmlResources();
        stringify::loadQmlResources();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(psn, PsnQmlSetup)
