// The sensor hot paths: reading the smoothed timecode (one unscented prediction on fixed-size
// matrices) against the same prediction written in plain doubles; one UWB tick handling 50
// COORD_E reports over 100 tags; one replay tick of 100 recorded tags.
#include "engines/sensors/ElikoEngine.h"
#include "engines/sensors/TimecodeFilterEngine.h"

#include "model/show/Show.h"
#include "model/show/Timecode.h"
#include "model/Timestamp.h"
#include "model/show/Uwb.h"
#include "model/show/UwbTagList.h"

#include "lumivexio/Recorder.h"

#include "common/testing/MallocCounter.h"
#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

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

} // namespace
