// The sensor hot paths: reading the smoothed timecode (one unscented prediction on fixed-size
// matrices) against the same prediction written in plain doubles; one UWB tick handling 50
// COORD_E reports over 100 tags; one replay tick of 100 recorded tags; what a HyperIMU phone
// flooding 62 kB messages costs the main thread per message and per second of the flood, beside
// a plain reader that only takes the bytes; what 1, 16 and 32 phones flooding samples together,
// peers that reconnect in a loop, alone or beside flooding phones, cost it per second, and how
// late they make a 10 ms timer of the main thread.
#include "engines/sensors/ElikoEngine.h"
#include "engines/sensors/ImuEngine.h"
#include "engines/sensors/TimecodeFilterEngine.h"

#include "sensors/nettcpjson/Server.h"
#include "sensors/nettcpjson/SocketWorker.h"

#include "model/show/ImuBeaconList.h"
#include "model/show/Show.h"
#include "model/show/Timecode.h"
#include "model/Timestamp.h"
#include "model/show/Uwb.h"
#include "model/show/UwbTagList.h"

#include "lumivexio/Recorder.h"

#include "common/testing/FloodingTcpPeer.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/ManualClock.h"
#include "common/testing/ProcessCpuTime.h"
#include "common/testing/ReconnectingTcpPeer.h"
#include "common/testing/WaitFor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Clock = common::testing::ManualClock<tesmir::Timestamp, std::uint64_t>;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_sensors";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

void BM_TimecodeMs_Filter(benchmark::State& state)
{
    Clock clock(1000);
    tesmir::Timecode timecode;
    tesmir::TimecodeFilterEngine filter;
    filter.setTimecode(&timecode);
    timecode.setConnected(true);
    timecode.setHours(1);
    emit timecode.timecodeReceived();
    common::testing::MallocCounter counter;
    for (auto _ : state) {
        clock.advance(1);
        benchmark::DoNotOptimize(filter.timecodeMs());
    }
    state.counters["allocs"] = double(counter.allocations()) / double(state.iterations());
}
BENCHMARK(BM_TimecodeMs_Filter);

// The same prediction as a user would write it without a matrix library: Cholesky of the 2x2
// covariance, five sigma points through t + r u, weighted mean and covariance plus Q(u).
struct ScalarFilter {
    double t = 3'600'000, r = 1, p00 = 1, p01 = 0, p11 = 1;
    std::uint64_t last = 0;
    double sigma = 1e-5;

    std::uint64_t timecodeMs(std::uint64_t now)
    {
        if (now != last) {
            const double u = double(now - last);
            last = now;
            predict(u);
        }
        return static_cast<std::uint64_t>(t);
    }

    void predict(double u)
    {
        const double l00 = std::sqrt(p00);
        const double l10 = p01 / l00;
        const double l11 = std::sqrt(p11 - l10 * l10);
        const double gamma = std::sqrt(2.0);
        const double ct[2] = {gamma * l00, 0}, cr[2] = {gamma * l10, gamma * l11};
        double st[5] = {t}, sr[5] = {r};
        for (int i = 0; i < 2; ++i) {
            st[1 + i] = t + ct[i], sr[1 + i] = r + cr[i];
            st[3 + i] = t - ct[i], sr[3 + i] = r - cr[i];
        }
        const double wm[5] = {0, .25, .25, .25, .25}, wc[5] = {2, .25, .25, .25, .25};
        double mt = 0, mr = 0;
        for (int i = 0; i < 5; ++i) {
            st[i] += sr[i] * u;
            mt += wm[i] * st[i];
            mr += wm[i] * sr[i];
        }
        const double s2 = sigma * sigma;
        double q00 = s2 * u * u * u * u / 4, q01 = s2 * u * u * u / 2, q11 = s2 * u * u;
        for (int i = 0; i < 5; ++i) {
            const double dt = st[i] - mt, dr = sr[i] - mr;
            q00 += wc[i] * dt * dt;
            q01 += wc[i] * dt * dr;
            q11 += wc[i] * dr * dr;
        }
        t = mt, r = mr, p00 = q00, p01 = q01, p11 = q11;
    }
};

