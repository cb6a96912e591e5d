// DATA frames of N trackers with all seven fields at the default MTU: the chunk tree written
// into datagram buffers and re-read into recycled packets, beside a hand-written packer and
// parser of the same bytes over a flat array of trackers. Also the builder's update (every
// field of every tracker set, then the frame rebuilt). Heap allocations are counted at the
// malloc level, per iteration.
#include "psn/ChunkHeader.h"
#include "psn/DataPacketBuilder.h"

#include "common/testing/MallocCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Counts for the whole run.
const common::testing::MallocCounter allocations;

using psn::ChunkHeader;
using psn::DataPacketBuilder;
using psn::DataPacketChunk;
using Buffer = std::vector<std::uint8_t>;

// One tracker with all seven fields: its own 4-byte header, five vectors of 4 + 12 bytes, the
// status of 4 + 4 and the timestamp of 4 + 8, so 4 + 80 + 8 + 12 = 104.
constexpr std::size_t TRACKER_SIZE = 104;
// What a packet takes with no tracker in it: the outer header (4), the header and 12 data bytes of
// chunk 0 (16), and the header of the tracker list (4).
constexpr std::size_t EMPTY_PACKET_SIZE = 24;
// The division rounds down, as a tracker is never split over two packets: 1448 / 104 gives 13, so
// a full packet is 24 + 13 * 104 = 1376 bytes.
constexpr std::size_t TRACKERS_PER_PACKET = (1472 - EMPTY_PACKET_SIZE) / TRACKER_SIZE;

// Not the wire layout: alignment puts padding after `id` and usually before `timestamp`, so the
// packer and the parser copy field by field and never the whole struct.
struct Tracker {
    std::uint16_t id;
    float pos[3];
    float speed[3];
    float ori[3];
    float status;
    float accel[3];
    float trgtPos[3];
    std::uint64_t timestamp;
};

// The timestamps differ from tracker to tracker, which lets the parser's benchmark recognise the
// last one: 1099 for 100 trackers.
std::vector<Tracker> trackers(std::size_t count)
{
    std::vector<Tracker> all(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float f = float(i);
        all[i] = { std::uint16_t(i), { f, f + 1, f + 2 }, { 0.5f, 0, -0.5f }, { 0, 1, 0 }, 1.0f, { 0, -9.8f, 0 },
            { f, 0, f }, 1000 + i };
    }
    return all;
}

// All seven fields have to be set: `packFlat` writes each of them unconditionally, and
// Serialize_Memcpy aborts when the two outputs differ.
void setAll(DataPacketBuilder& builder, const Tracker& t)
{
    builder.setDataPos(t.id, t.pos[0], t.pos[1], t.pos[2]);
    builder.setDataSpeed(t.id, t.speed[0], t.speed[1], t.speed[2]);
    builder.setDataOri(t.id, t.ori[0], t.ori[1], t.ori[2]);
    builder.setDataStatus(t.id, t.status);
    builder.setDataAccel(t.id, t.accel[0], t.accel[1], t.accel[2]);
    builder.setDataTrgtPos(t.id, t.trgtPos[0], t.trgtPos[1], t.trgtPos[2]);
    builder.setDataTimestamp(t.id, t.timestamp);
}

// The shared starting point of the benchmarks: the same trackers as a flat array and in a builder
// that has been updated once, with one buffer of the exact size for each packet.
struct Frame {
    explicit Frame(std::size_t count)
        : flat(trackers(count))
    {
        // Version 2 and the time 42 below are repeated as literals in `packFlat`; change them in
        // both places or the byte comparison fails.
        builder.setVersionHigh(2);
        for (const auto& t : flat)
            setAll(builder, t);
        builder.update(42);
        for (const auto& packet : builder.packets())
            buffers.emplace_back(packet->size(true));
    }
    std::vector<Tracker> flat;
    DataPacketBuilder builder;
    std::vector<Buffer> buffers;
};

// The plain packer: the same bytes, written field by field from the flat array.
class Writer {
public:
    // Keeps only a moving position and checks no bounds: the caller's buffer must already hold
    // everything that will be written.
    explicit Writer(std::uint8_t* at)
        : _at(at)
    {
    }
    // `dataLen` counts the bytes after this header, sub-chunks included, and is narrowed to 16
    // bits.
    void header(std::uint16_t id, std::size_t dataLen, bool hasSubChunk)
    {
        ChunkHeader { id, std::uint16_t(dataLen), hasSubChunk }.write(_at);
        _at += 4;
    }
    // Writes as many bytes as `T` has, in the machine's byte order, so callers cast literals to
    // the exact width of the field. The memcpy also allows positions that are not aligned for `T`.
    template <class T>
    void value(const T& v)
    {
        std::memcpy(_at, &v, sizeof v);
        _at += sizeof v;
    }
    void vector(std::uint16_t id, const float (&v)[3])
    {
        header(id, 12, false);
        std::memcpy(_at, v, 12);
        _at += 12;
    }

private:
    std::uint8_t* _at;
};

