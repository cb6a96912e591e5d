#include "Announcements.h"

#include "lumivex/NotifyDatagram.h"

#include "net/udp/RecycledDatagram.h"

#include <algorithm>

namespace lumivex::test {

Bytes datagramOf(const Announcement& a)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    flatbuffers::Offset<fbs::NotifyDeviceNetwork> network;
    if (a.hasNetwork)
        network = fbs::CreateNotifyDeviceNetwork(builder, a.ip ? builder.CreateString(*a.ip) : 0, a.mask, a.port);
    flatbuffers::Offset<fbs::NotifyDeviceInfo> info;
    if (a.hasInfo) {
        const auto name = builder.CreateString(a.name);
        const auto serial = a.serial ? builder.CreateString(*a.serial) : 0;
        const auto drivers = builder.CreateVector(a.drivers);
        const auto userName = builder.CreateString(a.userName);
        info = fbs::CreateNotifyDeviceInfo(builder, name, serial, fbs::DeviceModel(a.model), a.cameraCount,
            flatbuffers::Offset<flatbuffers::Vector<fbs::CameraDriver>>(drivers.o), userName);
    }
    const auto version = a.version ? builder.CreateString(*a.version) : 0;
    const fbs::NotifyDeviceClients clients(a.clients, a.maxClients, a.exclusive);
    const auto root = fbs::CreateNotifyDevice(builder, version, a.timestamp, a.timeout, network, &clients, info);
    if (!a.withIdentifier)
        return NotifyDatagram::build(builder, root);
    builder.Finish(root, fbs::NotifyDeviceIdentifier());
    return NotifyDatagram::frame(builder.GetBufferPointer(), builder.GetSize());
}

netudp::SharedDatagram receivedFrom(const Bytes& bytes, const QString& senderAddress, std::uint16_t senderPort)
{
    auto datagram = std::make_shared<netudp::RecycledDatagram>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), datagram->buffer());
    datagram->senderAddress = senderAddress;
    datagram->senderPort = senderPort;
    return datagram;
}

} // namespace lumivex::test