void BM_TimecodeMs_Scalar(benchmark::State& state)
{
    ScalarFilter filter;
    std::uint64_t now = 1000;
    filter.last = now;
    common::testing::MallocCounter counter;
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.timecodeMs(++now));
    state.counters["allocs"] = double(counter.allocations()) / double(state.iterations());
}
BENCHMARK(BM_TimecodeMs_Scalar);

// An engine linked to a server on loopback, with 100 tags; each tick handles 50 COORD_E.
void BM_UwbTick_50CoordE_100Tags(benchmark::State& state)
{
    ensureApplication();
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    tesmir::Show show;
    show.setServerMainElikoAddress("127.0.0.1");
    show.setEnableEliko(true);
    show.setEnableElikoNmeaLog(false);
    for (int i = 0; i < 100; ++i)
        show.uwbObject()->tags()->append([i](tesmir::UwbTag* tag) { tag->setSerial(QString("TAG%1").arg(i)); });
    tesmir::ElikoEngine engine;
    engine.setPort(server.serverPort());
    engine.setShow(&show);
    engine.start();
    common::testing::waitFor([&] { return server.hasPendingConnections() && engine.isConnected(); });
    QTcpSocket* peer = server.nextPendingConnection();
    QByteArray batch;
    for (int i = 0; i < 50; ++i)
        batch += QString("$PEKIO,COORD_E,%1,TAG%2,1.5,2.5,1.2,ok,1700000000,x,0.1,0.1,0.1\r\n").arg(i).arg(i * 2).toLatin1();
    for (auto _ : state) {
        state.PauseTiming();
        peer->write(batch);
        common::testing::waitFor([&] { return engine.pendingSentenceCount() == 50; });
        state.ResumeTiming();
        engine.onUpdate(33);
    }
    engine.stop();
}
BENCHMARK(BM_UwbTick_50CoordE_100Tags)->Unit(benchmark::kMicrosecond);

// 100 recorded tags with a measure every 40 ms over 10 s; each tick replays all of them.
void BM_ReplayTick_100Tags(benchmark::State& state)
{
    ensureApplication();
    Clock clock(1000);
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.lumivex");
    {
        lumivexio::Recorder recorder(path.toStdString(), false);
        for (std::uint32_t uid = 1; uid <= 100; ++uid) {
            lumivexio::v1::UwbTagMetaT meta;
            meta.uid = uid;
            meta.serial = "TAG" + std::to_string(uid);
            recorder.write(meta);
        }
        for (std::uint64_t time = 0; time <= 10'000; time += 40) {
            for (std::uint32_t uid = 1; uid <= 100; ++uid) {
                lumivexio::v1::UwbTagMeasureT measure;
                measure.uid = uid;
                measure.timestamp = time;
                measure.position = std::make_unique<lumivexio::v1::Vector3>(double(time) / 1000, uid, 1);
                recorder.write(measure);
            }
        }
    }
    tesmir::Show show;
    for (int uid = 1; uid <= 100; ++uid)
        show.uwbObject()->tags()->append([uid](tesmir::UwbTag* tag) { tag->setSerial(QString("TAG%1").arg(uid)); });
    show.setPlaybackElikoFile(path);
    tesmir::ElikoEngine engine;
    engine.setShow(&show);
    engine.start();
    tesmir::Timecode* timecode = show.timecodeObject();
    timecode->setConnected(true);
    timecode->setSeconds(5);
    emit timecode->timecodeReceived();
    for (auto _ : state) {
        clock.advance(1);
        engine.onUpdate(33);
    }
    engine.stop();
}
BENCHMARK(BM_ReplayTick_100Tags)->Unit(benchmark::kMicrosecond);

// A HyperIMU message of 62 kB: the sensors a phone sends, then as many more keys of three
// numbers as fit, each a key the guard sorts and the parser reads.
QByteArray largeHyperImuMessage()
{
    QByteArray message = R"({"MAC address":"a0:b1:c2:d3:e4:f5","accelerometer":[0.1,9.8,0.2],"gravity":[0,9.81,0],)"
                         R"("gyroscope":[0.01,0.02,0.03],"linear acceleration":[0.1,0,0.2],"rotation vector":[0,0,0.7])";
    for (int key = 0; message.size() < 62000 - 40; ++key)
        message += QStringLiteral(R"(,"k%1":[0.125,0.25,0.5])").arg(key).toLatin1();
    return message + '}';
}

