// "PSIT", "PSSR", "PSCT", "PSCL" and "PSPC" buffers read into their objects; what was read must
// write a buffer that reads back into the same buffer, in a fresh object and in one that held other
// values. The first byte picks the class.
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/TreeState.h"

#include "psn/AbstractClient.h"
#include "psn/ClientList.h"
#include "psn/Logger.h"
#include "psn/PacketCounter.h"
#include "psn/Server.h"
#include "psn/Tracker.h"
#include "replication/Logger.h"

#include <memory>

namespace tesmir::fuzz {
namespace {

constexpr std::uint8_t KINDS = 5;

std::unique_ptr<netrep::obj::ObjectNode> makeRecord(std::uint8_t selector)
{
    switch (selector % KINDS) {
    case 0: return std::make_unique<psn::Tracker>();
    case 1: return std::make_unique<psn::Server>();
    case 2: return std::make_unique<psn::AbstractClient>();
    case 3: return std::make_unique<psn::ClientList>();
    default: return std::make_unique<psn::PacketCounter>();
    }
}

// A record holding +0.0 where a field's default is not 0, which reading a whole table replaces (a
// negative zero there is written), where a fresh one holds the default.
std::unique_ptr<netrep::obj::ObjectNode> heldRecord(std::uint8_t selector)
{
    auto record = makeRecord(selector);
    if (auto* server = dynamic_cast<psn::Server*>(record.get())) {
        server->setInfoPacketFrequency(0);
        server->setDataPacketFrequency(0);
    }
    return record;
}

bool read(netrep::obj::ObjectNode& record, const std::uint8_t* data, std::size_t size)
{
    const AlignedBytes aligned(data, size);
    const auto* table = record.flatbuffersReadRoot(netrep::Buffer { aligned.data(), aligned.size() });
    return table && record.flatbuffersRead(table, 0);
}

} // namespace

void setUp() { routeLoggers<netrep::Logger, psn::Logger>(); }

// Each class's own buffer of an object with every value set away from its default.
std::vector<Bytes> seeds()
{
    std::vector<Bytes> seeds;
    for (std::uint8_t kind = 0; kind < KINDS; ++kind) {
        auto record = makeRecord(kind);
        record->jsonRead(
            R"({"name":"seed","values":{"position":{"x":1}},"status":{"fieldUsage":"UsePos"},"address":"10.0.0.1",)"
            R"("port":7,"minDeltaForNewClient":2000,"packetTotal":3})",
            0);
        Bytes seed { kind };
        const Bytes own = ownBuffer(*record);
        seed.insert(seed.end(), own.begin(), own.end());
        seeds.push_back(seed);
    }
    return seeds;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    {
        const auto record = makeRecord(data[0]);
        if (read(*record, data + 1, size - 1)) {
            const Bytes written = ownBuffer(*record);
            for (const auto& copy : {makeRecord(data[0]), heldRecord(data[0])}) {
                require(read(*copy, written.data(), written.size()), "a written record reads back");
                require(ownBuffer(*copy) == written, "a record read back writes the same buffer");
            }
        }
    }
    runPostedEvents();
    return 0;
}
