// 1000 log lines reaching the log view one by one with auto scroll on, then the full view
// scrolled 800 steps of 37 px, 400 down and 400 back up (turning at an end it meets on the way),
// under a real X server and OpenGL (Xvfb with Mesa's software renderer; the program starts one for
// itself when there is no display). Each line is one batch of the log (append period 0) and gets
// its frame; each scroll step gets its frame. Measured: the time from the line (or the step) to the
// swapped frame, and the heap allocations per line or step. Beside it the plain form a user would
// write: a ListView of Text rows over the same log that goes to its end on each new line, scrolled
// the same steps: its rows are of other heights, so a walk to its end would be another length.
#include "app/Application.h"
#include "app/FrontEnd.h"
#include "model/logs/LogEntryModel.h"

#include "common/testing/FrameCounter.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/QmlWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int LINES = 1000;
// Not a divisor of a row's height, so rows enter and leave at every offset.
constexpr int SCROLL_STEP = 37;
// Half down, half back up; either list is longer than the way down.
constexpr int SCROLL_STEPS = 800;

const char* const logViewSource = R"(
import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Theme 1.0 as TT
import Tesmir.Views.LogEntry 1.0 as LogEntry
LogEntry.LogEntryListView {
    width: 600; height: 700
    model: logModel
    autoScroll: true
    TT.TextTheme { id: textTheme }
    Component.onCompleted: C.Style.textTheme = textTheme
})";

const char* const plainSource = R"(
import QtQuick 2.15
import Corvalite 1.0 as C
ListView {
    id: list
    width: 600; height: 700
    model: logModel
    clip: true
    onCountChanged: positionViewAtEnd()
    delegate: Text {
        width: list.width - 16
        text: model.timestamp + "  " + model.category + "  " + model.log
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: "Fira Code"
        font.pixelSize: 12
        color: C.Style.colorTheme.primaryText
    }
})";

QGuiApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_log_view";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSwapInterval(0);
        QSurfaceFormat::setDefaultFormat(format);
        auto* created = new QGuiApplication(argc, argv);
        static QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        static tesmir::Application tesmirApplication{tesmir::EngineSlots{}};
        tesmirApplication.registerToQml();
        tesmir::registerFrontEndQmlTypes();
        tesmir::loadFrontEndResources();
        return created;
    }();
    return *app;
}

// The k-th line: a few words, every seventh long enough to wrap.
QString line(int k)
{
    QString text = QStringLiteral("target %1 enters area %2").arg(k).arg(k % 7);
    if (k % 7 == 6)
        text += QStringLiteral(": the tracking core reports a new position, a speed and a prediction for it");
    return text;
}

// A window of 600 x 700 showing `source` over a log of its own that shows each line at once, and
// its frames.
struct LogWindow {
    explicit LogWindow(const char* source)
    {
        log.setLogsAppendPeriod(0);
        common::testing::useProgramImportPaths(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("logModel"), &log);
        frames = std::make_unique<common::testing::FrameCounter>(window);
        list = common::testing::showQml(engine, source, window, {600, 700});
    }

    tesmir::LogEntryModel log;
    QQmlEngine engine;
    // Gone after the window: the render thread reaches it until then.
    std::unique_ptr<common::testing::FrameCounter> frames;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> list;
};

// Runs `step` until it returns false, each step followed by its frame; each frame's time in ms,
// or none when a frame never came.
std::vector<double> frameTimes(LogWindow& view, const std::function<bool(int)>& step)
{
    common::testing::FrameCounter& frames = *view.frames;
    const int atOpening = frames.synced();
    view.window.update();
    if (!frames.waitForFrameAfter(atOpening, 5000))
        return {};
    std::vector<double> times;
    QElapsedTimer clock;
    for (int k = 0;; ++k) {
        const int before = frames.synced();
        clock.start();
        if (!step(k))
            break;
        view.window.update();
        if (!frames.waitForFrameAfter(before, 5000))
            return {};
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return times;
}

// False, with the run marked skipped, when a frame never came.
bool report(benchmark::State& state, std::vector<double> times)
{
    if (times.empty()) {
        state.SkipWithError("a frame did not come");
        return false;
    }
    const std::size_t last = std::min<std::size_t>(100, times.size());
    state.counters["lastFramesMeanMs"] = std::accumulate(times.end() - std::ptrdiff_t(last), times.end(), 0.0) / double(last);
    state.counters["meanMs"] = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    std::sort(times.begin(), times.end());
    state.counters["p95Ms"] = times[times.size() * 95 / 100];
    state.counters["maxMs"] = times.back();
    return true;
}

// Measures a fresh view of `source` at each iteration; `measure` returns false to stop the run.
void eachView(benchmark::State& state, const char* source, const std::function<bool(LogWindow&)>& measure)
{
    application();
    for (auto _ : state) {
        LogWindow view(source);
        if (!view.list) {
            state.SkipWithError("the view did not load");
            return;
        }
        if (!measure(view))
            return;
    }
}

void appendLines(benchmark::State& state, const char* source)
{
    eachView(state, source, [&](LogWindow& view) {
        common::testing::MallocCounter counter;
        const std::vector<double> times = frameTimes(view, [&](int k) {
            if (k == LINES)
                return false;
            view.log.addInfo(line(k), QStringLiteral("vorn"));
            return true;
        });
        state.counters["allocsPerLine"] = double(counter.allocations()) / LINES;
        state.counters["heapGrowthKiB"] = double(counter.heapGrowth()) / 1024;
        return report(state, times);
    });
}

// Step k of the walk: down the view for the first half of the steps, up for the second, turning
// at an end it meets on the way; false after the last. The bounds are read at each step: the list
// learns its rows' heights as they come into view.
class ScrollWalk {
public:
    explicit ScrollWalk(QQuickItem& list) : _list(list) {}

    bool step(int k)
    {
        if (k == SCROLL_STEPS)
            return false;
        if (k == SCROLL_STEPS / 2)
            _down = false;
        const qreal top = _list.property("originY").toReal();
        const qreal end = top + _list.property("contentHeight").toReal() - _list.height();
        const qreal y = _list.property("contentY").toReal();
        if (_down ? y >= end : y <= top)
            _down = !_down;
        _list.setProperty("contentY", _down ? std::min(y + SCROLL_STEP, end) : std::max(y - SCROLL_STEP, top));
        return true;
    }

private:
    QQuickItem& _list;
    bool _down = true;
};

void scrollLines(benchmark::State& state, const char* source)
{
    eachView(state, source, [&](LogWindow& view) {
        for (int k = 0; k < LINES; ++k)
            view.log.addInfo(line(k), QStringLiteral("vorn"));
        QMetaObject::invokeMethod(view.list.get(), "positionViewAtBeginning");
        ScrollWalk walk(*view.list);
        common::testing::MallocCounter counter;
        const std::vector<double> times = frameTimes(view, [&](int k) { return walk.step(k); });
        state.counters["steps"] = double(times.size());
        state.counters["allocsPerStep"] = times.empty() ? 0 : double(counter.allocations()) / double(times.size());
        return report(state, times);
    });
}

void BM_LogViewAppend(benchmark::State& state) { appendLines(state, logViewSource); }
BENCHMARK(BM_LogViewAppend)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_PlainListViewAppend(benchmark::State& state) { appendLines(state, plainSource); }
BENCHMARK(BM_PlainListViewAppend)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_LogViewScroll(benchmark::State& state) { scrollLines(state, logViewSource); }
BENCHMARK(BM_LogViewScroll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_PlainListViewScroll(benchmark::State& state) { scrollLines(state, plainSource); }
BENCHMARK(BM_PlainListViewScroll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
