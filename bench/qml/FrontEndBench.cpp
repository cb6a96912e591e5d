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

#include <utility>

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
    created->setParent(&engine);
}

} // namespace

Application& frontEndApplication(const char* name)
{
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    static Application* app = [] {
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSwapInterval(0);
        QSurfaceFormat::setDefaultFormat(format);
        new QGuiApplication(argc, argv);
        static QTemporaryDir home;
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

BenchWindow::BenchWindow(const char* source, const QSize& size)
    : root(common::testing::showQml(frontEndEngine(), source, window, size))
{
}

FrameCounter::FrameCounter(QQuickWindow& window, std::function<bool()> shows)
    : _shows(std::move(shows))
{
    connect(&window, &QQuickWindow::afterSynchronizing, this, [this] {
        const int synced = ++_synced;
        if (!_shows || _shows())
            _showing = synced;
    }, Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] {
        _swapped = _showing.load();
        // Only a wait's frame wakes the GUI thread: counting alone posts nothing.
        if (_swapped.load() > _awaited.load())
            QMetaObject::invokeMethod(this, &FrameCounter::wake, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}

bool FrameCounter::waitForFrameAfter(int synced, int capMs)
{
    QEventLoop loop;
    QTimer cap;
    cap.setSingleShot(true);
    QObject::connect(&cap, &QTimer::timeout, &loop, &QEventLoop::quit);
    _loop = &loop;
    _awaited = synced;
    // A swap before the wait was set up posted no wake.
    if (_swapped.load() <= synced) {
        cap.start(capMs);
        loop.exec();
    }
    _awaited = INT_MAX;
    _loop = nullptr;
    return _swapped.load() > synced;
}

// A wake left over from an earlier wait finds its own condition or none.
void FrameCounter::wake()
{
    if (_loop && _swapped.load() > _awaited.load())
        _loop->quit();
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
        if (done() || clock.elapsed() > capMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    return done();
}

QQuickItem* itemNamed(QQuickItem* item, const QString& name, const char* className)
{
    if (item->objectName() == name && item->inherits(className))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = itemNamed(child, name, className))
            return found;
    }
    return nullptr;
}

} // namespace tesmir::bench
