// The program's main window (1280 x 800, under a real X server and OpenGL: Xvfb with Mesa's
// software renderer; the program starts one for itself when there is no display) over the demo
// show, user 1 logged in, a window for each page measured. Measured, for each page the dock's
// page buttons reach: the time from the click on the page's button to the first frame swapped
// after the page is complete (every area showing its view, no visible loader still loading, a 3D
// stage having drawn), going there from the page before it in the dock. The window's first visit
// of each page, in the dock's order, is counted apart; the repetitions come back to it once the
// window has settled after those visits, with the heap allocations of the whole process (the
// render thread's and the software renderer's included) from the click to that frame.
// Beside it the plain form a user would write: a StackView of the same size whose buttons replace
// its page by a trivial page of four framed labels.
#include "FrontEndBench.h"

#include "app/Application.h"
#include "app/StartUp.h"
#include "app/Station.h"
#include "model/layout/AreaList.h"
#include "model/layout/FullScreenView.h"
#include "model/layout/UserPage.h"
#include "model/layout/UserReference.h"
#include "model/layout/UserScreen.h"
#include "model/show/Show.h"

#include "common/testing/FrameCounter.h"
#include "common/testing/MallocCounter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using common::testing::FrameCounter;
using tesmir::bench::itemNamed;
using tesmir::bench::waitUntil;

constexpr int REPETITIONS = 3;
// Loader.Loading.
constexpr int LOADING = 2;
constexpr int WAIT_MS = 20000;
constexpr int SETTLED_MS = 500;
// The dock's buttons in their order, by page uid.
const std::vector<int> dockPages{1, 2, 3, 4, 6, 5};

const char* const plainSource = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
Item {
    width: 1280; height: 800
    Column {
        id: buttons
        Repeater {
            model: [1, 2, 3, 4, 6, 5]
            Button {
                objectName: "page" + modelData
                text: modelData
                onClicked: stack.replace(page, { uid: modelData }, StackView.Immediate)
            }
        }
    }
    StackView {
        id: stack
        objectName: "content"
        x: buttons.width; width: parent.width - x; height: parent.height
        initialItem: page
    }
    Component {
        id: page
        Grid {
            property int uid: 1
            columns: 2
            Repeater {
                model: 4
                Rectangle {
                    width: stack.width / 2; height: stack.height / 2
                    color: "#303030"; border.color: "#606060"; radius: 8
                    Text { anchors.centerIn: parent; color: "white"; text: "Page " + uid + " area " + index }
                }
            }
        }
    }
})";

// Every visible loader done and every visible 3D stage drawn once, below `item`.
bool complete(QQuickItem* item)
{
    if (!item->isVisible())
        return true;
    if (item->inherits("QQuickLoader") && item->property("status").toInt() == LOADING)
        return false;
    const QVariant frames = item->property("framesDrawn");
    if (frames.isValid() && frames.toInt() < 1)
        return false;
    const auto children = item->childItems();
    return std::all_of(children.begin(), children.end(), complete);
}

int countNamed(QQuickItem* item, const QString& name)
{
    int count = item->objectName() == name && item->isVisible() ? 1 : 0;
    for (QQuickItem* child : item->childItems())
        count += countNamed(child, name);
    return count;
}

// The visible area layout of `page` below `item`.
QQuickItem* layoutOf(QQuickItem* item, const QObject* page)
{
    if (!item->isVisible())
        return nullptr;
    if (item->property("userPage").value<QObject*>() == page)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = layoutOf(child, page))
            return found;
    }
    return nullptr;
}

// A window whose page buttons are named "page" and the page uid, and whose shown content is
// complete when `ready` holds for the page uid; `owner` takes the window with it, before the
// frame counter that the window's signals reach.
struct SwitchRig {
    std::unique_ptr<FrameCounter> frames;
    std::unique_ptr<QObject> owner;
    QQuickWindow* window = nullptr;
    QQuickItem* content = nullptr;
    std::function<bool(int)> ready;

    // A left click at `at`, as the window system hands it over.
    void click(const QPointF& at)
    {
        const QPointF global = window->mapToGlobal(at.toPoint());
        QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(window, &release);
    }

    // The time from the click on the button of `page` to the first frame swapped after it is
    // complete; -1 when that does not come.
    double switchTo(int page)
    {
        QQuickItem* button = itemNamed(window->contentItem(), QStringLiteral("page%1").arg(page), "QQuickAbstractButton");
        if (!button)
            return -1;
        const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
        QElapsedTimer clock;
        clock.start();
        click(centre);
        if (!waitUntil([&] { return ready(page); }, WAIT_MS, 1))
            return -1;
        const int after = frames->synced();
        window->update();
        if (!waitUntil([&] { return frames->swapped() > after; }, WAIT_MS, 1))
            return -1;
        return double(clock.nsecsElapsed()) / 1e6;
    }
};

