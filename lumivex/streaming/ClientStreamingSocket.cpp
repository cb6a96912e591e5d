/*
 * Runs the client end of a device's streaming connection. Once connected it sends a connection
 * request, then takes in the device, its cameras and a ConnectionDone message, after which cameras
 * the server did not name are erased. Frames need a device and at least one camera first; they are
 * acknowledged and handed to the cameras not in playback. The flags and uid sets that track this
 * sequence are reset in setConnected(), and frames that come too early or messages meant for a
 * server restart the connection.
 */
#include "lumivex/streaming/ClientStreamingSocket.h"

#include "lumivex/Device.h"
#include "lumivex/Logger.h"
#include "lumivex/Timestamp.h"
#include "lumivex/Version.h"
#include "lumivex/streaming/StreamingDeviceObserver.h"

#include <vector>

namespace lumivex {

namespace {

// Also true for a camera without any points. A single position that is set makes it false, so
// onConnectionDone() does not compute over points that already have a place.
bool hasNoCalibrationPointPosition(const Camera& camera)
{
    for (const auto& row : camera.calibrationPoints()->rows()) {
        if (!row.item->position().isNull())
            return false;
    }
    return true;
}

} // namespace

ClientStreamingSocket::ClientStreamingSocket(Device* device, QObject* parent)
    : StreamingSocket(device, false, parent)
    , _isSuperUser(device && device->isSuperUser())
{
    if (!device)
        return;
    connect(device, &Device::exclusiveConnectionChanged, this, &ClientStreamingSocket::setExclusiveConnection);
    // The signal tells only of later changes, so the current value is taken once here.
    setExclusiveConnection(device->exclusiveConnection());
    connect(device, &IDevice::hardwareIRDimmerChanged, this, [this](int level) { sendDeviceSetIRDimmer(level); });
    connect(device, &IDevice::openHardwareShutterRequested, this, [this] { sendDeviceSetShutter(true); });
    connect(device, &IDevice::closeHardwareShutterRequested, this, [this] { sendDeviceSetShutter(false); });
    // The device names its cameras by their ids: a camera given another id here is no longer the
    // one its frames and reports are for, and keeps nothing they gave it.
    device->cameras()->onMoved(this, [this](Camera* camera, std::uint32_t formerUid) {
        // Comes first because the copy for the former uid must be written before the next two
        // calls clear the camera.
        keepDeviceCamera(*camera, formerUid);
        camera->clearLinkState();
        camera->resetDepthMap();
    });
}

SharedStreamingPacket ClientStreamingSocket::createConnectionRequest()
{
    auto packet = get(StreamingType::ConnectionRequest);
    auto& builder = packet->builder();
    // FlatBuffers strings can't be created while a table is being built, so this precedes the
    // table builder.
    const auto version = builder.CreateString(Version::version()->readable().toStdString());
    fbs::ConnectionRequestBuilder table(builder);
    table.add_version(version);
    // Matches setUseCrcToWorker(false) in setConnected(); the request and the worker have to
    // agree.
    table.add_enableCrc(false);
    table.add_exclusiveConnection(_exclusiveConnection);
    table.add_frameSynchronized(device() && device()->frameSynchronized());
    table.add_useUniqueTransactionPerCamera(_useUniqueTransactionCounterPerCamera);
    return finish(packet, table.Finish().o);
}

// Frames and depth maps share the FrameAck table, so only the packet's type tells the two
// acknowledgements apart.
SharedStreamingPacket ClientStreamingSocket::createAck(StreamingType type, const net::Frame& frame)
{
    auto packet = get(type);
    return finish(packet, fbs::CreateFrameAck(packet->builder(), frame.cameraUid, frame.timestamp).o);
}

SharedStreamingPacket ClientStreamingSocket::createFrameAck(const net::Frame& frame)
{
    return createAck(StreamingType::FrameAck, frame);
}

SharedStreamingPacket ClientStreamingSocket::createDepthMapAck(const net::Frame& frame)
{
    return createAck(StreamingType::DepthMapAck, frame);
}

SharedStreamingPacket ClientStreamingSocket::createDeviceFrameAck(const net::DeviceFrame& deviceFrame)
{
    auto packet = get(StreamingType::DeviceFrameAck);
    return finish(packet,
        fbs::CreateDeviceFrameAck(packet->builder(), std::uint8_t(deviceFrame.id()), deviceFrame.timestamp()).o);
}

// Acknowledges a single frame with the table used for device frames: the camera's uid goes into
// the eight-bit id field, so a frame of camera 3 is acknowledged as id 3.
SharedStreamingPacket ClientStreamingSocket::createDeviceFrameAck(const net::Frame& frame)
{
    auto packet = get(StreamingType::DeviceFrameAck);
    return finish(packet, fbs::CreateDeviceFrameAck(packet->builder(), std::uint8_t(frame.cameraUid), frame.timestamp).o);
}

bool ClientStreamingSocket::start()
{
    // Address and port are read again at each start, so a change on the device takes effect the
    // next time the socket starts.
    if (device()) {
        setPeerAddress(device()->address());
        setPeerPort(device()->port());
    }
    return StreamingSocket::start();
}

bool ClientStreamingSocket::setConnected(const bool& value)
{
    if (!StreamingSocket::setConnected(value))
        return false;
    // The state below is reset when the next connection comes up, not when the link drops.
    if (!value)
        return true;
    // Flags left from the last connection would let frames in before the new device description
    // and make the first ConnectionDone look like a repeated one.
    _deviceReceived = false;
    _cameraReceived = false;
    _connectionDone = false;
    _receivedCameraUids.clear();
    _deviceCameraUids.clear();
    _keptDeviceCameras.clear();
    _serverOffersPerCameraCounters = false;
    // Persistent cameras stay through a reconnect; those the server no longer names are erased in
    // onConnectionDone().
    if (device() && !device()->persistentCameras()) {
        if (device()->cameras()->unRegisterAllReplicatedChildren())
            Logger::STREAMING_SOCKET->debug("Success clear all objects");
    }
    auto request = createConnectionRequest();
    if (!request) {
        stop();
        // Still true: the connected state did change, even though the socket is stopped again
        // because no request could be made.
        return true;
    }
    send(std::move(request));
    emit setUseCrcToWorker(false);
    return true;
}

void ClientStreamingSocket::setExclusiveConnection(bool value)
{
    if (_exclusiveConnection == value)
        return;
    _exclusiveConnection = value;
    // The server learns this value only from the connection request, so a live connection has to
    // be restarted to pass it on.
    if (isConnected())
        restart();
}

void ClientStreamingSocket::setUseUniqueTransactionCounterPerCamera(bool value)
{
    if (_useUniqueTransactionCounterPerCamera == value)
        return;
    _useUniqueTransactionCounterPerCamera = value;
    // Without the server's offer the setting makes no difference to the acknowledgements, so a
    // restart would gain nothing.
    if (isConnected() && _serverOffersPerCameraCounters)
        restart();
}

// `message` is a format string checked only at run time; its one placeholder takes this socket's
// address.
void ClientStreamingSocket::refuse(const char* message)
{
    Logger::STREAMING_SOCKET->error(fmt::runtime(message), fmt::ptr(this));
    restart();
}

// This message and those of the handlers below, up to DeviceConfig, are meant for the server.
// Receiving one means the two ends disagree about their roles, so the connection starts over.
void ClientStreamingSocket::onMessage(const fbs::ConnectionRequest*, const SharedStreamingPacket&)
{
    refuse("[{}] Receive ConnectionRequest on Client side");
}

void ClientStreamingSocket::onMessage(const fbs::DeviceFrameAck*, const SharedStreamingPacket&)
{
    refuse("[{}] Receive DeviceFrameAck on Client side");
}

void ClientStreamingSocket::onMessage(const fbs::FrameAck*, const SharedStreamingPacket&)
{
    refuse("[{}] Receive FrameAck on Client side");
}

// Has its own name because depth map acknowledgements use the same FrameAck table, which
// overloading could not tell apart.
void ClientStreamingSocket::onMessageDepthMap(const fbs::FrameAck*, const SharedStreamingPacket&)
{
    refuse("[{}] Receive FrameAck Depth Map on Client side");
}

void ClientStreamingSocket::onMessage(const fbs::CameraConfig*, const SharedStreamingPacket&)
{
    refuse("[{}] Receive CameraConfig on Client side");
}

void ClientStreamingSocket::onMessage(const fbs::DeviceConfig*, const SharedStreamingPacket&)
{
    refuse("[{}] Receive DeviceConfig on Client side");
}

// Error reports are ignored and, unlike the messages above, leave the connection up.
void ClientStreamingSocket::onMessage(const fbs::ErrorReport*, const SharedStreamingPacket&) {}

void ClientStreamingSocket::onMessage(const fbs::Device* table, const SharedStreamingPacket& packet)
{
    StreamingSocket::onMessage(table, packet);
    // The flag is raised only if the connection is still up after the base class has handled the
    // table.
    if (isConnected())
        _deviceReceived = true;
}

void ClientStreamingSocket::onMessage(const fbs::Camera* table, const SharedStreamingPacket& packet)
{
    if (!_deviceReceived) {
        refuse("[{}] Receive Camera without receiving any device first. Restart");
        return;
    }
    _deviceCameraUids.insert(table->uid());
    // Must precede the base class call, so that the kept description is in place before the new
    // table is handled.
    bringBackDeviceCamera(table->uid());
    StreamingSocket::onMessage(table, packet);
    _cameraReceived = true;
    // The set serves only the cleanup in onConnectionDone(), so cameras that arrive later are not
    // added.
    if (!_connectionDone)
        _receivedCameraUids.insert(table->uid());
}

// Keeps what the device described under an id that its camera gives up. If device camera 3 becomes
// 5, its description is stored under 3, and a later table for 3 brings it back as a separate
// camera. If 5 then becomes 3 again, the entry for 3 is dropped, as the camera itself holds that
// id.
void ClientStreamingSocket::keepDeviceCamera(const Camera& moved, std::uint32_t formerUid)
{
    _keptDeviceCameras.erase(moved.uid());
    if (_deviceCameraUids.count(formerUid) == 0)
        return;
    // The mask is the application's own: the device's was never sent back to it.
    constexpr auto groups = ~(netrep::Flags(1) << ICamera::MASK_GROUP);
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<void>(moved.flatbuffersWrite(builder, groups, 0)), ICamera::IDENTIFIER);
    // Release() hands over the finished bytes, so the entry outlives the builder; an older copy
    // under this id is replaced.
    _keptDeviceCameras.insert_or_assign(formerUid, builder.Release());
}

void ClientStreamingSocket::bringBackDeviceCamera(std::uint32_t uid)
{
    const auto kept = _keptDeviceCameras.find(uid);
    if (kept == _keptDeviceCameras.end())
        return;
    // Moved out before the erase, which destroys the entry and ends the iterator's validity.
    const flatbuffers::DetachedBuffer table = std::move(kept->second);
    _keptDeviceCameras.erase(kept);
    // An existing camera with this id wins, and the kept copy is discarded.
    if (!device() || device()->cameras()->item(uid))
        return;
    if (Camera* camera = device()->cameras()->insert(uid))
        camera->flatbuffersRead(camera->flatbuffersReadRoot({table.data(), table.size()}), 0);
}

void ClientStreamingSocket::onMessage(const fbs::FundamentalStereoMatrix* table, const SharedStreamingPacket& packet)
{
    StreamingSocket::onMessage(table, packet);
}

void ClientStreamingSocket::onMessage(const fbs::ConnectionDone* table, const SharedStreamingPacket&)
{
    // Only the first ConnectionDone sets the server's offer; a repeated one goes straight on to be
    // refused in onConnectionDone().
    if (!_connectionDone) {
        Logger::STREAMING_SOCKET->info("[{}] Connection done with server in version {}", fmt::ptr(this),
            table->version() ? table->version()->str() : std::string());
        _serverOffersPerCameraCounters = table->uniqueTransactionCounterAvailableInServer();
    }
    onConnectionDone();
}

