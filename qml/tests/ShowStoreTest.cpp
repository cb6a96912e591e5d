// Runs the show store's QML cases over a real show, its show controller and a fake station,
// importing the edit path's modules from the program's resources.
#include "ShowStoreFixture.h"

#include "controllers/ControllerQmlTypes.h"
#include "controls/Corvalite.h"
#include "lumivex/QmlRegistration.h"
#include "model/QmlTypes.h"
#include "platform/quickflux/QuickFlux.h"
#include "qml/TesmirResources.h"
#include "ui/QmlRegistration.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>

#include <memory>

class ShowStoreSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        _fixture = std::make_unique<tesmir::test::ShowStoreFixture>();
        tesmir::registerQmlTypes();
        tesmir::registerQmlShow(&_fixture->show);
        tesmir::registerControllerQmlTypes(&_fixture->controller);
        qmlRegisterSingletonInstance<tesmir::test::QmlStation>("Tesmir", 1, 0, "Station", &_fixture->station);
        quickflux::registerQmlTypes();
        // What the other singletons of Tesmir.Stores import.
        corvalite::loadQmlResources(false);
        corvalite::registerQmlTypes();
        tesmir::registerViewModelQmlTypes();
        lumivex::registerQmlTypes();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        tesmir::registerTesmirResourceBundles();
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), _fixture.get());
    }

private:
    std::unique_ptr<tesmir::test::ShowStoreFixture> _fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(show_store, ShowStoreSetup)

#include "ShowStoreTest.moc"