constexpr int FLOOD_MESSAGES = 64;

// Runs the event loop until `condition` holds, asleep in it between events, for at most the cap
// of the tests: a wait that spins would count as the main thread's work. A timer wakes it every
// few milliseconds to look at what other threads bring about. The objects left for deletion are
// deleted as the program's event loop does, which processEvents alone never does.
void waitAsleep(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(common::testing::GENEROUS_CAP_MS);
    QTimer look;
    look.start(5);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        common::testing::runDeferredDeletes();
    }
}

// One iteration: a phone connects, writes FLOOD_MESSAGES messages as fast as the connection takes
// them and closes; `finished` counts the connections the main thread is done with. The time is
// the main thread's CPU time, per message in the counter "main us/message" and per second of the
// flood, from the connection to the end of its handling, in "main ms/s"; "allocs/message" counts
// the process's heap allocations.
void floodIterations(benchmark::State& state, quint16 port, const std::function<int()>& finished)
{
    static const QByteArray message = largeHyperImuMessage();
    const common::testing::MallocCounter counter;
    double total = 0;
    std::chrono::steady_clock::duration flooding {};
    for (auto _ : state) {
        const int before = finished();
        const double start = common::testing::threadCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        std::atomic<int> written {0};
        common::testing::FloodingTcpPeer phone(port, message, [&] { return written++ >= FLOOD_MESSAGES; });
        waitAsleep([&] { return !phone.flooding(); });
        phone.stop();
        waitAsleep([&] { return finished() > before; });
        const double spent = common::testing::threadCpuSeconds() - start;
        flooding += std::chrono::steady_clock::now() - wallStart;
        state.SetIterationTime(spent);
        total += spent;
    }
    const double messages = double(state.iterations() * FLOOD_MESSAGES);
    state.counters["main us/message"] = total * 1e6 / messages;
    state.counters["main ms/s"] = total * 1e3 / std::chrono::duration<double>(flooding).count();
    state.counters["allocs/message"] = double(counter.allocations()) / messages;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * FLOOD_MESSAGES * std::int64_t(message.size()));
}

// The program's HyperIMU engine, its server and sockets on the main thread, with the server's
// read budget given.
void hyperImuFlood(benchmark::State& state, const nettcpjson::ReadBudget& budget)
{
    ensureApplication();
    tesmir::ImuBeaconList beacons;
    tesmir::ImuEngine engine;
    engine.setBeacons(&beacons);
    engine.server()->setReadBudget(budget);
    engine.setJsonServerPort(0);
    engine.start();
    common::testing::waitFor([&] { return engine.server()->isListening(); });
    const quint16 port = engine.server()->findChild<QTcpServer*>(QStringLiteral("worker"))->serverPort();
    int lost = 0;
    QObject::connect(engine.server(), &net::tcp::IServer::clientLost, [&] { ++lost; });
    floodIterations(state, port, [&] { return lost; });
    engine.stop();
}

// As the program runs it: past an interval's bytes the connection rests, and beyond the budget of
// texts, messages are cut and dropped.
void BM_HyperImuFlood_Engine(benchmark::State& state) { hyperImuFlood(state, {}); }
BENCHMARK(BM_HyperImuFlood_Engine)->UseManualTime()->Unit(benchmark::kMicrosecond);

