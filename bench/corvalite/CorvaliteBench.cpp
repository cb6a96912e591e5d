// The icon catalogue: building it and registering it as a QML singleton, and the first read of an
// icon from QML in a fresh engine (time, heap growth and resident memory), beside the plain form
// a user would write without a generated class: a map of the same names and URLs, built from
// the stem list at start-up and handed to QML as a JavaScript singleton.
#include "controls/Corvalite.h"
#include "controls/Icons.h"
#include "controls/IconsSingleton.h"

#include "ResidentMemory.h"

#include "common/testing/MallocCounter.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantMap>
#include <qqml.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_corvalite";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

const QStringList& stems()
{
    static const QStringList list = [] {
        QFile file(QStringLiteral(ICON_STEMS));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("no stem list");
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }();
    return list;
}

// The baseline: names derived from the stems at run time, as the catalogue's generator does.
QVariantMap iconMap()
{
    static const QStringList reserved{ QStringLiteral("console"), QStringLiteral("delete"), QStringLiteral("export"),
        QStringLiteral("function"), QStringLiteral("import"), QStringLiteral("linux"), QStringLiteral("null"),
        QStringLiteral("package"), QStringLiteral("switch") };
    QVariantMap map;
    for (const QString& stem : stems()) {
        const QStringList pieces = stem.split(QLatin1Char('-'));
        QString name = pieces.first();
        for (int i = 1; i < pieces.size(); ++i)
            name += pieces.at(i).left(1).toUpper() + pieces.at(i).mid(1);
        if (reserved.contains(name))
            name += QLatin1Char('_');
        map.insert(name, QStringLiteral("qrc:/Corvalite/Icons/%1.svg").arg(stem));
    }
    return map;
}

void registerMap()
{
    qmlRegisterSingletonType("IconMap", 1, 0, "Icons",
        [](QQmlEngine*, QJSEngine* engine) { return engine->toScriptValue(iconMap()); });
}

void BM_CatalogueBuildAndRegister(benchmark::State& state)
{
    application();
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        corvalite::Icons icons;
        benchmark::DoNotOptimize(&icons);
        __Corvalite_registerIconsSingleton();
    }
    state.counters["allocs"] = benchmark::Counter(double(counter.allocations()) / double(state.iterations()));
}
BENCHMARK(BM_CatalogueBuildAndRegister)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_MapBuildAndRegister(benchmark::State& state)
{
    application();
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        QVariantMap map = iconMap();
        benchmark::DoNotOptimize(&map);
        registerMap();
    }
    state.counters["allocs"] = benchmark::Counter(double(counter.allocations()) / double(state.iterations()));
}
BENCHMARK(BM_MapBuildAndRegister)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A fresh engine per iteration reads one icon; only the read (compiling and creating the object
// that holds it) is timed.
void firstRead(benchmark::State& state, const QByteArray& import)
{
    application();
    const QByteArray source = import + "\nimport QtQml 2.15\nQtObject { property string url: Icons.abTesting }";
    double heap = 0;
    double resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get());
        const long before = corvalitebench::residentKiB();
        common::testing::MallocCounter counter;
        state.ResumeTiming();
        component.setData(source, QUrl());
        std::unique_ptr<QObject> object(component.create());
        state.PauseTiming();
        if (!object || !object->property("url").toString().endsWith(QLatin1String("ab-testing.svg")))
            state.SkipWithError("the icon was not read");
        heap += double(counter.heapGrowth());
        resident += double(corvalitebench::residentKiB() - before);
        object.reset();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["heapKiB"] = benchmark::Counter(heap / 1024 / double(state.iterations()));
    state.counters["rssKiB"] = benchmark::Counter(resident / double(state.iterations()));
}

void BM_CatalogueFirstQmlRead(benchmark::State& state)
{
    corvalite::registerQmlTypes();
    firstRead(state, "import Corvalite 1.0");
}
BENCHMARK(BM_CatalogueFirstQmlRead)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_MapFirstQmlRead(benchmark::State& state)
{
    registerMap();
    firstRead(state, "import IconMap 1.0");
}
BENCHMARK(BM_MapFirstQmlRead)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace
