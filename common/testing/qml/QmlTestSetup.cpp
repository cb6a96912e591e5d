/*
 * Registers the shared test helpers before the subclass's own types, then puts each new engine
 * under the warning guard before the subclass prepares it, so that warnings raised by that
 * preparation are caught too.
 */
#include "common/testing/qml/QmlTestSetup.h"

#include "common/testing/qml/Pixels.h"
#include "common/testing/qml/QmlWarningGuard.h"

#include <QQmlEngine>

namespace common::testing {

void QmlTestSetup::applicationAvailable()
{
    qmlRegisterSingletonType<Pixels>("TesmirTesting", 1, 0, "Pixels",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new Pixels; });
    qmlRegisterSingletonType<QmlWarningGuard>("TesmirTesting", 1, 0, "QmlWarnings", [](QQmlEngine*, QJSEngine*) {
        QObject* guard = QmlWarningGuard::instance();
        // The guard is a static object that outlives the engines, so none of them may delete it.
        QQmlEngine::setObjectOwnership(guard, QQmlEngine::CppOwnership);
        return guard;
    });
    registerTypes();
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine* engine)
{
    QmlWarningGuard::instance()->watch(engine);
    prepareEngine(engine);
}

} // namespace common::testing