// With no budget: every message is read as fast as it comes, guarded and parsed on the main thread.
void BM_HyperImuFlood_EngineEveryMessage(benchmark::State& state)
{
    nettcpjson::ReadBudget everything;
    everything.readBytes = std::numeric_limits<std::uint64_t>::max();
    everything.texts = std::numeric_limits<std::uint32_t>::max();
    everything.bytes = std::numeric_limits<std::uint64_t>::max();
    everything.serverReadBytes = everything.readBytes;
    everything.serverTexts = everything.texts;
    everything.serverBytes = everything.bytes;
    hyperImuFlood(state, everything);
}
BENCHMARK(BM_HyperImuFlood_EngineEveryMessage)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The floor: a plain Qt reader on the main thread that takes the bytes into one buffer and drops
// them, as a user would write it to only keep the connection read.
void BM_HyperImuFlood_PlainDiscard(benchmark::State& state)
{
    ensureApplication();
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    int closed = 0;
    QByteArray buffer(64 * 1024, 0);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* peer = server.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [&, peer] {
            while (peer->read(buffer.data(), buffer.size()) > 0) {
            }
        });
        QObject::connect(peer, &QTcpSocket::disconnected, [&, peer] {
            ++closed;
            peer->deleteLater();
        });
    });
    floodIterations(state, server.serverPort(), [&] { return closed; });
}
BENCHMARK(BM_HyperImuFlood_PlainDiscard)->UseManualTime()->Unit(benchmark::kMicrosecond);


// One sample as a phone sends it, with the phone's own address.
QByteArray phoneSample(int phone)
{
    return QStringLiteral(R"({"MAC address":"a0:b1:c2:d3:%1:%2","accelerometer":[0.123456,9.812345,0.234567],)"
                          R"("gravity":[0.012345,9.806650,0.001234],"gyroscope":[0.001234,-0.002345,0.003456],)"
                          R"("linear acceleration":[0.111111,0.006305,0.233333],"rotation vector":[0.1,0.2,0.7]})")
        .arg(phone / 256, 2, 16, QLatin1Char('0'))
        .arg(phone % 256, 2, 16, QLatin1Char('0'))
        .toLatin1();
}

constexpr std::chrono::milliseconds PEER_FLOOD_WINDOW {1000};
constexpr std::chrono::milliseconds LOOK_PERIOD {10};

// Who sends to the server: phones that flood samples on one connection each, and peers that
// connect, write `samples` samples and close, again and again.
struct PeerMix {
    int flooders = 0;
    int reconnecting = 0;
    int samples = 0;
};

QByteArray samplesOf(int phone, int count)
{
    QByteArray chunk;
    for (int i = 0; i < count; ++i)
        chunk += phoneSample(phone);
    return chunk;
}

// One iteration: the flooders connect to `listener` and write samples as fast as their
// connections take them; once `connected` counts them all, the reconnecting peers start, and the
// main thread's CPU time over one second of it all is the iteration's time, "main ms/s" its mean.
// A 10 ms timer of the main thread stands for the window's own work: "timer late ms" is the most
// it fired late in any iteration. "taken/s" counts the connections the listener took in that
// second. Once the peers stopped, `reset` ends what they left (a server that reads a connection
// within a budget takes long to drain it) and the iteration waits until no client is left and
// `alive`, the connections not deleted yet, closed ones among them, counts none: the next one
// starts from a clean server.
void peerFloodIterations(benchmark::State& state, QTcpServer& listener, const PeerMix& mix,
    const std::function<int()>& connected, const std::function<void()>& reset, const std::function<int()>& alive)
{
    std::uint64_t taken = 0;
    const QMetaObject::Connection counting = QObject::connect(&listener, &QTcpServer::newConnection, [&] { ++taken; });
    std::vector<QByteArray> flooding;
    for (int phone = 0; phone < mix.flooders; ++phone)
        flooding.push_back(samplesOf(phone, 50));
    std::vector<QByteArray> reconnecting;
    for (int peer = 0; peer < mix.reconnecting; ++peer)
        reconnecting.push_back(samplesOf(mix.flooders + peer, mix.samples));
    double total = 0;
    double latest = 0;
    std::uint64_t takenInWindows = 0;
    for (auto _ : state) {
        if (alive() != 0) {
            state.SkipWithError("connections of the last iteration are still alive");
            break;
        }
        std::atomic<bool> enough {false};
        std::vector<std::unique_ptr<common::testing::FloodingTcpPeer>> phones;
        for (const QByteArray& chunk : flooding)
            phones.push_back(std::make_unique<common::testing::FloodingTcpPeer>(
                listener.serverPort(), chunk, [&] { return enough.load(); }));
        waitAsleep([&] { return connected() >= mix.flooders; });
        std::vector<std::unique_ptr<common::testing::ReconnectingTcpPeer>> peers;
        for (const QByteArray& chunk : reconnecting)
            peers.push_back(std::make_unique<common::testing::ReconnectingTcpPeer>(listener.serverPort(), chunk));
        QTimer look;
        look.setTimerType(Qt::PreciseTimer);
        auto last = std::chrono::steady_clock::now();
        QObject::connect(&look, &QTimer::timeout, [&] {
            const auto now = std::chrono::steady_clock::now();
            latest = std::max(latest, std::chrono::duration<double, std::milli>(now - last - LOOK_PERIOD).count());
            last = now;
        });
        look.start(LOOK_PERIOD);
        const std::uint64_t takenAtStart = taken;
        const double start = common::testing::threadCpuSeconds();
        const auto end = std::chrono::steady_clock::now() + PEER_FLOOD_WINDOW;
        waitAsleep([&] { return std::chrono::steady_clock::now() >= end; });
        const double spent = common::testing::threadCpuSeconds() - start;
        takenInWindows += taken - takenAtStart;
        look.stop();
        enough = true;
        for (auto& phone : phones)
            phone->stop();
        for (auto& peer : peers)
            peer->stop();
        reset();
        waitAsleep([&] { return connected() == 0 && alive() == 0; });
        state.SetIterationTime(spent);
        total += spent;
    }
    QObject::disconnect(counting);
    const double seconds = double(state.iterations()) * std::chrono::duration<double>(PEER_FLOOD_WINDOW).count();
    state.counters["main ms/s"] = total * 1e3 / seconds;
    state.counters["timer late ms"] = latest;
    state.counters["taken/s"] = double(takenInWindows) / seconds;
}

