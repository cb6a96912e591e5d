// One TesmirOsc feedback pass over a show that did not change since the last pass (100 targets,
// 50 areas, 20 modules, 8 devices of 4 cameras), beside the same pass written plainly: every
// key text built again and every value wrapped in a variant before it is compared.
#include "outputs/osc/OscEntries.h"
#include "outputs/osc/TesmirOscFeedback.h"

#include "model/ActionArea.h"
#include "model/ActionAreaList.h"
#include "model/Module.h"
#include "model/ModuleList.h"
#include "model/Show.h"
#include "model/Target.h"
#include "model/TargetList.h"
#include "model/Timecode.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"

#include "common/testing/MallocCounter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using tesmir::OscEntries;
using tesmir::OscEntry;
using tesmir::TesmirOscFeedback;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_oscfeedback";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

QString named(const char* kind, int i) { return QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(i); }

struct BenchShow {
    BenchShow()
    {
        for (int i = 1; i <= 100; ++i) {
            show.targetList()->insert(std::uint32_t(i), [i](tesmir::Target* t) {
                t->setName(named("Target", i));
                t->setPosition({float(i), 1, 2});
            });
        }
        for (int i = 1; i <= 50; ++i)
            show.actionAreaList()->insert(std::uint32_t(i), [i](tesmir::ActionArea* a) { a->setName(named("Area", i)); });
        for (int i = 1; i <= 20; ++i) {
            show.moduleList()->insert(std::uint32_t(i), [i](tesmir::Module* m) {
                m->setName(named("Module", i));
                m->setRxAvailable(true);
                m->setTxAvailable(true);
            });
        }
        for (int i = 1; i <= 8; ++i) {
            auto* device = show.lumivexDeviceList()->insert(std::uint32_t(i), [i](lumivex::Device* d) {
                d->setName(named("Device", i));
                d->setTemperatureAvailable(true);
            });
            for (int c = 1; c <= 4; ++c)
                device->cameras()->insert(std::uint32_t(c), [c](lumivex::Camera* camera) { camera->setName(named("Camera", c)); });
        }
    }

    tesmir::Show show;
};

// The pass as one would write it first: the key of every value built from the names each time.
class PlainFeedback {
public:
    explicit PlainFeedback(const tesmir::Show& show)
        : _show(show)
    {
    }

    int update(std::chrono::milliseconds elapsed)
    {
        pushAll();
        int sent = 0;
        auto& entries = _store.entries();
        for (auto it = entries.begin(); it != entries.end();) {
            OscEntry& entry = it.value();
            if (!entry.seen) {
                it = entries.erase(it);
                continue;
            }
            entry.seen = false;
            if (!entry.elapsed) {
                entry.elapsed = 0ms;
                emitMessage(it.key(), entry.value);
                ++sent;
            } else {
                *entry.elapsed += elapsed;
            }
            ++it;
        }
        return sent;
    }

private:
    static QString key(const QString& collection, const QString& name, const char* property)
    {
        return collection + QLatin1Char('/') + TesmirOscFeedback::escapeOscName(name) + QLatin1Char('/')
            + QLatin1String(property);
    }

    void push(const QString& key, const QVariant& value) { _store.push(key, value); }

