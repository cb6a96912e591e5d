#include "lumivex/streaming/StreamingSocket.h"

#include "lumivex/Device.h"
#include "lumivex/Logger.h"
#include "lumivex/streaming/StreamingDeviceObserver.h"
#include "lumivex/streaming/StreamingSocketWorker.h"
#include "replication/serialization/BufferCheck.h"

#include <cstring>

namespace lumivex {

namespace {

constexpr netrep::Flags ALL_GROUPS = ~netrep::Flags(0);

netrep::Flags orAll(netrep::Flags groups) { return groups == 0 ? ALL_GROUPS : groups; }

void registerMetaTypes()
{
    static const int registered = [] {
        qRegisterMetaType<SharedStreamingPacket>("lumivex::SharedStreamingPacket");
        qRegisterMetaType<SharedStreamingPacket>("SharedStreamingPacket");
        return 0;
    }();
    (void)registered;
}

} // namespace

StreamingSocket::StreamingSocket(Device* device, bool isServer, QObject* parent)
    : ::net::tcp::Socket(parent)
    , _device(device)
    , _isServer(isServer)
    , _observer(new StreamingDeviceObserver(this))
    , _inbox(new common::qt::TInbox<StreamingPacket>(
          [this](const SharedStreamingPacket& packet) { emit received(packet); }, this))
    , _refusals(Logger::STREAMING_SOCKET, fmt::format("[{}] Refused packets", fmt::ptr(this)))
{
    registerMetaTypes();
    connect(this, &StreamingSocket::received, this, &StreamingSocket::onPacketReceived);
    _observer->setIsServer(isServer);
    _observer->setDevice(device);
    connect(_observer, &StreamingDeviceObserver::sendDeviceRequest, this,
        [this] {
            if (mirroring())
                sendDevicePacket(_observer->updatedDeviceAttributes());
        });
    connect(_observer, &StreamingDeviceObserver::sendCameraRequest, this, [this](uint uid) {
        if (mirroring())
            sendCameraPacket(uid, _observer->updatedCameraAttributes(uid));
    });
    connect(_observer, &StreamingDeviceObserver::sendEraseCameraRequest, this, &StreamingSocket::sendEraseCameraPacket);
    connect(_observer, &StreamingDeviceObserver::sendFundamentalStereoMatrixRequest, this,
        &StreamingSocket::sendFundamentalStereoMatrix);
    connect(_observer, &StreamingDeviceObserver::sendEraseFundamentalStereoMatrixRequest, this,
        &StreamingSocket::sendEraseFundamentalStereoMatrix);
}

StreamingSocket::~StreamingSocket() = default;

std::shared_ptr<StreamingSocket::OutgoingPacket> StreamingSocket::get(StreamingType type)
{
    auto packet = _sendRing.make();
    packet->setType(type);
    packet->setEmpty(false);
    return packet;
}

SharedStreamingPacket StreamingSocket::finish(const std::shared_ptr<OutgoingPacket>& packet, flatbuffers::uoffset_t root)
{
    if (root == 0)
        return nullptr;
    packet->builder().Finish(flatbuffers::Offset<void>(root), streamingIdentifier(packet->type()));
    return packet;
}

bool StreamingSocket::acceptsCameraUid(std::uint32_t cameraUid, const char* what) const
{
    if (cameraUid <= MAX_CAMERA_UID)
        return true;
    Logger::STREAMING_SOCKET->error("[{}] Refuse to send {} for camera {}: camera uids above {} do not fit the message", fmt::ptr(this),
        what, cameraUid, MAX_CAMERA_UID);
    return false;
}

SharedStreamingPacket StreamingSocket::createDevicePacket(netrep::Flags groups)
{
    if (!_device)
        return nullptr;
    auto packet = get(StreamingType::Device);
    return finish(packet, _device->flatbuffersWrite(packet->builder(), orAll(groups), IDevice::STREAMING));
}

SharedStreamingPacket StreamingSocket::createCameraPacket(std::uint32_t cameraUid, netrep::Flags groups)
{
    if (!_device || !acceptsCameraUid(cameraUid, "Camera"))
        return nullptr;
    const Camera* camera = _device->cameras()->item(cameraUid);
    if (!camera)
        return nullptr;
    auto packet = get(StreamingType::Camera);
    return finish(packet, camera->flatbuffersWrite(packet->builder(), orAll(groups), ALL_GROUPS));
}

SharedStreamingPacket StreamingSocket::createEraseCameraPacket(std::uint32_t cameraUid)
{
    if (!acceptsCameraUid(cameraUid, "EraseCameraRequest"))
        return nullptr;
    auto packet = get(StreamingType::EraseCameraRequest);
    return finish(packet, fbs::CreateEraseCameraRequest(packet->builder(), cameraUid).o);
}

SharedStreamingPacket StreamingSocket::createDeviceFramePacket(const net::DeviceFrame& deviceFrame)
{
    auto packet = get(StreamingType::DeviceFrame);
    return finish(packet, deviceFrame.write(packet->builder()).o);
}

SharedStreamingPacket StreamingSocket::createFramePacket(const net::Frame& frame)
{
    auto packet = get(StreamingType::Frame);
    return finish(packet, frame.write(packet->builder()).o);
}

SharedStreamingPacket StreamingSocket::createDepthMapPacket(const net::Frame& frame)
{
    auto packet = get(StreamingType::DepthMap);
    return finish(packet, frame.write(packet->builder()).o);
}

SharedStreamingPacket StreamingSocket::createFundamentalStereoMatrix(
    std::uint32_t leftUid, std::uint32_t rightUid, netrep::Flags groups)
{
    const FundamentalStereoMatrix* matrix = _device ? _device->getFundamentalStereoMatrix(leftUid, rightUid) : nullptr;
    if (!matrix) {
        Logger::STREAMING_SOCKET->warn("[{}] Couldn't find fundamental matrix {}:{}", fmt::ptr(this), leftUid, rightUid);
        return nullptr;
    }
    auto packet = get(StreamingType::FundamentalStereoMatrix);
    return finish(packet, matrix->flatbuffersWrite(packet->builder(), orAll(groups), 0));
}

SharedStreamingPacket StreamingSocket::createEraseFundamentalStereoMatrix(std::uint32_t leftUid, std::uint32_t rightUid)
{
    auto packet = get(StreamingType::FundamentalStereoMatrix);
    fbs::FundamentalStereoMatrixBuilder table(packet->builder());
    table.add_rightId(rightUid);
    table.add_leftId(leftUid);
    const auto root = table.Finish().o;
    // A table without fields still names the pair: the erase form is told by the missing matrix.
    return finish(packet, root);
}

SharedStreamingPacket StreamingSocket::createDeviceSetIRDimmer(std::int32_t level)
{
    auto packet = get(StreamingType::DeviceSetIRDimmer);
    return finish(packet, fbs::CreateDeviceSetIRDimmer(packet->builder(), level).o);
}

SharedStreamingPacket StreamingSocket::createDeviceSetShutter(bool open)
{
    auto packet = get(StreamingType::DeviceSetShutter);
    return finish(packet, fbs::CreateDeviceSetShutter(packet->builder(), open).o);
}

bool StreamingSocket::stop()
{
    _sendRing.clear();
    return ::net::tcp::Socket::stop();
}

::net::tcp::SocketWorker* StreamingSocket::createWorker()
{
    auto* worker = new StreamingSocketWorker;
    connect(this, &StreamingSocket::setUseCrcToWorker, worker, &StreamingSocketWorker::setUseCrc);
    if (!useWorkerThread()) {
        connect(this, &StreamingSocket::sendToWorker, worker, &StreamingSocketWorker::send);
        connect(worker, &StreamingSocketWorker::received, this, &StreamingSocket::received);
        return worker;
    }
    // The socket's own context: cut with the worker's other connections when it goes.
    connect(worker, &StreamingSocketWorker::received, this,
        [inbox = _inbox](const SharedStreamingPacket& packet) { inbox->pushLater(packet); }, Qt::DirectConnection);
    connect(worker, &StreamingSocketWorker::readPassEnded, this, [inbox = _inbox] { inbox->wake(); }, Qt::DirectConnection);
    _outbox = new common::qt::TInbox<StreamingPacket>(
        [worker](const SharedStreamingPacket& packet) { worker->send(packet); }, worker);
    return worker;
}

void StreamingSocket::send(SharedStreamingPacket packet)
{
    if (!packet || !isRunning() || !isConnected())
        return;
    if (_outbox)
        _outbox->push(std::move(packet));
    else
        emit sendToWorker(std::move(packet));
}

void StreamingSocket::sendDevicePacket(netrep::Flags groups)
{
    if (!isConnected())
        return;
    if (auto packet = createDevicePacket(groups))
        send(std::move(packet));
    else
        Logger::STREAMING_SOCKET->warn("[{}] Fail to create Device packet", fmt::ptr(this));
}

void StreamingSocket::sendCameraPacket(std::uint32_t cameraUid, netrep::Flags groups)
{
    if (!isConnected())
        return;
    if (auto packet = createCameraPacket(cameraUid, groups))
        send(std::move(packet));
    else
        Logger::STREAMING_SOCKET->warn("[{}] Fail to create Camera packet for camera {}", fmt::ptr(this), cameraUid);
}

void StreamingSocket::sendEraseCameraPacket(std::uint32_t cameraUid)
{
    if (!isConnected())
        return;
    if (auto packet = createEraseCameraPacket(cameraUid))
        send(std::move(packet));
    else
        Logger::STREAMING_SOCKET->warn("[{}] Fail to create EraseCamera packet for camera {}", fmt::ptr(this), cameraUid);
}

void StreamingSocket::sendFundamentalStereoMatrix(std::uint32_t leftUid, std::uint32_t rightUid)
{
    if (!isConnected())
        return;
    if (auto packet = createFundamentalStereoMatrix(leftUid, rightUid))
        send(std::move(packet));
    else
        Logger::STREAMING_SOCKET->warn("[{}] Fail to create FundamentalStereoMatrix packet for matrix {}:{}", fmt::ptr(this), leftUid,
            rightUid);
}

void StreamingSocket::sendEraseFundamentalStereoMatrix(std::uint32_t leftUid, std::uint32_t rightUid)
{
    if (!isConnected())
        return;
    if (auto packet = createEraseFundamentalStereoMatrix(leftUid, rightUid))
        send(std::move(packet));
    else
        Logger::STREAMING_SOCKET->warn("[{}] Fail to create EraseFundamentalStereoMatrix packet for matrix {}:{}", fmt::ptr(this),
            leftUid, rightUid);
}

void StreamingSocket::sendDeviceSetIRDimmer(std::int32_t level)
{
    if (!isConnected())
        return;
    Logger::STREAMING_SOCKET->info("[{}] Send Device Set IR Dimmer {}", fmt::ptr(this), level);
    if (auto packet = createDeviceSetIRDimmer(level))
        send(std::move(packet));
    else
        Logger::STREAMING_SOCKET->warn("[{}] Fail to send packet to set ir dimmer to {}", fmt::ptr(this), level);
}

void StreamingSocket::sendDeviceSetShutter(bool open)
{
    if (!isConnected())
        return;
    Logger::STREAMING_SOCKET->info("[{}] Send Device Set Shutter {}", fmt::ptr(this), open);
    if (auto packet = createDeviceSetShutter(open))
        send(std::move(packet));
    else
        Logger::STREAMING_SOCKET->warn("[{}] Fail to send packet to set shutter to {}", fmt::ptr(this), open);
}

template <class Table>
const Table* StreamingSocket::verified(const StreamingPacket& packet) const
{
    const char* identifier = streamingIdentifier(packet.type());
    if (packet.isEmpty() || packet.length() < 12)
        return nullptr;
    flatbuffers::Verifier verifier(
        packet.buffer(), packet.length(), netrep::serialization::verifierOptions(packet.length()));
    if (!verifier.VerifyBuffer<Table>(identifier))
        return nullptr;
    return flatbuffers::GetRoot<Table>(packet.buffer());
}

template <class Table>
bool StreamingSocket::dispatch(const SharedStreamingPacket& packet, bool depthMap)
{
    const Table* table = verified<Table>(*packet);
    if (!table) {
        refuseUnverified();
        return false;
    }
    if constexpr (std::is_same_v<Table, net::fbs::Frame> || std::is_same_v<Table, fbs::FrameAck>) {
        if (depthMap) {
            onMessageDepthMap(table, packet);
            return true;
        }
    }
    onMessage(table, packet);
    return true;
}

void StreamingSocket::refuseUnverified()
{
    Logger::STREAMING_SOCKET->error("[{}] Received unverified flatbuffer", fmt::ptr(this));
    restart();
}

void StreamingSocket::onPacketReceived(SharedStreamingPacket packet)
{
    if (!packet)
        return;
    if (!isRunning()) {
        _refusals.warn("[{}] Receive packet but we are not running", fmt::ptr(this));
        return;
    }
    if (!isConnected()) {
        _refusals.warn("[{}] Receive packet but we are not connected", fmt::ptr(this));
        return;
    }
    switch (packet->type()) {
    case StreamingType::ConnectionRequest: dispatch<fbs::ConnectionRequest>(packet); break;
    case StreamingType::Device: dispatch<fbs::Device>(packet); break;
    case StreamingType::Camera: dispatch<fbs::Camera>(packet); break;
    case StreamingType::DeviceFrame: dispatch<net::fbs::DeviceFrame>(packet); break;
    case StreamingType::Frame: dispatch<net::fbs::Frame>(packet); break;
    case StreamingType::DeviceFrameAck: dispatch<fbs::DeviceFrameAck>(packet); break;
    case StreamingType::ErrorReport: dispatch<fbs::ErrorReport>(packet); break;
    case StreamingType::CameraConfig: dispatch<fbs::CameraConfig>(packet); break;
    case StreamingType::DeviceConfig: dispatch<fbs::DeviceConfig>(packet); break;
    case StreamingType::FundamentalStereoMatrix: dispatch<fbs::FundamentalStereoMatrix>(packet); break;
    case StreamingType::EraseCameraRequest: dispatch<fbs::EraseCameraRequest>(packet); break;
    case StreamingType::ConnectionDone:
        if (packet->isEmpty())
            onConnectionDone();
        else
            dispatch<fbs::ConnectionDone>(packet);
        break;
    case StreamingType::FrameAck: dispatch<fbs::FrameAck>(packet); break;
    case StreamingType::DepthMap: dispatch<net::fbs::Frame>(packet, true); break;
    case StreamingType::DepthMapAck: dispatch<fbs::FrameAck>(packet, true); break;
    case StreamingType::DeviceSetIRDimmer: dispatch<fbs::DeviceSetIRDimmer>(packet); break;
    case StreamingType::DeviceSetShutter: dispatch<fbs::DeviceSetShutter>(packet); break;
    default: _refusals.warn("[{}] Receive Unknown packet {}", fmt::ptr(this), std::uint32_t(packet->type())); break;
    }
}

void StreamingSocket::onMessage(const fbs::Device* table, const SharedStreamingPacket&)
{
    if (!_device)
        return;
    if (!_device->flatbuffersRead(reinterpret_cast<const flatbuffers::Table*>(table), IDevice::STREAMING)) {
        Logger::STREAMING_SOCKET->warn("[{}] Fail to deserialize Device.fbs", fmt::ptr(this));
        restart();
    }
}

void StreamingSocket::onMessage(const fbs::Camera* table, const SharedStreamingPacket&)
{
    if (!_device)
        return;
    const auto uid = table->uid();
    const auto* untyped = reinterpret_cast<const flatbuffers::Table*>(table);
    if (Camera* camera = _device->cameras()->item(uid)) {
        camera->flatbuffersRead(untyped, _isServer ? ICamera::APPLICATION_TO_DEVICE : ICamera::DEVICE_TO_APPLICATION);
        return;
    }
    Camera* created = _isServer ? nullptr : _device->cameras()->insert(uid);
    if (!created) {
        Logger::STREAMING_SOCKET->error("[{}] Fail to create camera {} from Camera message", fmt::ptr(this), uid);
        return;
    }
    created->flatbuffersRead(untyped, 0);
}

void StreamingSocket::onMessage(const fbs::EraseCameraRequest* table, const SharedStreamingPacket&)
{
    if (!_device)
        return;
    const auto uid = table->cameraUid();
    if (!_device->persistentCameras()) {
        if (Camera* camera = _device->cameras()->item(uid)) {
            camera->setConnected(false);
            camera->setBandwidth(0);
            camera->setFrame({});
        }
        return;
    }
    if (!_isServer && _device->cameras()->item(uid))
        _device->cameras()->eraseImpl(uid);
}

void StreamingSocket::onMessage(const fbs::FundamentalStereoMatrix* table, const SharedStreamingPacket&)
{
    if (!_device)
        return;
    const auto left = table->leftId();
    const auto right = table->rightId();
    auto* matrices = _device->fundamentalStereoMatrices();
    FundamentalStereoMatrix* matrix = _device->getFundamentalStereoMatrix(left, right);
    const auto* untyped = reinterpret_cast<const flatbuffers::Table*>(table);
    if (!table->matrix()) {
        if (matrix)
            matrices->eraseImpl(matrix->uid());
        return;
    }
    if (matrix)
        matrix->flatbuffersRead(untyped, 0);
    else
        matrices->append([untyped](FundamentalStereoMatrix* created) { created->flatbuffersRead(untyped, 0); });
}

void StreamingSocket::onMessage(const fbs::DeviceSetIRDimmer* table, const SharedStreamingPacket&)
{
    Logger::STREAMING_SOCKET->info("[{}] Receive DeviceSetIRDimmer {}", fmt::ptr(this), table->ir_dimmer());
    if (_device)
        _device->setHardwareIRDimmer(table->ir_dimmer());
}

void StreamingSocket::onMessage(const fbs::DeviceSetShutter* table, const SharedStreamingPacket&)
{
    Logger::STREAMING_SOCKET->info("[{}] Receive DeviceSetShutter {}", fmt::ptr(this), table->open());
    if (!_device)
        return;
    if (table->open())
        emit _device->openHardwareShutterRequested();
    else
        emit _device->closeHardwareShutterRequested();
}

} // namespace lumivex
