// The library's QML cases, with its resources, style and types in place as at start-up.
#include "controls/Corvalite.h"

#include "common/testing/qml/QmlTestSetup.h"

#include <QtQuickTest>

class CorvaliteQmlSetup : public common::testing::QmlTestSetup {
    void registerTypes() override
    {
        corvalite::loadQmlResources(true);
        corvalite::registerQmlTypes();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(corvalite, CorvaliteQmlSetup)
