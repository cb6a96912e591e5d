// JSON text of a camera rig, 1000 calls each: through the pooled instance, which keeps its
// parsed schemas, beside a new instance per call, which parses the schema pack every time.
#include "fbsjson/TJsonParser.h"
#include "fbsjson/bench/fbs/OpticsRc.h"
#include "fbsjson/bench/fbs/RigRc.h"
#include "fbsjson/bench/fbs/Rig_generated.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace fbs = fbsjson::bench::fbs;
using RigJson = flatbuffers::TJsonParser<fbs::Rig, fbs::OpticsRc, fbs::RigRc>;

constexpr int CALLS = 1000;

// Builds one finished Rig with two cameras, the second shifted by 0.06 along x. FlatBuffers does
// not allow nested building, so strings and child tables are created before the table that refers
// to them.
std::vector<std::uint8_t> rigBuffer()
{
    flatbuffers::FlatBufferBuilder builder;
    std::vector<flatbuffers::Offset<fbs::Camera>> cameras;
    for (std::uint32_t i = 0; i < 2; ++i) {
        const fbs::Vec2 focal(1402.5, 1401.75);
        const fbs::Vec2 principal(640.25, 480.5);
        const auto intrinsics = fbs::CreateIntrinsics(builder, 1280, 960, &focal, &principal, 0, -0.25, 0.125);
        const fbs::Quaternion rotation(1, 0, 0, 0);
        const fbs::Vec3 translation(0.06 * i, 0, 0);
        const auto extrinsics = fbs::CreateExtrinsics(builder, &rotation, &translation);
        const auto gainControl = fbs::CreateGainControlDirect(builder);
        cameras.push_back(fbs::CreateCameraDirect(builder, i + 1, "SN-000123", "LX-2", "4.1.7", fbs::MountSide::Left,
                                                  fbs::CaptureState::Streaming, fbs::PixelFormat::BayerRG8, 60.0f,
                                                  4000, 2.0f, 1.0f, false, true, intrinsics, extrinsics, gainControl));
    }
    const fbs::Vec3 position(1.0, 2.5, 3.25);
    const fbs::Quaternion orientation(1, 0, 0, 0);
    const std::vector<flatbuffers::Offset<flatbuffers::String>> tags{builder.CreateString("stage-left")};
    builder.Finish(fbs::CreateRigDirect(builder, "rig one", "127.0.0.1", 9124, 125, 41.5f, &position, &orientation,
                                        &cameras, nullptr, &tags),
                   fbs::RigIdentifier());
    // Copies the bytes out, since the builder frees its memory on return.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// Both benchmarks share this body, so they differ only in where the parser comes from. The options
// are set on every call, inside the timing, for the pooled and the new instance alike. A failed
// conversion reports the parser's own error.
void print(flatbuffers::JsonParser& parser, const std::vector<std::uint8_t>& buffer, benchmark::State& state)
{
    parser.setStrictJson(true);
    parser.setIndentStep(-1);
    std::string text;
    if (!parser.generateText(buffer.data(), text))
        state.SkipWithError(parser.error().c_str());
    benchmark::DoNotOptimize(text);
}

void BM_GenerateTextPooled(benchmark::State& state)
{
    const auto buffer = rigBuffer();
    // Fetching the instance is part of each timed call.
    for (auto _ : state)
        print(*RigJson::get(), buffer, state);
}

void BM_GenerateTextNewInstance(benchmark::State& state)
{
    const auto buffer = rigBuffer();
    // Construction and destruction are both timed. The temporary pointer lives until the full
    // expression ends, so the reference stays valid throughout print().
    for (auto _ : state)
        print(*std::make_shared<RigJson>(), buffer, state);
}

// The fixed count gives both rows the same number of calls, so the cost of filling the pool is
// spread over 1000 of them.
BENCHMARK(BM_GenerateTextPooled)->Iterations(CALLS)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateTextNewInstance)->Iterations(CALLS)->Unit(benchmark::kMicrosecond);

} // namespace
