// The front end's QML cases (actions, middlewares, stores, look, models) over the program's
// application object and its registration, each file in an engine set up as the program's.
#include "FrontEndFixture.h"

#include "common/testing/qml/QmlTestSetup.h"

#include <QLibraryInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class FrontEndQmlSetup : public common::testing::QmlTestSetup {
    void registerTypes() override { _fixture = std::make_unique<tesmir::test::FrontEndFixture>(); }

    void prepareEngine(QQmlEngine* engine) override
    {
        engine->setImportPathList({QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath), QStringLiteral("qrc:/"),
            QStringLiteral("qrc:/qt-project.org/imports")});
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), _fixture.get());
        _fixture->prepare(engine);
        _fixture->reset();
    }

    std::unique_ptr<tesmir::test::FrontEndFixture> _fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(front_end, FrontEndQmlSetup)

#include "FrontEndQmlTest.moc"
