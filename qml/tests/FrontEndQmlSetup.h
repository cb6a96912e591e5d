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
    // The root engine's places of the fixture's application: none, unless a program runs engines.
    virtual EngineSlots places() { return {}; }

    void registerTypes() override { _fixture = std::make_unique<FrontEndFixture>(places()); }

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

// The same, with a helper of the cases made over the fixture's application and seen by QML as
// `Rig::CONTEXT_NAME`.
template <class Rig>
class FrontEndQmlSetupWithRig : public FrontEndQmlSetup {
protected:
    void prepareEngine(QQmlEngine* engine) override
    {
        FrontEndQmlSetup::prepareEngine(engine);
        _rig = std::make_unique<Rig>(fixture().application());
        engine->rootContext()->setContextProperty(QString::fromLatin1(Rig::CONTEXT_NAME), _rig.get());
    }

private:
    std::unique_ptr<Rig> _rig;
};

} // namespace tesmir::test