// The program's HyperIMU engine with its default budget, its server and sockets on the main
// thread: phones flooding, peers reconnecting in a loop, and both together.
void BM_HyperImuPhonesFlood_Engine(benchmark::State& state)
{
    ensureApplication();
    tesmir::ImuBeaconList beacons;
    tesmir::ImuEngine engine;
    engine.setBeacons(&beacons);
    engine.setJsonServerPort(0);
    engine.start();
    common::testing::waitFor([&] { return engine.server()->isListening(); });
    auto* listener = engine.server()->findChild<QTcpServer*>(QStringLiteral("worker"));
    const PeerMix mix {int(state.range(0)), int(state.range(1)), int(state.range(2))};
    const auto restart = [&] {
        engine.stop();
        engine.start();
        common::testing::waitFor([&] { return engine.server()->isListening(); });
    };
    // Each worker holds its part of the server's budget as long as it lives.
    const auto workers = [&] { return engine.server()->findChildren<nettcpjson::SocketWorker*>().size(); };
    peerFloodIterations(state, *listener, mix, [&] { return engine.server()->count(); }, restart, workers);
    engine.stop();
}
BENCHMARK(BM_HyperImuPhonesFlood_Engine)
    ->ArgNames({"flooders", "reconnecting", "samples"})
    ->Args({1, 0, 0})
    ->Args({16, 0, 0})
    ->Args({32, 0, 0})
    ->Args({0, 1, 100})
    ->Args({0, 2, 100})
    ->Args({16, 32, 40})
    ->Args({0, 32, 40})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The floor: plain Qt readers on the main thread that take the bytes into one buffer and drop them.
void BM_HyperImuPhonesFlood_PlainDiscard(benchmark::State& state)
{
    ensureApplication();
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    int open = 0;
    QByteArray buffer(64 * 1024, 0);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* peer = server.nextPendingConnection();
        ++open;
        QObject::connect(peer, &QTcpSocket::readyRead, [&, peer] {
            while (peer->read(buffer.data(), buffer.size()) > 0) {
            }
        });
        QObject::connect(peer, &QTcpSocket::disconnected, [&, peer] {
            --open;
            peer->deleteLater();
        });
    });
    // Its readers drain a closed connection at once.
    peerFloodIterations(state, server, {int(state.range(0))}, [&] { return open; }, [] {},
        [&] { return server.findChildren<QTcpSocket*>().size(); });
}
BENCHMARK(BM_HyperImuPhonesFlood_PlainDiscard)->ArgName("peers")->Arg(1)->Arg(16)->Arg(32)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
