/*
 * Sets up the process-wide pieces the front end benchmarks share and gives them ways to show QML,
 * wait and find items. The application and the engine are each built on first use and handed out
 * again afterwards, so state set in one benchmark is still there in the next. The application has
 * to come first, since a QML engine needs a running Qt application.
 */
#include "FrontEndBench.h"

#include "app/Application.h"
#include "app/FrontEnd.h"

#include "common/testing/QmlWindow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace tesmir::bench {

namespace {

// The program's dark look on the control library's style, as the window sets it; it lives as
// long as the engine.
void useDarkLook(QQmlEngine& engine)
{
    QQmlComponent look(&engine);
    look.setData(R"(
import QtQml 2.15
import Corvalite 1.0 as C
import Tesmir.Theme 1.0 as TT
QtObject {
    property QtObject dark: TT.DarkColorTheme {}
    property QtObject textTheme: TT.TextTheme {}
    Component.onCompleted: {
        C.Style.darkColorTheme = dark
        C.Style.theme = C.Style.Theme.Dark
        C.Style.textTheme = textTheme
    }
})",
        QUrl());
    QObject* created = look.create();
    if (!created)
        qFatal("%s", qPrintable(look.errorString()));
    // The component dies with this function; the parent keeps the theme objects that the style now
    // points to.
    created->setParent(&engine);
}

} // namespace

Application& frontEndApplication(const char* name)
{
    // QGuiApplication keeps references to argc and argv, so both must outlive this call. Only the
    // first caller's name is used.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    static Application* app = [] {
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSwapInterval(0);
        QSurfaceFormat::setDefaultFormat(format);
        new QGuiApplication(argc, argv);
        static QTemporaryDir home;
        // Set before the Application is constructed, so that whatever it looks up through these
        // variables lands in the temporary directory.
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        static Application tesmir{EngineSlots{}};
        tesmir.registerToQml();
        registerFrontEndQmlTypes();
        loadFrontEndResources();
        return &tesmir;
    }();
    return *app;
}

QQmlEngine& frontEndEngine()
{
    static QQmlEngine* shared = [] {
        auto* created = new QQmlEngine;
        common::testing::useProgramImportPaths(*created);
        useDarkLook(*created);
        return created;
    }();
    return *shared;
}

// The window is declared before the root, so it exists when showQml receives it and outlives the
// root on destruction.
BenchWindow::BenchWindow(const char* source, const QSize& size)
    : root(common::testing::showQml(frontEndEngine(), source, window, size))
{
}

// One repeating timer in one loop: the waits of a measured span allocate nothing at each look.
bool waitUntil(const std::function<bool()>& done, int capMs, int pollMs)
{
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(pollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The cap is checked only on a tick: with 1000 and 10, the loop ends at the first tick
        // past 1000 ms.
        if (done() || clock.elapsed() > capMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    // Asked again after the loop, so the condition must bear repeated calls.
    return done();
}

QQuickItem* itemNamed(QQuickItem* item, const QString& name, const char* className)
{
    if (item->objectName() == name && item->inherits(className))
        return item;
    // Walks the visual children, which can differ from the QObject children.
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = itemNamed(child, name, className))
            return found;
    }
    return nullptr;
}

} // namespace tesmir::bench
