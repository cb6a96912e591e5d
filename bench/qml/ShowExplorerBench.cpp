// The show explorer (900 x 800, under a real X server and OpenGL: Xvfb with Mesa's software
// renderer; the program starts one for itself when there is no display) over the demo show, and
// over the demo show with 500 targets. Measured: the time from a click on a category of the rail
// to the swapped frame that shows its page, per page, and the heap allocations of that switch.
// Each switch starts from the show page (the show page from the Vorn page). The first visit of a
// page makes it; the view keeps its pages and makes the others in the background, so the switches
// measured after that only show a page made before. Beside it the
// plain form a user would write: a column of buttons beside a Loader of a ListView of the same
// targets (a Text per row) and a Column of a few Switches and TextFields.
#include "FrontEndBench.h"

#include "app/Application.h"
#include "app/StartUp.h"
#include "app/Station.h"
#include "model/layout/AreaList.h"
#include "model/layout/AreaViewUid.h"
#include "model/layout/UserList.h"
#include "model/layout/UserPageList.h"
#include "model/layout/UserReference.h"
#include "model/layout/UserScreenList.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"

#include "common/testing/FrameCounter.h"
#include "common/testing/MallocCounter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using tesmir::bench::itemNamed;

constexpr int SWITCHES = 30;

const char* const viewSource = R"(
import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ShowExplorer 1.0 as ShowExplorer
ShowExplorer.View {
    width: 900; height: 800
    Component.onCompleted: Stores.Application.devMode = true
})";

const char* const plainSource = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import Tesmir 1.0 as Tesmir
Row {
    width: 900; height: 800
    property int category: 0
    Column {
        Repeater {
            model: [0, 2, 3, 6, 7, 8]
            Button { objectName: "rail" + modelData; text: modelData; onClicked: category = modelData }
        }
    }
    Loader {
        width: 800; height: 800
        sourceComponent: category === 3 ? targets : settings
    }
    Component {
        id: targets
        Row {
            ListView {
                width: 208; height: 800
                model: Tesmir.Show.targets
                delegate: Text { text: model.name; height: 48; color: "white" }
            }
            Column {
                TextField { text: "name" }
                TextField { text: "#FF0000" }
                Switch { text: "Manual" }
                TextField { text: "0.00" }
            }
        }
    }
    Component {
        id: settings
        Column {
            Repeater {
                model: 12
                Switch { text: "Setting " + index }
            }
            TextField { text: "value" }
        }
    }
})";

// The demo show, user 1 logged in, with `targets` targets in all.
tesmir::Area* prepareShow(tesmir::Application& app, int targets)
{
    tesmir::Station* station = app.stationObject();
    station->newDemoShow();
    station->userReference()->setRefId(1);
    tesmir::Show* show = app.showObject();
    while (show->targetList()->count() < targets)
        show->targetList()->append();
    tesmir::AreaList* areas = show->getUserPage(1, 1, 2)->areaList();
    for (const auto& row : areas->rows()) {
        if (row.item->viewId() == tesmir::AreaViewUid::ShowExplorerView)
            return row.item;
    }
    return nullptr;
}

// Clicks the rail button of `category`; the time to the frame after it, -1 when none came.
double clickAndDraw(tesmir::bench::BenchWindow& view, common::testing::FrameCounter& frames, int category,
    std::size_t* allocations = nullptr)
{
    QQuickItem* button = itemNamed(view.root.get(), QStringLiteral("rail%1").arg(category));
    if (!button)
        return -1;
    const QPoint centre = button->mapToScene({button->width() / 2, button->height() / 2}).toPoint();
    QElapsedTimer clock;
    common::testing::MallocCounter counter;
    const int before = frames.synced();
    clock.start();
    QTest::mouseClick(&view.window, Qt::LeftButton, {}, centre);
    view.window.update();
    if (!frames.waitForFrameAfter(before, 5000))
        return -1;
    if (allocations)
        *allocations += counter.allocations();
    return double(clock.nsecsElapsed()) / 1e6;
}

void measure(benchmark::State& state, const char* source, int targets)
{
    // The demo show's resource, before the application exists.
    tesmir::StartUp::initialize();
    tesmir::Application& app = tesmir::bench::frontEndApplication("bench_show_explorer");
    // The front end's preferences are settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Brelvane"));
    const int category = int(state.range(0));
    const int away = category == 0 ? 6 : 0;
    for (auto _ : state) {
        tesmir::Area* area = prepareShow(app, targets);
        // Made before the window and gone after it: the render thread reaches it until then.
        std::unique_ptr<common::testing::FrameCounter> frames;
        tesmir::bench::BenchWindow view(source, {900, 800});
        if (!view.root || !area) {
            state.SkipWithError("the view did not load");
            return;
        }
        view.root->setProperty("area", QVariant::fromValue<QObject*>(area));
        frames = std::make_unique<common::testing::FrameCounter>(view.window);
        const int atOpening = frames->synced();
        view.window.update();
        if (!frames->waitForFrameAfter(atOpening, 5000)) {
            state.SkipWithError("no first frame");
            return;
        }
        // The first visit makes the page, unless the page is the first one shown.
        if (category != 0)
            state.counters["firstVisitMs"] = clickAndDraw(view, *frames, category);
        // Then the pages the view makes in the background are all made.
        const QVariant ahead = view.root->property("pagesMadeAhead");
        QElapsedTimer waited;
        waited.start();
        while (ahead.isValid() && view.root->property("pagesMadeAhead").toInt() < 7 && waited.elapsed() < 10000)
            QTest::qWait(50);
        std::vector<double> samples;
        std::size_t allocations = 0;
        for (int k = 0; k < SWITCHES; ++k) {
            const double back = clickAndDraw(view, *frames, away);
            const double shown = clickAndDraw(view, *frames, category, &allocations);
            if (back < 0 || shown < 0) {
                state.SkipWithError("a frame did not come");
                return;
            }
            samples.push_back(shown);
        }
        std::sort(samples.begin(), samples.end());
        state.counters["clickToFrameMs"] = std::accumulate(samples.begin(), samples.end(), 0.0) / double(SWITCHES);
        state.counters["clickToFrameP95Ms"] = samples[samples.size() * 95 / 100];
        state.counters["clickToFrameMaxMs"] = samples.back();
        state.counters["allocsPerSwitch"] = double(allocations) / double(SWITCHES);
    }
}

void BM_ShowExplorerDemoShow(benchmark::State& state) { measure(state, viewSource, 0); }
void BM_ShowExplorer500Targets(benchmark::State& state) { measure(state, viewSource, 500); }
void BM_PlainLoader500Targets(benchmark::State& state) { measure(state, plainSource, 500); }

// The show, trackers, targets, Vorn, timecode and UWB pages.
void pages(benchmark::internal::Benchmark* b)
{
    for (int category : {0, 2, 3, 6, 7, 8})
        b->Arg(category);
}

BENCHMARK(BM_ShowExplorerDemoShow)->Apply(pages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ShowExplorer500Targets)->Apply(pages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PlainLoader500Targets)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
