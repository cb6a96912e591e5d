// The QML bench itself, with nothing of a library registered.
#include "common/testing/qml/QmlTestSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(qmlbench, common::testing::QmlTestSetup)
