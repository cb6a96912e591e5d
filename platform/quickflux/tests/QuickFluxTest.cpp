// Runs the QML test cases of this folder, with the Flux kit registered.
#include "platform/quickflux/QuickFlux.h"

#include <QObject>
#include <QtQuickTest>

class QuickFluxSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { quickflux::registerQmlTypes(); }
};

QUICK_TEST_MAIN_WITH_SETUP(quickflux, QuickFluxSetup)

#include "QuickFluxTest.moc"
