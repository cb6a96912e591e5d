// One TesmirOsc feedback pass over a show that did not change since the last pass (100, 1000 or
// 10000 targets, 50 areas, 20 modules, 8 devices of 4 cameras), beside the same pass written
// plainly twice: every key text built again, hashed and every value wrapped in a variant before
// it is compared; and the key texts cached per object with their entries of a store hashed by
// key, as the library keeps each key's slot, each value compared as it is.
#include "outputs/osc/TesmirOscFeedback.h"

#include "model/show/ActionArea.h"
#include "model/show/ActionAreaList.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"
#include "model/show/Timecode.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"

#include "common/testing/MallocCounter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

using namespace std::chrono_literals;
using tesmir::TesmirOscFeedback;

// The argument count and array are static because `QCoreApplication` refers to them for as long as
// it lives.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_oscfeedback";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

QString named(const char* kind, int i) { return QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(i); }

// Builds the show that the passes read. Names carry the index, such as "Target 3", so objects in
// one list get distinct keys. Six keys per target make 60000 of them at 10000 targets, which then
// outweigh the fixed number of areas, modules and devices.
struct BenchShow {
    explicit BenchShow(int targets)
    {
        for (int i = 1; i <= targets; ++i) {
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
                // The plain pass leaves out the byte rates of a module without these flags, so
                // they are set to have those keys compared too.
                m->setRxAvailable(true);
                m->setTxAvailable(true);
            });
        }
        for (int i = 1; i <= 8; ++i) {
            auto* device = show.lumivexDeviceList()->insert(std::uint32_t(i), [i](lumivex::Device* d) {
                d->setName(named("Device", i));
                // Decides over the temperature key of the device and also over those of its
                // cameras.
                d->setTemperatureAvailable(true);
            });
            // Camera names repeat from device to device; their keys stay apart because each begins
            // with the device's own key.
            for (int c = 1; c <= 4; ++c)
                device->cameras()->insert(std::uint32_t(c), [c](lumivex::Camera* camera) { camera->setName(named("Camera", c)); });
        }
    }

    tesmir::Show show;
};

using Properties = std::initializer_list<const char*>;

// One key of the plain store: its value, the time since it was sent and whether this pass
// pushed it.
struct PlainEntry {
    // Invalid until the first push, so that push finds a difference and stores the value.
    QVariant value;
    // Empty means that the value still has to be sent: `push` empties it on a change, and the
    // sweep in `update` sets it to zero when it sends.
    std::optional<std::chrono::milliseconds> elapsed;
    bool seen = false;
};

// The keys of one object and, once looked up, their entries in the store, valid while the store
// forgets no entry (its nodes do not move as it grows).
struct KeySet {
    std::vector<QString> texts;
    std::vector<PlainEntry*> entries;
    // The store generation that `entries` belong to. When it differs from the store's own, the
    // pointers may lead to erased entries and must not be used.
    std::uint64_t generation = 0;

    const QString& operator[](std::size_t i) const { return texts[i]; }
};

// The keys of one object built again on every pass (in reused storage), each value wrapped in a
// variant and its key hashed.
class FreshKeys {
public:
    // Chooses the branch in `PlainFeedback::push`: false wraps each value in a variant before
    // comparing it.
    static constexpr bool TYPED = false;

    // Returns the same set on every call, so the result holds only until the next call and earlier
    // keys must be used or copied before that.
    KeySet& of(const QObject*, const QString& collection, const QString& name, Properties properties)
    {
        build(_keys, collection, name, properties);
        return _keys;
    }

    // Fills `keys` with one text per property, in the order of the list: collection, escaped name
    // and property joined by slashes, so "position" in "targets" ends as targets/name/position.
    // `CachedKeys` builds its texts here too, which keeps both variants on identical keys.
    static void build(KeySet& keys, const QString& collection, const QString& name, Properties properties)
    {
        // Clearing a vector keeps its capacity, so later builds can reuse the array.
        keys.texts.clear();
        const QString stem = collection + QLatin1Char('/') + TesmirOscFeedback::escapeOscName(name) + QLatin1Char('/');
        for (const char* property : properties)
            keys.texts.push_back(stem + QLatin1String(property));
        // The pointers belonged to the former texts; null makes `entryOf` look each one up again.
        keys.entries.assign(keys.texts.size(), nullptr);
    }

private:
    KeySet _keys;
};

// The keys of each object cached until its name changes, with their entries, each value compared
// as it is.
class CachedKeys {
public:
    static constexpr bool TYPED = true;

