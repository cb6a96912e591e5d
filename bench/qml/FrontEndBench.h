#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>

#include <functional>
#include <memory>

namespace tesmir {
class Application;
}

class QQmlEngine;

namespace tesmir::bench {

// The program's application object over its own show, with the front end registered, in a
// QGuiApplication named `name` whose windows swap without waiting for the screen; made once.
Application& frontEndApplication(const char* name);
// The one QML engine of the run, with the program's import paths: the program's singletons
// belong to one engine.
QQmlEngine& frontEndEngine();

// A window of `size` showing the QML text `source` in the run's engine; no root when it does not
// load.
struct BenchWindow {
    BenchWindow(const char* source, const QSize& size);

    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

// Runs the event loop until `done` holds, looking every `pollMs` milliseconds; whether it held
// within `capMs`.
bool waitUntil(const std::function<bool()>& done, int capMs, int pollMs = 10);

// The first item below `item` (itself included), depth first, named `name` and of the class
// `className` or one derived from it; null when there is none.
QQuickItem* itemNamed(QQuickItem* item, const QString& name, const char* className = "QQuickItem");

} // namespace tesmir::bench
