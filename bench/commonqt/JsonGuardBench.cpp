// Reading JSON from outside: the guard alone and the guard with Qt's reader after it, beside Qt's
// own reader (QJsonDocument::fromJson) on the same text, which is what a user would call. The
// texts: one object of 80,000 distinct keys; a HyperIMU message as large as the stream server
// passes (65,535 bytes) holding 8,292 keys; 1,000 nested arrays and 1,000 nested objects; an
// array of 5,000 small objects. Heap allocations are counted at the malloc level, per pass.
#include "common/qt/QtJsonGuard.h"

#include "common/testing/MallocCounter.h"

#include <QByteArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

const common::testing::MallocCounter allocations;

QByteArray manyKeys(int count)
{
    QByteArray json = "{";
    for (int i = 0; i < count; ++i)
        json += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":0";
    return json + "}";
}

// The shortest keys first, of letters and digits, after the fields the engine reads.
QByteArray hyperImuMessage(int keys)
{
    QByteArray json = R"({"MAC address":"a0:b1:c2:d3:e4:f5","accelerometer":[0.1,9.8,0.2],"gravity":[0,9.81,0],)"
                      R"("gyroscope":[0.01,0.02,0.03],"linear acceleration":[0.1,0,0.2],"rotation vector":[0,0,0.7])";
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int letters = sizeof(alphabet) - 1;
    for (int i = 0; i < keys - 6; ++i) {
        QByteArray key;
        for (int n = i, width = letters; ; n -= width, width *= letters) {
            if (n < width) {
                for (int w = width; w > 1; w /= letters, n /= letters)
                    key.prepend(alphabet[n % letters]);
                break;
            }
        }
        json += ",\"" + key + "\":0";
    }
    return json + "}";
}

QByteArray nested(char open, const QByteArray& inner, char close, int depth)
{
    QByteArray json;
    for (int i = 0; i < depth; ++i)
        json += open + inner;
    json += "0";
    for (int i = 0; i < depth; ++i)
        json += close;
    return json;
}

QByteArray smallObjects(int count)
{
    QByteArray json = "[";
    for (int i = 0; i < count; ++i)
        json += (i ? "," : "") + QByteArray(R"({"id":1,"name":"a","x":0.5,"y":1.5,"on":true})");
    return json + "]";
}

const QByteArray& text(int which)
{
    static const QByteArray texts[] = {
        manyKeys(80000),
        hyperImuMessage(8292),
        nested('[', "", ']', 1000),
        nested('{', "\"a\":", '}', 1000),
        smallObjects(5000),
    };
    return texts[which];
}

const char* const NAMES[] = {"80000 keys", "HyperIMU 8292 keys", "1000 nested arrays", "1000 nested objects",
    "5000 small objects"};

template <class Read>
void measure(benchmark::State& state, Read read)
{
    const QByteArray& json = text(int(state.range(0)));
    state.SetLabel(NAMES[state.range(0)]);
    const auto before = allocations.allocations();
    for (auto _ : state) {
        if (!read(json))
            std::abort();
    }
    state.counters["allocs"] = double(allocations.allocations() - before) / double(state.iterations());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * json.size());
}

void BM_Guard(benchmark::State& state)
{
    measure(state, [](const QByteArray& json) { return common::qt::unreadableByQtJson(json) == nullptr; });
}

void BM_ReadOutsideJson(benchmark::State& state)
{
    measure(state, [](const QByteArray& json) { return common::qt::readOutsideJson(json).ok(); });
}

void BM_QtFromJson(benchmark::State& state)
{
    measure(state, [](const QByteArray& json) { return !QJsonDocument::fromJson(json).isNull(); });
}

BENCHMARK(BM_QtFromJson)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Guard)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadOutsideJson)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace
