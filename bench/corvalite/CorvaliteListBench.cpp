// A scrolling list of 1000 rows under a real X server and OpenGL (Xvfb with Mesa's software
// renderer; the program starts one for itself when there is no display): each row an IconLabel
// on a surface raised by ElevationEffect, beside the plain form a user would write without the
// library, a Text and an Image on a Rectangle. Measured: the time from a scroll step to the frame
// that shows it, and the memory the scrolled view holds (heap growth at malloc and resident set).
#include "controls/Corvalite.h"

#include "ResidentMemory.h"

#include "common/testing/FrameCounter.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/QmlWindow.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int ROWS = 1000;
constexpr int ROW_HEIGHT = 56;
// Not a divisor of the row height, so rows enter and leave at every offset.
constexpr int SCROLL_STEP = 37;

// A row of the list: a card on the list's background holding `card`, its own settings and content.
QByteArray rowSource(const char* card)
{
    return QByteArray(R"(
    Rectangle {
        width: ListView.view.width
        height: 56
        color: C.Style.backgroundColor
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: 4
            color: C.Style.cardColor
)") + card + "\n        }\n    }";
}

const char* const corvaliteCard = R"(
            layer.enabled: true
            layer.effect: C.ElevationEffect { elevation: 2 }
            C.IconLabel {
                anchors.fill: parent
                anchors.leftMargin: 12
                horizontalAlignment: Qt.AlignLeft
                text: "Row " + index
                icon.source: C.Icons.rocket
            })";

const char* const plainCard = R"(
            Image {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                sourceSize: Qt.size(24, 24)
                source: C.Icons.rocket
            }
            Text {
                x: 44
                anchors.verticalCenter: parent.verticalCenter
                text: "Row " + index
                color: C.Style.primaryTextColor()
                font: C.Style.textTheme.body2
            })";

QGuiApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_corvalite_list";
    static char* argv[] = { name, nullptr };
    static QGuiApplication* app = [] {
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSwapInterval(0);
        QSurfaceFormat::setDefaultFormat(format);
        auto* created = new QGuiApplication(argc, argv);
        corvalite::loadQmlResources(true);
        corvalite::registerQmlTypes();
        return created;
    }();
    return *app;
}

// A window of 800 x 600 showing the list, and its frames.
struct ListWindow {
    explicit ListWindow(const char* card)
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        const QByteArray source = QByteArray("import QtQuick 2.15\nimport Corvalite 1.0 as C\n"
                                             "ListView { width: 800; height: 600; model: ")
            + QByteArray::number(ROWS) + "\n delegate: " + rowSource(card) + "\n}";
        frames = std::make_unique<common::testing::FrameCounter>(window);
        list = common::testing::showQml(engine, source, window, {800, 600});
    }

    // Moves the list one step (back to the top after the end) and waits for the frame that shows
    // it.
    bool scrollOneFrame()
    {
        const qreal end = qreal(ROWS * ROW_HEIGHT) - list->height();
        const qreal next = list->property("contentY").toReal() + SCROLL_STEP;
        const int before = frames->synced();
        list->setProperty("contentY", next > end ? 0.0 : next);
        window.update();
        return frames->waitForFrameAfter(before, 5000);
    }

    QQmlEngine engine;
    // Gone after the window: the render thread reaches it until then.
    std::unique_ptr<common::testing::FrameCounter> frames;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> list;
};

void scrollList(benchmark::State& state, const char* card)
{
    application();
    const long residentBefore = corvalitebench::residentKiB();
    common::testing::MallocCounter counter;
    ListWindow view(card);
    if (!view.list) {
        state.SkipWithError("the list did not load");
        return;
    }
    const int atOpening = view.frames->synced();
    view.window.update();
    if (!view.frames->waitForFrameAfter(atOpening, 5000)) {
        state.SkipWithError("the window never drew");
        return;
    }
    // One pass over the whole list first: delegates, textures and caches reach their steady state.
    for (int i = 0; i < ROWS * ROW_HEIGHT / SCROLL_STEP; ++i)
        view.scrollOneFrame();
    state.counters["heapKiB"] = double(counter.heapGrowth()) / 1024;
    state.counters["rssKiB"] = double(corvalitebench::residentKiB() - residentBefore);
    for (auto _ : state) {
        if (!view.scrollOneFrame()) {
            state.SkipWithError("a frame did not come");
            return;
        }
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_IconLabelElevationList(benchmark::State& state)
{
    scrollList(state, corvaliteCard);
}
BENCHMARK(BM_IconLabelElevationList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

void BM_PlainTextImageList(benchmark::State& state)
{
    scrollList(state, plainCard);
}
BENCHMARK(BM_PlainTextImageList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

} // namespace
