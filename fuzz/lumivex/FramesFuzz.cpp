// A tracking-core stream cut into packets three ways: whole, one byte per read, and in reads of
// a size taken from the first byte. Every way must give the same packets and the same end, and
// every packet must be one whole payload whose CRC held.
#include "fuzz/support/Fuzz.h"

#include "lumivex/net/testing/MemorySource.h"
#include "lumivex/net/tcp/Crc.h"
#include "lumivex/net/tcp/FrameHeader.h"
#include "lumivex/net/tcp/FrameReader.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tesmir::fuzz {
namespace {

using lumivex::net::tcp::FrameReader;

// Small enough that a fuzzed header never makes a large allocation worth reporting.
constexpr std::uint64_t MAX_PAYLOAD = 1 << 20;

struct Outcome {
    std::vector<std::string> payloads;
    FrameReader::Status status = FrameReader::Status::Waiting;
};

Outcome readAll(const std::uint8_t* data, std::size_t size, std::size_t readSize)
{
    FrameReader reader;
    reader.setMaxPayloadSize(MAX_PAYLOAD);
    Outcome outcome;
    Bytes pending;
    for (std::size_t at = 0; at < size; at += readSize) {
        pending.insert(pending.end(), data + at, data + std::min(size, at + readSize));
        // Each read in a block of its own size, so a look past its end is caught.
        const Bytes read(pending);
        lumivex::net::MemorySource source(read.data(), read.size());
        outcome.status = reader.read(source, [&](const lumivex::net::SharedPacket& packet) {
            outcome.payloads.emplace_back(reinterpret_cast<const char*>(packet->buffer()), packet->length());
        });
        if (outcome.status != FrameReader::Status::Waiting)
            break;
        pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(source.consumed()));
    }
    return outcome;
}

Bytes frame(const std::string& payload)
{
    const lumivex::net::tcp::FrameHeader header {std::uint32_t(payload.size()),
        lumivex::net::tcp::Crc::compute(payload.data(), payload.size())};
    const auto bytes = header.encode();
    Bytes framed(bytes.begin(), bytes.end());
    framed.insert(framed.end(), payload.begin(), payload.end());
    return framed;
}

} // namespace

void setUp() {}

std::vector<Bytes> seeds()
{
    Bytes stream {7};
    for (const char* payload : {"\x0c\x00\x00\x00\x08\x00\x0c\x00\x04\x00\x08\x00", "second payload"}) {
        const auto framed = frame(payload);
        stream.insert(stream.end(), framed.begin(), framed.end());
    }
    return {stream};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    const std::size_t readSize = std::size_t(data[0] % 16) + 1;
    const auto whole = readAll(data + 1, size - 1, size);
    const auto bytes = readAll(data + 1, size - 1, 1);
    const auto chunks = readAll(data + 1, size - 1, readSize);
    require(whole.status == bytes.status && whole.status == chunks.status, "the same end whatever the reads");
    require(whole.payloads == bytes.payloads && whole.payloads == chunks.payloads, "the same packets whatever the reads");
    // The packets, framed again, are the start of the stream.
    Bytes again;
    for (const auto& payload : whole.payloads) {
        require(!payload.empty() && payload.size() <= MAX_PAYLOAD, "a packet is a whole, bounded payload");
        const auto framed = frame(payload);
        again.insert(again.end(), framed.begin(), framed.end());
    }
    require(again.size() <= size - 1 && std::equal(again.begin(), again.end(), data + 1), "only whole packets out");
    return 0;
}
