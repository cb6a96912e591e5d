// The 3D stage over the front end's fixture show.
#include "FrontEndQmlSetup.h"

#include "common/testing/qml/GuiWatchdog.h"

#include <QQuickWindow>
#include <QtQuickTest>

#include <memory>

namespace {

// Seen by QML as `sceneGraphs`: a window whose scene graph and OpenGL context are wiped while it
// is hidden, as when it moves to another screen of its own, and made again.
class SceneGraphs : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void renew(QQuickWindow* window)
    {
        window->setPersistentSceneGraph(false);
        window->setPersistentOpenGLContext(false);
        window->hide();
        window->releaseResources();
        window->show();
        window->setPersistentSceneGraph(true);
        window->setPersistentOpenGLContext(true);
    }
};

// A Qt 3D renderer that hangs the window fails the run within two minutes.
class StageQmlSetup : public tesmir::test::FrontEndQmlSetup {
protected:
    void registerTypes() override
    {
        FrontEndQmlSetup::registerTypes();
        _watchdog = std::make_unique<common::testing::GuiWatchdog>(std::chrono::minutes(2));
    }

    void prepareEngine(QQmlEngine* engine) override
    {
        FrontEndQmlSetup::prepareEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("sceneGraphs"), new SceneGraphs(engine));
    }

private:
    std::unique_ptr<common::testing::GuiWatchdog> _watchdog;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(stage, StageQmlSetup)

#include "StageQmlTest.moc"
