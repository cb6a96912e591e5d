// The QML cases of the front end's native types, registered as the application registers them.
#include "ui/QmlRegistration.h"

#include "common/testing/qml/QmlTestSetup.h"

#include <QtQuickTest>

class UiQmlSetup : public common::testing::QmlTestSetup {
    Q_OBJECT

protected:
    void registerTypes() override { tesmir::registerViewModelQmlTypes(); }
};

QUICK_TEST_MAIN_WITH_SETUP(ui_qml, UiQmlSetup)

#include "UiQmlTest.moc"