// `buffers` must already hold one buffer per packet, each of the packet's full size; nothing is
// resized here, so the timed loop does not allocate.
void packFlat(const std::vector<Tracker>& flat, std::vector<Buffer>& buffers, std::uint8_t frameId)
{
    // Rounds up, so that a partly filled last packet counts: 100 trackers give 112 / 13 = 8
    // packets.
    const std::size_t packets = (flat.size() + TRACKERS_PER_PACKET - 1) / TRACKERS_PER_PACKET;
    for (std::size_t p = 0; p < packets; ++p) {
        const std::size_t first = p * TRACKERS_PER_PACKET;
        // The last packet takes what is left: with 100 trackers, packet 7 starts at 91 and holds
        // 9.
        const std::size_t count = std::min(TRACKERS_PER_PACKET, flat.size() - first);
        Writer w(buffers[p].data());
        // The length leaves out the outer header itself: 20 + 13 * 104 = 1372 for a full packet.
        w.header(0x6755, EMPTY_PACKET_SIZE - 4 + count * TRACKER_SIZE, true);
        w.header(0, 12, false);
        w.value(std::uint64_t(42));
        w.value(std::uint8_t(2));
        w.value(std::uint8_t(0));
        w.value(frameId);
        w.value(std::uint8_t(packets));
        w.header(1, count * TRACKER_SIZE, true);
        for (std::size_t i = first; i < first + count; ++i) {
            const auto& t = flat[i];
            w.header(t.id, TRACKER_SIZE - 4, true);
            w.vector(0, t.pos);
            w.vector(1, t.speed);
            w.vector(2, t.ori);
            w.header(3, 4, false);
            w.value(t.status);
            w.vector(4, t.accel);
            w.vector(5, t.trgtPos);
            w.header(6, 8, false);
            w.value(t.timestamp);
        }
    }
}

// The plain parser: walks the chunk headers of one datagram with bounds checks and fills the
// flat array; false on a malformed datagram.
bool parseFlat(const Buffer& datagram, std::vector<Tracker>& out)
{
    const auto* bytes = datagram.data();
    const std::size_t end = datagram.size();
    if (end < 4)
        return false;
    const auto packet = ChunkHeader::read(bytes);
    // A declared length beyond the datagram is cut to the bytes received. The child and tracker
    // ends below are cut to their parent's end in the same way.
    const std::size_t packetEnd = std::min(end, 4 + std::size_t(packet.dataLen));
    for (std::size_t at = 4; at + 4 <= packetEnd;) {
        const auto child = ChunkHeader::read(bytes + at);
        const std::size_t childEnd = std::min(packetEnd, at + 4 + child.dataLen);
        if (child.id == 1) {
            for (std::size_t t = at + 4; t + 4 <= childEnd;) {
                const auto tracker = ChunkHeader::read(bytes + t);
                const std::size_t trackerEnd = std::min(childEnd, t + 4 + tracker.dataLen);
                // Appends a zeroed tracker, so fields absent from the datagram stay 0. The caller
                // clears `out`; after a false return it keeps what was appended so far.
                Tracker& value = out.emplace_back();
                value.id = tracker.id;
                for (std::size_t f = t + 4; f + 4 <= trackerEnd;) {
                    const auto field = ChunkHeader::read(bytes + f);
                    // The bytes the copy below needs: 8 for the timestamp, 4 for the status, 12
                    // for a vector. The check against the datagram's end comes before the copy, so
                    // it cannot read past the buffer.
                    const std::size_t size = field.id == 6 ? 8 : field.id == 3 ? 4 : 12;
                    if (field.dataLen < size || f + 4 + size > end)
                        return false;
                    // Indexed by field id, 0 to 5, so the order must match the ids `packFlat`
                    // writes.
                    float* target[] = { value.pos, value.speed, value.ori, &value.status, value.accel, value.trgtPos };
                    if (field.id == 6)
                        std::memcpy(&value.timestamp, bytes + f + 4, 8);
                    else if (field.id < 6)
                        std::memcpy(target[field.id], bytes + f + 4, size);
                    // Steps by the declared length, not by `size`, so extra bytes at the end of a
                    // longer field are skipped.
                    f += 4 + field.dataLen;
                }
                t += 4 + tracker.dataLen;
            }
        }
        at += 4 + child.dataLen;
    }
    return true;
}