void ClientStreamingSocket::onConnectionDone()
{
    if (_connectionDone) {
        refuse("[{}] Receive ConnectionDone, but connection have already been done");
        return;
    }
    _connectionDone = true;
    if (!device())
        return;
    // Ids are collected first and erased afterwards, so that the rows don't change while they are
    // being walked. With cameras 1, 2 and 3 here and only 1 and 3 received, the list holds 2.
    std::vector<std::uint32_t> unused;
    for (const auto& row : device()->cameras()->rows()) {
        if (_receivedCameraUids.count(row.uid) == 0)
            unused.push_back(row.uid);
    }
    if (!unused.empty())
        Logger::STREAMING_SOCKET->info("[{}] Connection & Initialization with Server done. Cleanup unused cameras", fmt::ptr(this));
    for (const auto uid : unused) {
        Logger::STREAMING_SOCKET->info("[{}] Erase camera {} that isn't present on server", fmt::ptr(this), uid);
        device()->cameras()->eraseImpl(uid);
    }
    _receivedCameraUids.clear();
    observer()->initialize();
    // The constructor's connection forwards only later changes, so the present level is sent once
    // here.
    sendDeviceSetIRDimmer(device()->hardwareIRDimmer());
    for (const auto& row : device()->cameras()->rows()) {
        if (hasNoCalibrationPointPosition(*row.item))
            row.item->computeCalibrationPointPositionFromExtrinsic();
    }
}

