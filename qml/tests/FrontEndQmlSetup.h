#pragma once

#include "FrontEndFixture.h"

#include "common/testing/qml/QmlTestSetup.h"

#include <QLibraryInfo>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace tesmir::test {

// The setup of a front-end QML test program: the program's application object and registration,
// each file in an engine set up as the program's, the fixture show as context property "fixture".
class FrontEndQmlSetup : public common::testing::QmlTestSetup {
protected:
    void registerTypes() override { _fixture = std::make_unique<FrontEndFixture>(); }

    void prepareEngine(QQmlEngine* engine) override
    {
        engine->setImportPathList({QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath), QStringLiteral("qrc:/"),
            QStringLiteral("qrc:/qt-project.org/imports")});
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), _fixture.get());
        _fixture->prepare(engine);
        _fixture->reset();
    }

private:
    std::unique_ptr<FrontEndFixture> _fixture;
};

} // namespace tesmir::test