    // Finds the set by the object's address. References into an `unordered_map` survive later
    // insertions, so a device's set stays usable while its cameras are added.
    KeySet& of(const QObject* object, const QString& collection, const QString& name, Properties properties)
    {
        Cached& cached = _objects[object];
        // A new object has no texts and so fails the size check. A renamed device changes the
        // collection of its cameras, which rebuilds their keys as well. Of the properties only the
        // number is compared, so an object must be asked for with the same list each time.
        if (cached.keys.texts.size() != properties.size() || cached.name != name || cached.collection != collection) {
            cached.name = name;
            cached.collection = collection;
            FreshKeys::build(cached.keys, collection, name, properties);
        }
        return cached.keys;
    }

private:
    struct Cached {
        QString name;
        QString collection;
        KeySet keys;
    };
    std::unordered_map<const QObject*, Cached> _objects;
};

// The pass as one would write it plainly, with the keys of `Keys`, over a store hashed by key.
template <class Keys>
class PlainFeedback {
public:
    // Keeps a reference, so the show must outlive this object.
    explicit PlainFeedback(const tesmir::Show& show)
        : _show(show)
    {
    }

    // Runs one pass and returns the number of messages sent. `pushAll` first marks and updates the
    // entries of all current values; the sweep then erases entries that were not marked, sends
    // those that changed and ages the rest. A first pass over 1000 distinct keys returns 1000, and
    // the next one over the same values returns 0.
    int update(std::chrono::milliseconds elapsed)
    {
        pushAll();
        int sent = 0;
        auto& entries = _store;
        for (auto it = entries.begin(); it != entries.end();) {
            PlainEntry& entry = it.value();
            if (!entry.seen) {
                // `erase` already gives the next entry, so the increment at the end of the loop is
                // skipped.
                it = entries.erase(it);
                ++_generation;
                continue;
            }
            // Cleared for the next pass; a mark left standing would make `push` ignore the new
            // value and keep a vanished key alive.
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
    // Gives the store entry of key `i`, hashing its text only when no pointer is kept. One erased
    // entry anywhere changes the generation, and each set then drops its pointers on its next use.
    PlainEntry& entryOf(KeySet& keys, std::size_t i)
    {
        if (keys.generation != _generation) {
            std::fill(keys.entries.begin(), keys.entries.end(), nullptr);
            keys.generation = _generation;
        }
        if (!keys.entries[i])
            keys.entries[i] = &_store[keys.texts[i]];
        return *keys.entries[i];
    }

    template <class T>
    void push(KeySet& keys, std::size_t i, const T& value)
    {
        PlainEntry& entry = entryOf(keys, i);
        // If two objects yield the same key, the first one pushed in a pass wins and the later
        // value is ignored.
        if (entry.seen)
            return;
        entry.seen = true;
        if constexpr (Keys::TYPED) {
            // The type has to be checked before the cast, which would otherwise read the variant's
            // data as the wrong type. A new entry holds no type yet and so goes on to be stored.
            if (entry.value.userType() == qMetaTypeId<T>() && *static_cast<const T*>(entry.value.constData()) == value)
                return;
        } else {
            if (entry.value == QVariant::fromValue(value))
                return;
        }
        entry.value = QVariant::fromValue(value);
        // Marks the value for sending in the sweep that follows.
        entry.elapsed.reset();
    }

    // For keys without an object. The set is looked up by text in `_fixed` on each call, whichever
    // key class is used, and filled on first use.
    template <class T>
    void push(const QString& key, const T& value)
    {
        KeySet& keys = _fixed[key];
        if (keys.texts.empty()) {
            keys.texts = {key};
            keys.entries = {nullptr};
        }
        push(keys, 0, value);
    }

    // Reads the show's values and pushes each under its key. A value whose condition does not hold
    // is simply not pushed; its entry then stays unmarked, and the sweep erases it if an earlier
    // pass had stored it.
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
            // The numbers given to `push` are positions in this list, so both must change
            // together: 2 is "smoothing" and 5 is "position".
            auto& key = _keys.of(
                &t, targets, t.name(), {"prediction", "prediction_samples", "smoothing", "manualz", "manual", "position"});
            push(key, 0, t.prediction());
            push(key, 1, t.predictionSamples());
            push(key, 2, t.smoothingTime());
            push(key, 3, t.manualZ());
            push(key, 4, t.manual());
            push(key, 5, t.position());
        }
        const QString areas = QStringLiteral("action_areas");
        for (const auto& row : _show.actionAreaList()->rows()) {
            const auto& a = *row.item;
            auto& key = _keys.of(&a, areas, a.name(), {"enabled", "visible", "position", "rotation", "scale"});
            push(key, 0, a.enabled());
            push(key, 1, a.visible());
            push(key, 2, a.position());
            push(key, 3, a.rotation());
            push(key, 4, a.scale());
        }
        const QString ossels = QStringLiteral("ossels");
        for (const auto& row : _show.lumivexDeviceList()->rows()) {
            const auto& d = *row.item;
            auto& key = _keys.of(
                &d, ossels, d.name(), {"enabled", "connected", "address", "port", "bandwidth", "temperature", "cameras"});
            push(key, 0, d.connectRequested());
            push(key, 1, d.isConnected());
            push(key, 2, d.address());
            // The casts here and below fix the type held in the variant, and with it the type that
            // the next comparison expects.
            push(key, 3, int(d.port()));
            push(key, 4, qulonglong(d.bandwidth()));
            if (d.temperatureAvailable())
                push(key, 5, double(d.temperature()));
            // A copy is needed: with `FreshKeys`, asking for the first camera's keys overwrites
            // the set that `key` refers to. For the same reason the device's own values are all
            // pushed before this point.
            const QString cameras = key[6];
            for (const auto& cameraRow : d.cameras()->rows()) {
                const auto& c = *cameraRow.item;
                auto& cameraKey = _keys.of(&c, cameras, c.name(), {"connected", "bandwidth", "fps", "temperature"});
                push(cameraKey, 0, c.isConnected());
                push(cameraKey, 1, qulonglong(c.bandwidth()));
                push(cameraKey, 2, float(c.measuredFps()));
                if (d.temperatureAvailable())
                    push(cameraKey, 3, float(c.temperature()));
            }
        }
        const QString modules = QStringLiteral("modules");
        for (const auto& row : _show.moduleList()->rows()) {
            const auto& m = *row.item;
            auto& key = _keys.of(&m, modules, m.name(),
                {"enabled", "description", "connected", "info_message", "rx_bytes_per_second", "tx_bytes_per_second"});
            push(key, 0, m.enabled());
            push(key, 1, m.description());
            if (m.connectionAvailable())
                push(key, 2, m.connectionState() == 3);
            push(key, 3, m.infoMessage());
            if (m.rxAvailable())
                push(key, 4, qulonglong(m.rxBytesPerSeconds()));
            if (m.txAvailable())
                push(key, 5, qulonglong(m.txBytesPerSeconds()));
        }
    }

