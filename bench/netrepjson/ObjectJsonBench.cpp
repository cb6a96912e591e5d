// jsonWrite of a replicated object, 1000 calls each: a class that hands out the pooled parser of
// its table, which keeps its parsed schema, beside one that makes a parser for every call and so
// parses the schema every time.
#include "fbsjson/TJsonParser.h"
#include "netrep/bench/fbs/FixtureRc.h"
#include "netrep/bench/fbs/Fixture_generated.h"
#include "replication/obj/ObjectNode.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace fbs = netrep::bench::fbs;
using FixtureJson = flatbuffers::TJsonParser<fbs::Fixture, fbs::FixtureRc>;

constexpr int CALLS = 1000;

// Both benchmarks share this type, so the object and its table content stay the same and only the
// source of the parser differs.
class Fixture : public netrep::obj::ObjectNode {
public:
    explicit Fixture(bool pooled)
        : _pooled(pooled)
    {
    }

    // Both flag arguments are ignored: every call writes the full table with the same constant
    // values, so the work per call does not vary.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const override
    {
        const fbs::Vec3 position(1.5, 4.0, 6.25);
        const fbs::Vec3 target(0.0, 0.0, 1.75);
        // FlatBuffers cannot nest the building of tables and strings, so these are finished before
        // the fixture table starts and enter it as offsets.
        const std::vector<flatbuffers::Offset<fbs::Gobo>> gobos{
            fbs::CreateGoboDirect(builder, "dots", 1, 12.5f), fbs::CreateGoboDirect(builder, "breakup", 2, -3.0f)};
        const std::vector<flatbuffers::Offset<flatbuffers::String>> tags{
            builder.CreateString("front truss"), builder.CreateString("key light")};
        return fbs::CreateFixtureDirect(builder, "spot 12", 2, 101, fbs::Beam::Profile, &position, &target, 45.5f,
            -12.25f, 18.0f, 0.75f, 255, 200, 180, true, &gobos, &tags)
            .o;
    }

    const char* flatbuffersIdentifier() const override { return fbs::FixtureIdentifier(); }

    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override
    {
        if (_pooled)
            return FixtureJson::get();
        // The returned pointer is the sole owner at this point; this object keeps no reference for
        // a later call.
        return std::make_shared<FixtureJson>();
    }

private:
    bool _pooled;
};

void writeJson(benchmark::State& state, bool pooled)
{
    // Built once before the loop, so its construction is not timed.
    const Fixture fixture(pooled);
    for (auto _ : state) {
        // A new string each pass means its growth is part of the measured time.
        std::string text;
        if (!fixture.jsonWrite(text, netrep::ALL_ATTRIBUTES, 0))
            state.SkipWithError(fixture.lastJsonError().c_str());
        benchmark::DoNotOptimize(text);
    }
}

void BM_JsonWritePooledParser(benchmark::State& state)
{
    writeJson(state, true);
}

void BM_JsonWriteParserPerCall(benchmark::State& state)
{
    writeJson(state, false);
}

// A fixed count replaces the library's own choice, so both rows average over the same 1000 calls;
// a one-off cost inside the loop weighs a thousandth in the mean.
BENCHMARK(BM_JsonWritePooledParser)->Iterations(CALLS)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonWriteParserPerCall)->Iterations(CALLS)->Unit(benchmark::kMicrosecond);

} // namespace
