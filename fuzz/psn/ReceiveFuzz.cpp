// Datagrams from a few senders reach the socket's worker and, parsed, a source list, on a clock
// that each record moves. The list must stay within its caps whatever the senders claim.
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Records.h"

#include "psn/ClientList.h"
#include "psn/Logger.h"
#include "psn/MulticastServerWorker.h"
#include "psn/Timestamp.h"

#include <cstring>

namespace tesmir::fuzz {
namespace {

// The record's kind: low 2 bits pick the sender port, the rest moves the clock in steps of 50 ms.
constexpr int SENDERS = 4;

struct Clock : psn::Timestamp::IProvider {
    std::uint64_t now() const override { return value; }
    std::uint64_t value = 1000000;
};

Clock& fakeClock()
{
    static const auto provider = std::make_shared<Clock>();
    return *provider;
}

// The worker as its socket drives it, fed by hand.
class Worker : public psn::MulticastServerWorker {
public:
    Worker()
        : MulticastServerWorker(std::make_shared<psn::LockableInfoPacketBuilder>(),
            std::make_shared<psn::LockableDataPacketBuilder>(), false)
    {
    }
    void receive(const std::uint8_t* data, std::size_t size, ushort port)
    {
        auto datagram = makeDatagram(size);
        if (!datagram)
            return;
        if (size > 0)
            std::memcpy(datagram->buffer(), data, size);
        datagram->senderAddress = QStringLiteral("10.0.0.9");
        datagram->senderPort = port;
        onDatagramReceived(datagram);
    }
};

Bytes bytesOf(const psn::Chunk& packet)
{
    Bytes bytes = packet.makeBuffer();
    require(packet.serialize(bytes.data(), bytes.size()) == psn::OK, "a seed packet writes");
    return bytes;
}

Bytes dataPacket(std::uint64_t timestamp, std::uint8_t frameId, std::uint8_t count, std::vector<std::uint16_t> ids)
{
    psn::DataPacketChunk packet;
    packet.createHeader(timestamp, 2, 0, frameId, count);
    for (const auto id : ids)
        packet.createTrackerPos(id, float(id), 0, 0);
    return bytesOf(packet);
}

Bytes infoPacket(std::uint64_t timestamp, std::uint8_t frameId)
{
    psn::InfoPacketChunk packet;
    packet.createHeader(timestamp, 2, 0, frameId, 1);
    packet.createSystemName("Desk");
    packet.createTracker(0, "Lead");
    return bytesOf(packet);
}

} // namespace

void setUp()
{
    routeLoggers<psn::Logger>();
    psn::Timestamp::setProvider(std::shared_ptr<psn::Timestamp::IProvider>(&fakeClock(), [](auto*) {}));
}

// Frames of one and of three DATA packets and an INFO packet, each from its own sender.
std::vector<Bytes> seeds()
{
    RecordWriter frames;
    frames.add(0, dataPacket(1000, 1, 1, { 0, 1 }));
    for (std::uint16_t i = 0; i < 3; ++i)
        frames.add(1, dataPacket(2000, 2, 3, { i }));
    frames.add(2 | (4 << 2), infoPacket(3000, 3));
    frames.add(0x80 | (31 << 2), dataPacket(90, 4, 1, { 7 }));
    return { frames.bytes() };
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    {
        psn::ClientList list;
        list.setMaxClients(2);
        list.setMaxTrackersPerClient(8);
        list.setMaxBufferedPackets(6);
        Worker worker;
        QObject::connect(&worker, &psn::MulticastServerWorker::infoPacketReceived, &list,
            &psn::ClientList::onInfoPacketReceived);
        QObject::connect(&worker, &psn::MulticastServerWorker::dataPacketReceived, &list,
            &psn::ClientList::onDataPacketReceived);
        RecordReader reader(data, size);
        Record record;
        while (reader.next(record)) {
            fakeClock().value += std::uint64_t(record.kind >> 2) * 50;
            const AlignedBytes datagram(record.data, record.size);
            worker.receive(datagram.data(), datagram.size(), ushort(56565 + record.kind % SENDERS));
            if (record.kind >> 7)
                list.tick();
            require(list.count() <= 2, "no more sources than the cap");
            require(list.bufferedPackets() <= 6, "no more waiting packets than the cap");
            for (const auto& row : list.rows())
                require(row.item->trackers()->count() <= 8, "no more trackers a source than the cap");
        }
    }
    runPostedEvents();
    return 0;
}