    void pushAll()
    {
        push(QStringLiteral("uwb/kit_name"), _show.usedKitName());
        push(QStringLiteral("uwb/use_main_eliko_server"), _show.useMainElikoServer());
        const auto& timecode = *_show.timecodeObject();
        push(QStringLiteral("timecode/enabled"), timecode.enabled());
        push(QStringLiteral("timecode/connected"), timecode.connected());
        push(QStringLiteral("timecode/playback_enabled"), timecode.playbackEnabled());
        const QString targets = QStringLiteral("targets");
        for (const auto& row : _show.targetList()->rows()) {
            const auto& t = *row.item;
            push(key(targets, t.name(), "prediction"), t.prediction());
            push(key(targets, t.name(), "prediction_samples"), t.predictionSamples());
            push(key(targets, t.name(), "smoothing"), t.smoothingTime());
            push(key(targets, t.name(), "manualz"), t.manualZ());
            push(key(targets, t.name(), "manual"), t.manual());
            push(key(targets, t.name(), "position"), t.position());
        }
        const QString areas = QStringLiteral("action_areas");
        for (const auto& row : _show.actionAreaList()->rows()) {
            const auto& a = *row.item;
            push(key(areas, a.name(), "enabled"), a.enabled());
            push(key(areas, a.name(), "visible"), a.visible());
            push(key(areas, a.name(), "position"), a.position());
            push(key(areas, a.name(), "rotation"), a.rotation());
            push(key(areas, a.name(), "scale"), a.scale());
        }
        const QString ossels = QStringLiteral("ossels");
        for (const auto& row : _show.lumivexDeviceList()->rows()) {
            const auto& d = *row.item;
            push(key(ossels, d.name(), "enabled"), d.connectRequested());
            push(key(ossels, d.name(), "connected"), d.isConnected());
            push(key(ossels, d.name(), "address"), d.address());
            push(key(ossels, d.name(), "port"), int(d.port()));
            push(key(ossels, d.name(), "bandwidth"), qulonglong(d.bandwidth()));
            if (d.temperatureAvailable())
                push(key(ossels, d.name(), "temperature"), d.temperature());
            const QString cameras = ossels + QLatin1Char('/') + TesmirOscFeedback::escapeOscName(d.name())
                + QLatin1String("/cameras");
            for (const auto& cameraRow : d.cameras()->rows()) {
                const auto& c = *cameraRow.item;
                push(key(cameras, c.name(), "connected"), c.isConnected());
                push(key(cameras, c.name(), "bandwidth"), qulonglong(c.bandwidth()));
                push(key(cameras, c.name(), "fps"), c.measuredFps());
                if (d.temperatureAvailable())
                    push(key(cameras, c.name(), "temperature"), c.temperature());
            }
        }
        const QString modules = QStringLiteral("modules");
        for (const auto& row : _show.moduleList()->rows()) {
            const auto& m = *row.item;
            push(key(modules, m.name(), "enabled"), m.enabled());
            push(key(modules, m.name(), "description"), m.description());
            if (m.connectionAvailable())
                push(key(modules, m.name(), "connected"), m.connectionState() == 3);
            push(key(modules, m.name(), "info_message"), m.infoMessage());
            if (m.rxAvailable())
                push(key(modules, m.name(), "rx_bytes_per_second"), qulonglong(m.rxBytesPerSeconds()));
            if (m.txAvailable())
                push(key(modules, m.name(), "tx_bytes_per_second"), qulonglong(m.txBytesPerSeconds()));
        }
    }

    void emitMessage(const QString& key, const QVariant& value)
    {
        benchmark::DoNotOptimize(TesmirOscFeedback::toOscArguments(value));
        benchmark::DoNotOptimize(key);
    }

    const tesmir::Show& _show;
    OscEntries _store;
};

void BM_Feedback_Unchanged(benchmark::State& state)
{
    ensureApplication();
    BenchShow bench;
    TesmirOscFeedback feedback;
    feedback.setUpdateMs(0);
    feedback.setShow(&bench.show);
    int sent = 0;
    QObject::connect(&feedback, &TesmirOscFeedback::feedback, [&sent] { ++sent; });
    feedback.update(33ms);
    const int keys = sent;
    sent = 0;
    common::testing::MallocCounter counter;
    for (auto _ : state)
        feedback.update(33ms);
    state.counters["allocs"] = double(counter.allocations()) / double(state.iterations());
    state.counters["keys"] = keys;
    state.counters["sent"] = sent;
}
BENCHMARK(BM_Feedback_Unchanged);

void BM_Feedback_Rebuild(benchmark::State& state)
{
    ensureApplication();
    BenchShow bench;
    PlainFeedback feedback(bench.show);
    const int keys = feedback.update(33ms);
    int sent = 0;
    common::testing::MallocCounter counter;
    for (auto _ : state)
        sent += feedback.update(33ms);
    state.counters["allocs"] = double(counter.allocations()) / double(state.iterations());
    state.counters["keys"] = keys;
    state.counters["sent"] = sent;
}
BENCHMARK(BM_Feedback_Rebuild);

} // namespace
