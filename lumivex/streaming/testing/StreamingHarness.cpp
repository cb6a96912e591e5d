/*
 * Runs a device-side or application-side socket without a network, for tests. Bytes given to
 * `feed` pass through the packet reader to `deliver`, which hands each packet to the socket; what
 * the socket sends is collected from its `sendToWorker` signal. The link counts as ended once the
 * socket stops running or the reader returns anything but `Waiting`, and it stays so. The free
 * functions build packets, wire bytes and the test device.
 */
#include "lumivex/streaming/testing/StreamingHarness.h"

#include "lumivex/Crc.h"
#include "lumivex/net/testing/MemorySource.h"
#include "lumivex/streaming/ClientStreamingSocket.h"
#include "lumivex/streaming/ServerStreamingSocket.h"
#include "lumivex/streaming/StreamingHeader.h"

#include <QObject>

namespace lumivex::testing {

namespace {

// Restarting would reconnect; here it ends the link for good.
class Client : public ClientStreamingSocket {
public:
    using ClientStreamingSocket::ClientStreamingSocket;
    bool restart() override
    {
        ++restarts;
        return stop();
    }
    int restarts = 0;
};

} // namespace

void fillTestDevice(Device& device)
{
    device.setName(QStringLiteral("test device"));
    device.setSerial(QStringLiteral("LVX-TEST"));
    // Uid 5 goes in before uid 2, so insertion order differs from uid order.
    for (const std::uint32_t uid : {5u, 2u}) {
        Camera* camera = device.cameras()->insert(uid);
        camera->setName(QStringLiteral("camera %1").arg(uid));
        camera->setWidth(8);
        camera->setHeight(4);
    }
    device.fundamentalStereoMatrices()->append([](FundamentalStereoMatrix* matrix) {
        matrix->setLeftId(2);
        matrix->setRightId(5);
    });
}

StreamingHarness::StreamingHarness(bool isServer)
    : _device(std::make_unique<Device>())
{
    if (isServer) {
        fillTestDevice(*_device);
        auto server = std::make_unique<ServerStreamingSocket>(_device.get());
        // As if adopted from a server: a restart leaves it stopped.
        server->setSocketDescriptor(1);
        _socket = std::move(server);
    } else {
        // The application side starts with an empty device; `completeHandshake` delivers the
        // packets that describe one.
        _socket = std::make_unique<Client>(_device.get());
    }
    // Both connections are made before the socket is set running and connected, so packets sent on
    // those changes are kept too.
    QObject::connect(_socket.get(), &StreamingSocket::sendToWorker,
        [this](const SharedStreamingPacket& packet) { _sent.push_back(packet); });
    QObject::connect(_socket.get(), &::net::tcp::ISocket::isRunningChanged, [this](bool running) {
        if (!running)
            _ended = true;
    });
    _socket->setRunning(true);
    _socket->setConnected(true);
}

StreamingHarness::~StreamingHarness()
{
    // The connected lambdas hold `this` and have no context object to end them, so they are cut
    // before the socket goes: a signal during its destruction must not reach the harness.
    QObject::disconnect(_socket.get(), nullptr, nullptr, nullptr);
    _socket.reset();
}

int StreamingHarness::restarts() const
{
    const auto* client = dynamic_cast<const Client*>(_socket.get());
    return client ? client->restarts : 0;
}

bool StreamingHarness::feed(const std::uint8_t* data, std::size_t size)
{
    net::MemorySource source(data, size);
    const auto status = _reader.read(source, [this](const SharedStreamingPacket& packet) { deliver(packet); });
    if (status != StreamingPacketReader::Status::Waiting)
        _ended = true;
    return !_ended;
}

void StreamingHarness::deliver(const SharedStreamingPacket& packet)
{
    // Checked for each packet, since one `feed` may carry several and an early one may end the
    // link.
    if (!_ended)
        _socket->onPacketReceived(packet);
}

void StreamingHarness::completeHandshake()
{
    Device served;
    fillTestDevice(served);
    ServerStreamingSocket server(&served);
    // The list builds all five packets before the first is delivered. The stereo pair follows the
    // two cameras it names, and the connection-done packet comes last.
    for (const auto& packet : {server.createDevicePacket(0), server.createCameraPacket(2, 0),
             server.createCameraPacket(5, 0), server.createFundamentalStereoMatrix(2, 5), server.createConnectionDone()})
        deliver(packet);
}

std::vector<StreamingType> StreamingHarness::sentTypes() const
{
    std::vector<StreamingType> types;
    for (const auto& packet : _sent)
        types.push_back(packet->type());
    return types;
}

SharedStreamingPacket packetOf(StreamingType type, const std::vector<std::uint8_t>& payload)
{
    auto packet = std::make_shared<StreamingPacketReader::RecycledPacket>(payload.size());
    if (!payload.empty())
        std::copy(payload.begin(), payload.end(), packet->buffer());
    packet->setType(type);
    packet->setEmpty(payload.empty());
    return packet;
}

std::vector<std::uint8_t> wireOf(std::uint32_t type, const std::vector<std::uint8_t>& payload, bool crc)
{
    // The type is a plain number, so a test can also write types that the enum lacks. The CRC
    // field is 0 when none is asked for or the payload is empty.
    const StreamingHeader header {std::uint32_t(payload.size()), type,
        crc && !payload.empty() ? Crc::compute(payload.data(), payload.size()) : 0u};
    const auto bytes = header.encode();
    std::vector<std::uint8_t> wire(bytes.begin(), bytes.end());
    wire.insert(wire.end(), payload.begin(), payload.end());
    return wire;
}

std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<std::uint8_t> bytesOf(const flatbuffers::FlatBufferBuilder& builder)
{
    // The builder must be finished: FlatBuffers asserts it when the buffer pointer is read.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

} // namespace lumivex::testing