    // Converts the value to OSC arguments as sending would, but passes them nowhere.
    // `DoNotOptimize` keeps the conversion from being removed.
    void emitMessage(const QString& key, const QVariant& value)
    {
        benchmark::DoNotOptimize(TesmirOscFeedback::toOscArguments(value));
        benchmark::DoNotOptimize(key);
    }

    const tesmir::Show& _show;
    Keys _keys;
    QHash<QString, PlainEntry> _store;
    // Bumped whenever the store forgets an entry: the entries kept by the keys are then gone.
    std::uint64_t _generation = 0;
    // The keys that belong to no object.
    QHash<QString, KeySet> _fixed;
};

// `per_key` is the time of one pass divided by its keys, since the inverted rate gives seconds per
// key: 1000 keys in 50 microseconds show as 50 ns. `sent` is the sum over all timed passes and
// stays 0 while nothing in the show changes.
void reportPerKey(benchmark::State& state, double allocations, int keys, int sent)
{
    state.counters["allocs"] = allocations / double(state.iterations());
    state.counters["keys"] = keys;
    state.counters["sent"] = sent;
    state.counters["per_key"] = benchmark::Counter(keys, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Feedback_Unchanged(benchmark::State& state)
{
    ensureApplication();
    BenchShow bench(int(state.range(0)));
    TesmirOscFeedback feedback;
    feedback.setUpdateMs(0);
    feedback.setShow(&bench.show);
    int sent = 0;
    QObject::connect(&feedback, &TesmirOscFeedback::feedback, [&sent] { ++sent; });
    // An untimed first pass that sends the whole show once; the signals counted during it give the
    // number of keys.
    feedback.update(33ms);
    const int keys = sent;
    sent = 0;
    // Created after the first pass, next to the loop it measures.
    common::testing::MallocCounter counter;
    for (auto _ : state)
        feedback.update(33ms);
    reportPerKey(state, double(counter.allocations()), keys, sent);
}
BENCHMARK(BM_Feedback_Unchanged)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same measurement for the plain pass, with the key class as parameter. Its first `update`
// fills the store and returns the number of keys, so the loop sees only unchanged values.
template <class Keys>
void BM_Feedback_Plain(benchmark::State& state)
{
    ensureApplication();
    BenchShow bench(int(state.range(0)));
    PlainFeedback<Keys> feedback(bench.show);
    const int keys = feedback.update(33ms);
    int sent = 0;
    common::testing::MallocCounter counter;
    for (auto _ : state)
        sent += feedback.update(33ms);
    reportPerKey(state, double(counter.allocations()), keys, sent);
}
BENCHMARK_TEMPLATE(BM_Feedback_Plain, FreshKeys)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Feedback_Plain, CachedKeys)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
