#pragma once

#include <QObject>

class QQmlEngine;

namespace common::testing {

// The setup object of a module's Qt Quick Test program:
//     class Setup : public common::testing::QmlTestSetup {
//         void registerTypes() override { mylib::registerQmlTypes(); }
//     };
//     QUICK_TEST_MAIN_WITH_SETUP(mylib, Setup)
// It arms the warning guard (any warning fails the test) and registers the test helpers, module
// "TesmirTesting" 1.0: the singletons `Pixels` and `QmlWarnings` (`QmlWarnings.expect(text)`).
class QmlTestSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);

protected:
    // Once, before any engine exists: the module's types.
    virtual void registerTypes() {}
    // For each test file's engine: import paths, context properties.
    virtual void prepareEngine(QQmlEngine*) {}
};

} // namespace common::testing
