// An answer of 2000 tokens streaming into the assistant view, as at 50 tokens a second: each
// token is one update of the answer and gets a frame of its own (one every 20 ms, more than a
// 60 Hz frame). Time is not waited for: the run gives the next token as soon as the frame of the
// previous one is out, and measures each frame, from the update to the swapped frame, under a
// real X server and OpenGL (Xvfb with Mesa's software renderer; the program starts one for itself
// when there is no display). The view replaces the whole answer text at each token, as the
// stream carries it; beside it the plain form a user would write, a TextEdit of the same font and
// width that appends each token.
#include "app/Application.h"
#include "app/FrontEnd.h"
#include "ui/FakeWayfellController.h"
#include "ui/WayfellModel.h"

#include "common/testing/FrameCounter.h"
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
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int TOKENS = 2000;
constexpr double TOKEN_PERIOD_MS = 1000.0 / 50;

// The k-th token: words of a few letters, a paragraph every 40 tokens.
QString token(int k)
{
    static const char* const words[] = {"the ", "stage ", "target ", "enters ", "area ", "three ", "and ", "light "};
    return QString::fromLatin1(words[k % 8]) + (k % 40 == 39 ? QStringLiteral("\n\n") : QString());
}

QGuiApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_wayfell_stream";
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

// A window of 600 x 700 showing `source` (the root item's QML) with "assistant" in its context,
// and its frames.
struct StreamWindow {
    explicit StreamWindow(const QByteArray& source)
    {
        common::testing::useProgramImportPaths(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("assistant"), &controller);
        frames = std::make_unique<common::testing::FrameCounter>(window);
        root = common::testing::showQml(engine, source, window, {600, 700});
    }

    tesmir::FakeWayfellController controller;
    QQmlEngine engine;
    // Gone after the window: the render thread reaches it until then.
    std::unique_ptr<common::testing::FrameCounter> frames;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

// Runs the stream: `update` shows token k; returns each frame's time in ms, or none when a frame
// never came.
std::vector<double> streamFrames(StreamWindow& view, const std::function<void(int)>& update)
{
    common::testing::FrameCounter& frames = *view.frames;
    const int atOpening = frames.synced();
    view.window.update();
    if (!frames.waitForFrameAfter(atOpening, 5000)) {
        qWarning("no first frame");
        return {};
    }
    std::vector<double> times;
    QElapsedTimer clock;
    for (int k = 0; k < TOKENS; ++k) {
        const int before = frames.synced();
        clock.start();
        update(k);
        // A change the window does not show (a line out of sight) still costs its frame.
        view.window.update();
        if (!frames.waitForFrameAfter(before, 5000)) {
            qWarning("no frame after token %d", k);
            return {};
        }
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return times;
}

void report(benchmark::State& state, std::vector<double> times)
{
    const auto lastHundred = times.end() - 100;
    state.counters["lastFramesMeanMs"] = std::accumulate(lastHundred, times.end(), 0.0) / 100;
    state.counters["meanMs"] = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    state.counters["framesOver20ms"] =
        double(std::count_if(times.begin(), times.end(), [](double ms) { return ms > TOKEN_PERIOD_MS; }));
    std::sort(times.begin(), times.end());
    state.counters["p95Ms"] = times[times.size() * 95 / 100];
    state.counters["maxMs"] = times.back();
}

void BM_WayfellViewReplacesTheAnswer(benchmark::State& state)
{
    application();
    for (auto _ : state) {
        StreamWindow view("import QtQuick 2.15\nimport Tesmir.Views.Wayfell 1.0 as Wayfell\n"
                          "Wayfell.View { width: 600; height: 700; model: assistant.model; controller: assistant }");
        if (!view.root) {
            state.SkipWithError("the view did not load");
            return;
        }
        tesmir::WayfellModel* model = view.controller.model();
        model->chatModel()->appendQuestion(QStringLiteral("How to calibrate ossel ?"));
        model->setIsStreaming(true);
        tesmir::ChatModelEntry* answer = model->chatModel()->get(1);
        QString text;
        const std::vector<double> times = streamFrames(view, [&](int k) {
            text += token(k);
            answer->setMessage(text.trimmed());
            emit model->streamTokenReceived();
        });
        if (times.empty()) {
            state.SkipWithError("a frame did not come");
            return;
        }
        report(state, times);
    }
}
BENCHMARK(BM_WayfellViewReplacesTheAnswer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_PlainTextEditAppends(benchmark::State& state)
{
    application();
    for (auto _ : state) {
        StreamWindow view("import QtQuick 2.15\nimport Corvalite 1.0 as C\n"
                          "Flickable { width: 600; height: 700; contentHeight: edit.height\n"
                          "  function add(token) { edit.insert(edit.length, token); contentY = Math.max(0, contentHeight - height) }\n"
                          "  TextEdit { id: edit; width: 568; x: 16; readOnly: true; wrapMode: TextEdit.Wrap;"
                          "    textFormat: TextEdit.PlainText; font: C.Style.textTheme.body1; color: C.Style.colorTheme.primaryText } }");
        if (!view.root) {
            state.SkipWithError("the view did not load");
            return;
        }
        const std::vector<double> times = streamFrames(view, [&](int k) {
            QMetaObject::invokeMethod(view.root.get(), "add", Q_ARG(QVariant, token(k)));
        });
        if (times.empty()) {
            state.SkipWithError("a frame did not come");
            return;
        }
        report(state, times);
    }
}
BENCHMARK(BM_PlainTextEditAppends)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
