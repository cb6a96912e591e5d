#include "FrontEndBench.h"

#include "app/Application.h"
#include "app/FrontEnd.h"

#include "common/testing/QmlWindow.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QSurfaceFormat>
#include <QTemporaryDir>

namespace tesmir::bench {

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
        return created;
    }();
    return *shared;
}

} // namespace tesmir::bench