// False means a restart has already been requested, so the caller just returns. `what` names the
// message in the log.
bool ClientStreamingSocket::readyForFrames(const char* what)
{
    if (_deviceReceived && _cameraReceived)
        return true;
    Logger::STREAMING_SOCKET->error("[{}] Receive {} without receiving first Device description or at least one Camera", fmt::ptr(this),
        what);
    restart();
    return false;
}

// A null packet means the acknowledgement could not be made; this is logged and the connection
// goes on.
void ClientStreamingSocket::sendAck(const SharedStreamingPacket& ack, const char* failure)
{
    if (ack)
        send(ack);
    else
        Logger::STREAMING_SOCKET->warn(fmt::runtime(failure), fmt::ptr(this));
}

void ClientStreamingSocket::onMessage(const net::fbs::DeviceFrame* table, const SharedStreamingPacket& packet)
{
    if (!readyForFrames("net::DeviceFrame") || !device())
        return;
    auto deviceFrame = std::make_shared<net::DeviceFrame>();
    deviceFrame->read(table, packet);
    // Read once, so that all frames of one device frame carry the same host time.
    const auto receivedAt = std::uint64_t(Timestamp::now());
    for (const auto& frame : *deviceFrame)
        frame->hostTimestamp = receivedAt;
    deviceFrame->forceEvaluateMeta();
    // Sent before the playback checks, so the server gets its acknowledgement even when the frame
    // is not shown.
    sendAck(createDeviceFrameAck(*deviceFrame), "[{}] Fail to create DeviceFrameAck packet");
    if (!device()->inPlayback())
        device()->setLastFrame(deviceFrame);
    for (const auto& row : device()->cameras()->rows()) {
        if (row.item->inPlayback())
            continue;
        // A camera without a frame in this set keeps the one it has.
        if (auto frame = deviceFrame->get(row.uid))
            row.item->setFrame(frame);
    }
}

// Returns null after a corrupted frame, with the restart already requested, so callers only have
// to return.
net::SharedFrame ClientStreamingSocket::inflate(
    const net::fbs::Frame* table, const SharedStreamingPacket& packet, const char* corrupted)
{
    auto frame = StreamingPacket::frameOf(packet, table);
    if (!frame) {
        refuse(corrupted);
        return nullptr;
    }
    frame->hostTimestamp = std::uint64_t(Timestamp::now());
    return frame;
}

void ClientStreamingSocket::onMessage(const net::fbs::Frame* table, const SharedStreamingPacket& packet)
{
    if (!readyForFrames("net::Frame"))
        return;
    const auto frame = inflate(table, packet, "[{}] Receive correupted lumivex::net::Frame");
    if (!frame || !device())
        return;
    // Acknowledgements per camera need both the server's offer and the local setting; otherwise
    // the frame is acknowledged like a device frame.
    if (_serverOffersPerCameraCounters && _useUniqueTransactionCounterPerCamera)
        sendAck(createFrameAck(*frame), "[{}] Fail to create FrameAck packet");
    else
        sendAck(createDeviceFrameAck(*frame), "[{}] Fail to create FrameAck packet");
    Camera* camera = device()->cameras()->item(frame->cameraUid);
    // A frame for an unknown camera has been acknowledged by now and is then dropped.
    if (camera && !camera->inPlayback())
        camera->setFrame(frame);
}

void ClientStreamingSocket::onMessageDepthMap(const net::fbs::Frame* table, const SharedStreamingPacket& packet)
{
    if (!readyForFrames("net::Frame Depth Map"))
        return;
    const auto frame
        = inflate(table, packet, "[{}] Receive corrupted lumivex::net::Frame Depth Map");
    if (!frame || !device())
        return;
    // Depth maps have their own acknowledgement type, whichever kind of counter is used for
    // frames.
    sendAck(createDepthMapAck(*frame), "[{}] Fail to create DepthMapAck packet");
    Camera* camera = device()->cameras()->item(frame->cameraUid);
    if (camera && !camera->inPlayback())
        camera->setDepthMap(frame);
}

} // namespace lumivex
