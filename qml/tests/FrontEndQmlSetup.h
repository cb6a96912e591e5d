#pragma once

#include "FrontEndFixture.h"

#include "common/testing/qml/QmlTestSetup.h"

#include <QLibraryInfo>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace tesmir::test {

// Each QML test file's engine set up as the program's, with the fixture's show as "fixture".
class FrontEndQmlSetup : public common::testing::QmlTestSetup {
protected:
    FrontEndFixture& fixture() const { return *_fixture; }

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