// The program's desktop root over the demo show, on the page before the dock's first; its content
// is the show page's area layout.
void openMainWindow(SwitchRig& rig)
{
    tesmir::StartUp::initialize();
    tesmir::Application& app = tesmir::bench::frontEndApplication("bench_page_switch");
    QCoreApplication::setOrganizationName(QStringLiteral("Brelvane"));
    tesmir::Station* station = app.stationObject();
    if (!station->newDemoShow())
        return;
    station->userReference()->setRefId(1);
    tesmir::UserScreen* screen = app.showObject()->getUserScreen(1, 1);
    if (!screen)
        return;
    screen->setFullScreenView(tesmir::FullScreenView::None);
    screen->setCurrentPageUid(uint(dockPages.back()));
    QQmlComponent component(&tesmir::bench::frontEndEngine(), QUrl(QStringLiteral("qrc:/Tesmir/MainDesktop.qml")));
    rig.owner.reset(component.create());
    if (!rig.owner) {
        qWarning("%s", qPrintable(component.errorString()));
        return;
    }
    QObject* root = rig.owner.get();
    waitUntil([&] { return root->property("windowItem").value<QObject*>() && !root->property("splashScreenItem").value<QObject*>(); }, WAIT_MS);
    rig.window = qobject_cast<QQuickWindow*>(root->property("windowItem").value<QObject*>());
    if (!rig.window)
        return;
    rig.window->resize(1280, 800);
    rig.frames = std::make_unique<FrameCounter>(*rig.window);
    QQuickItem* loader = nullptr;
    waitUntil([&] {
        loader = itemNamed(rig.window->contentItem(), QStringLiteral("contentLoader"));
        return loader && loader->property("item").value<QQuickItem*>();
    }, WAIT_MS);
    rig.content = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    rig.ready = [&app, content = rig.content](int page) {
        tesmir::UserPage* shown = app.showObject()->getUserPage(1, 1, page);
        QQuickItem* layout = shown ? layoutOf(content, shown) : nullptr;
        return layout && countNamed(layout, QStringLiteral("viewLoader")) == shown->areaList()->count() && complete(content);
    };
}

void openPlainWindow(SwitchRig& rig)
{
    tesmir::bench::frontEndApplication("bench_page_switch");
    auto* view = new tesmir::bench::BenchWindow(plainSource, {1280, 800});
    auto* owner = new QObject;
    QObject::connect(owner, &QObject::destroyed, [view] { delete view; });
    rig.owner.reset(owner);
    if (!view->root)
        return;
    rig.window = &view->window;
    rig.content = itemNamed(view->root.get(), QStringLiteral("content"));
    rig.frames = std::make_unique<FrameCounter>(view->window);
    rig.ready = [content = rig.content](int page) {
        auto* shown = content ? content->property("currentItem").value<QQuickItem*>() : nullptr;
        return shown && shown->property("uid").toInt() == page && complete(content);
    };
    waitUntil([&] { return rig.frames->swapped() > 0; }, WAIT_MS);
}

// The page shown before `page` in the dock.
int pageBefore(int page)
{
    const auto at = std::find(dockPages.begin(), dockPages.end(), page);
    return at == dockPages.begin() ? dockPages.back() : *(at - 1);
}

// A window of its own for each benchmark, gone with it: its render thread would otherwise draw on
// while the process ends.
void measure(benchmark::State& state, void (*open)(SwitchRig&))
{
    const int page = int(state.range(0));
    for (auto _ : state) {
        SwitchRig rig;
        open(rig);
        if (!rig.window || !rig.content) {
            state.SkipWithError("the window did not load");
            return;
        }
        // Every page once, in the dock's order.
        double first = -1;
        for (int visited : dockPages) {
            const double shown = rig.switchTo(visited);
            first = visited == page ? shown : first;
        }
        // Then what the pages do after their first frame (pages made in the background, a
        // stage settling) is done: no frame for half a second.
        int lastSwap = -1;
        QElapsedTimer still;
        waitUntil([&] {
            if (rig.frames->swapped() != lastSwap) {
                lastSwap = rig.frames->swapped();
                still.start();
            }
            return still.elapsed() > SETTLED_MS;
        }, WAIT_MS);
        std::vector<double> samples;
        std::size_t allocations = 0;
        for (int k = 0; k < REPETITIONS; ++k) {
            const double away = rig.switchTo(pageBefore(page));
            common::testing::MallocCounter counter;
            const double shown = rig.switchTo(page);
            allocations += counter.allocations();
            if (first < 0 || away < 0 || shown < 0) {
                state.SkipWithError("a page did not complete");
                return;
            }
            samples.push_back(shown);
        }
        std::sort(samples.begin(), samples.end());
        state.counters["firstVisitMs"] = first;
        state.counters["minMs"] = samples.front();
        state.counters["medianMs"] = samples[samples.size() / 2];
        state.counters["allocsPerSwitch"] = double(allocations) / REPETITIONS;
        rig.owner.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_MainWindowPageSwitch(benchmark::State& state) { measure(state, openMainWindow); }
void BM_PlainStackViewReplace(benchmark::State& state) { measure(state, openPlainWindow); }

void pages(benchmark::internal::Benchmark* b)
{
    for (int page : dockPages)
        b->Arg(page);
}

// The plain window first: a main window leaves the style singleton holding its themes as it goes.
BENCHMARK(BM_PlainStackViewReplace)->Apply(pages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_MainWindowPageSwitch)->Apply(pages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