// Call it after the loop, with `before` read after the set-up, or the set-up's allocations are
// counted too. Items are trackers, not packets.
void countAllocations(benchmark::State& state, std::uint64_t before)
{
    state.counters["allocs"] = double(allocations.allocations() - before) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The frame is built once, before the loop: only writing the existing chunk tree is timed.
void Serialize_Chunk(benchmark::State& state)
{
    Frame frame(std::size_t(state.range(0)));
    const auto before = allocations.allocations();
    for (auto _ : state) {
        const auto& packets = frame.builder.packets();
        for (std::size_t i = 0; i < packets.size(); ++i) {
            auto& buffer = frame.buffers[i];
            if (packets[i]->serialize(buffer.data(), buffer.size()) != psn::OK)
                state.SkipWithError("serialize failed");
        }
        benchmark::DoNotOptimize(frame.buffers.front().data());
    }
    countAllocations(state, before);
}

void Serialize_Memcpy(benchmark::State& state)
{
    Frame frame(std::size_t(state.range(0)));
    // A copy, for its buffer sizes: `packFlat` needs them, and the builder's own output goes to
    // `frame.buffers` for the comparison.
    auto buffers = frame.buffers;
    packFlat(frame.flat, buffers, 0);
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        frame.builder.packets()[i]->serialize(frame.buffers[i].data(), frame.buffers[i].size());
        if (buffers[i] != frame.buffers[i])
            std::abort(); // the baseline must write the very same bytes
    }
    const auto before = allocations.allocations();
    for (auto _ : state) {
        packFlat(frame.flat, buffers, 0);
        benchmark::DoNotOptimize(buffers.front().data());
    }
    countAllocations(state, before);
}

void Deserialize_Chunk(benchmark::State& state)
{
    Frame frame(std::size_t(state.range(0)));
    // One packet object per datagram, kept across iterations, so that each pass refills the same
    // chunks.
    std::vector<std::shared_ptr<DataPacketChunk>> received;
    for (std::size_t i = 0; i < frame.buffers.size(); ++i) {
        frame.builder.packets()[i]->serialize(frame.buffers[i].data(), frame.buffers[i].size());
        received.push_back(std::make_shared<DataPacketChunk>());
    }
    const auto before = allocations.allocations();
    std::uint64_t warmUp = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < frame.buffers.size(); ++i) {
            const auto& datagram = frame.buffers[i];
            const auto header = ChunkHeader::read(datagram.data());
            // The outer header is read here and given to `reset`; `deserialize` then starts at
            // offset 4, just behind it.
            received[i]->reset(header.id, header.dataLen, header.hasSubChunk);
            if (received[i]->deserialize(datagram.data(), datagram.size(), 4) != psn::OK)
                state.SkipWithError("deserialize failed");
        }
        // Taken at the end of the first pass that has allocated, and subtracted from the total
        // below.
        if (warmUp == 0)
            warmUp = allocations.allocations() - before;
    }
    // The first pass fills the recycled chunks; the rest should allocate nothing.
    state.counters["allocs"] = double(allocations.allocations() - before - warmUp) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Deserialize_Memcpy(benchmark::State& state)
{
    Frame frame(std::size_t(state.range(0)));
    packFlat(frame.flat, frame.buffers, 0);
    std::vector<Tracker> out;
    // Together with `clear`, which keeps the capacity, this leaves no growth of the array inside
    // the timed loop.
    out.reserve(frame.flat.size());
    const auto before = allocations.allocations();
    for (auto _ : state) {
        out.clear();
        for (const auto& datagram : frame.buffers) {
            if (!parseFlat(datagram, out))
                state.SkipWithError("parse failed");
        }
        benchmark::DoNotOptimize(out.data());
    }
    // Checked once after the loop, outside the timing; `back` is reached only when the counts
    // agree.
    if (out.size() != frame.flat.size() || out.back().timestamp != frame.flat.back().timestamp)
        state.SkipWithError("parse lost trackers");
    countAllocations(state, before);
}

// The trackers already exist from the set-up and get the same values each time; only the time
// given to `update` changes.
void Update(benchmark::State& state)
{
    Frame frame(std::size_t(state.range(0)));
    std::uint64_t time = 0;
    const auto before = allocations.allocations();
    for (auto _ : state) {
        for (const auto& t : frame.flat)
            setAll(frame.builder, t);
        frame.builder.update(++time);
        benchmark::DoNotOptimize(frame.builder.packets().data());
    }
    countAllocations(state, before);
}

// 100 trackers make 8 packets and 1000 make 77, the last one with 12 trackers; both counts fit the
// single byte `packFlat` writes them in.
BENCHMARK(Serialize_Chunk)->Arg(100)->Arg(1000);
BENCHMARK(Serialize_Memcpy)->Arg(100)->Arg(1000);
BENCHMARK(Deserialize_Chunk)->Arg(100)->Arg(1000);
BENCHMARK(Deserialize_Memcpy)->Arg(100)->Arg(1000);
BENCHMARK(Update)->Arg(100)->Arg(1000);

} // namespace
