// The kit as the views declare it, under Qt Quick Test.
#include "platform/sortfilterproxy/SortFilterProxy.h"

#include "common/testing/qml/QmlTestSetup.h"

#include <QLocale>
#include <QtQuickTest>

class SortFilterProxySetup : public common::testing::QmlTestSetup {
    void registerTypes() override
    {
        sortfilterproxy::registerQmlTypes();
        // Texts collate as on an operator's machine, not by code point as in the C locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(sortfilterproxy, SortFilterProxySetup)

#include "SortFilterProxyQmlTest.moc"
