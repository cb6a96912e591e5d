// Device announcements: the input is the payload, framed with a valid trailer and handed to the
// discovery client as a datagram, and also taken raw through the trailer rule. Whatever the
// payload, the client keeps at most one record per key and never crashes.
#include "fuzz/support/Fuzz.h"

#include "lumivex/Logger.h"
#include "lumivex/NotifyDatagram.h"
#include "lumivex/NotifyDevice.h"
#include "lumivex/NotifyDeviceClient.h"
#include "lumivex/NotifyDeviceList.h"
#include "net/udp/RecycledDatagram.h"
#include "replication/Logger.h"

#include <memory>
#include <set>
#include <tuple>

namespace tesmir::fuzz {
namespace {

netudp::SharedDatagram datagramOf(const Bytes& bytes)
{
    auto datagram = std::make_shared<netudp::RecycledDatagram>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), datagram->buffer());
    datagram->senderAddress = QStringLiteral("10.1.2.3");
    datagram->senderPort = 40000;
    return datagram;
}

// The network and info tables are built before the root because FlatBuffers cannot nest one
// table's construction in another's; the root then takes their offsets. The clients value is a
// struct, stored inline and passed by address.
Bytes announcement(const char* ip, std::uint16_t port, const char* serial, bool identifier)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto network = lumivex::fbs::CreateNotifyDeviceNetworkDirect(builder, ip, 24, port);
    const std::vector<lumivex::fbs::CameraDriver> drivers {lumivex::fbs::CameraDriver::Streamed};
    const auto info = lumivex::fbs::CreateNotifyDeviceInfoDirect(
        builder, "device", serial, lumivex::fbs::DeviceModel::LattePanda, 2, &drivers, "user");
    const lumivex::fbs::NotifyDeviceClients clients(1, 2, false);
    const auto root = lumivex::fbs::CreateNotifyDeviceDirect(builder, "1.2.3", 99, false, network, &clients, info);
    // With nullptr, Finish leaves the four-byte file identifier out, so the seeds cover both
    // layouts.
    builder.Finish(root, identifier ? lumivex::fbs::NotifyDeviceIdentifier() : nullptr);
    return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, lumivex::Logger>();
}

std::vector<Bytes> seeds()
{
    // Bare payloads without a trailer, since the entry point frames its input itself. The second
    // has an empty address and port 0.
    return {announcement("10.0.0.7", 9124, "LVX-1", false), announcement("", 0, "LVX-2", true)};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    // Empty input is not turned away here. The result is ignored: arbitrary bytes may or may not
    // end in a valid trailer.
    lumivex::NotifyDatagram::hasValidTrailer(data, size);
    {
        // Declared before the client, so the client that was given its address is destroyed first.
        lumivex::NotifyDeviceList list;
        lumivex::NotifyDeviceClient client;
        client.setDevices(&list);
        const auto framed = lumivex::NotifyDatagram::frame(data, size);
        client.onDatagramReceived(datagramOf(framed));
        // The same announcement again must not add a row. Zero rows are fine too, as a payload may
        // be refused, and then the loop below checks nothing.
        client.onDatagramReceived(datagramOf(framed));
        require(list.count() <= 1, "one key, one record");
        for (const auto& row : list.rows()) {
            const auto* device = row.item;
            require(!device->serial().isEmpty() && !device->address().isEmpty() && device->port() != 0,
                "a record has its key");
            require(!device->timeout(), "an announcement never flags a timeout");
        }
    }
    runPostedEvents();
    return 0;
}
