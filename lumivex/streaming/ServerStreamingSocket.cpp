/*
 * Serves one client from the device side: it answers the connection request with the device's
 * whole state and then forwards frames at the pace of the client's acknowledgements. Until a
 * request is accepted, send drops every packet, and each change of connection takes the acceptance
 * back. A client receives either whole device frames or single camera frames, as its request
 * asked; camera frames pass a processor first. Counters rise with each frame sent and fall with
 * each acknowledgement. A camera over its limit keeps only its newest frame, which a later
 * acknowledgement releases.
 */
#include "lumivex/streaming/ServerStreamingSocket.h"

#include "lumivex/Device.h"
#include "lumivex/Logger.h"
#include "lumivex/Timestamp.h"
#include "lumivex/Version.h"
#include "lumivex/fbs/ConnectionRequestRc.h"

#include "fbsjson/TJsonParser.h"

#include <algorithm>

namespace lumivex {

namespace {

// The request as JSON text, used only for the log.
std::string requestText(const fbs::ConnectionRequest* table)
{
    std::string text;
    flatbuffers::TJsonParser<fbs::ConnectionRequest, fbs::ConnectionRequestRc>::get()->generateTextFromTable(table, text);
    return text;
}

} // namespace

ServerStreamingSocket::ServerStreamingSocket(Device* device, QObject* parent)
    : StreamingSocket(device, true, parent)
    , _frameProcessor(new FrameProcessor(this))
{
    // Without a device there is nothing to forward; the socket then has just its frame processor.
    if (!device)
        return;
    connect(device, &IDevice::deviceFrameReceived, this, &ServerStreamingSocket::onDeviceFrame);
    // Queued, so the slot runs later than the signal. The request state, the device and the camera
    // are therefore looked up when it runs; a frame whose camera is gone by then is dropped.
    connect(device, &IDevice::cameraFrameReceived, this,
        [this](const net::SharedFrame& frame) {
            if (!_requestAccepted || _frameSynchronized || !frame || !this->device())
                return;
            if (Camera* camera = this->device()->cameras()->item(frame->cameraUid))
                sendCameraFrame(camera, frame);
        },
        Qt::QueuedConnection);
    // Unlike camera frames, depth maps also go to frame-synchronised clients. Whether a request
    // was accepted is checked in sendCameraDepthMap.
    connect(device, &IDevice::cameraDepthMapReceived, this,
        [this](const net::SharedFrame& frame) {
            if (!frame || !this->device())
                return;
            if (Camera* camera = this->device()->cameras()->item(frame->cameraUid))
                sendCameraDepthMap(camera, frame);
        },
        Qt::QueuedConnection);
    device->cameras()->onRemoved(this, [this](Camera* camera, std::uint32_t) { forget(camera); });
    // Cameras already present are followed here, later ones through onInserted, so both get their
    // settings injected.
    for (const auto& row : device->cameras()->rows())
        followGainSettings(row.item);
    device->cameras()->onInserted(this, [this](Camera* camera) { followGainSettings(camera); });
}

void ServerStreamingSocket::followGainSettings(Camera* camera)
{
    injectCameraConfigToFrameSettings(camera);
    const auto inject = [this, camera] { injectCameraConfigToFrameSettings(camera); };
    connect(camera, &ICamera::agcStaticChanged, this, inject);
    connect(camera, &ICamera::agcLowerBoundChanged, this, inject);
    connect(camera, &ICamera::agcUpperBoundChanged, this, inject);
    connect(camera, &ICamera::agcRenderUpperBoundChanged, this, inject);
}

// Copies the camera's gain values into the processor entry of the same uid. A null camera, or one
// without an entry, is skipped, so an entry added later needs its own injection.
void ServerStreamingSocket::injectCameraConfigToFrameSettings(Camera* camera)
{
    auto* entry = camera ? getSettings(camera->uid()) : nullptr;
    if (!entry)
        return;
    entry->agcStatic = camera->agcStatic();
    entry->agcLowerBound = camera->agcLowerBound();
    entry->agcUpperBound = camera->agcUpperBound();
    entry->agcRenderUpperBound = camera->agcRenderUpperBound();
    entry->agcWindow = camera->agcWindow();
}

void ServerStreamingSocket::injectConfigToFrameSettings()
{
    if (!device())
        return;
    for (const auto& row : device()->cameras()->rows())
        injectCameraConfigToFrameSettings(row.item);
}

void ServerStreamingSocket::setProcessorSettings(const FrameProcessorSettings& settings)
{
    _frameProcessor->setSettings(settings);
    // The new entries bring gain values of their own; the cameras' current ones replace them at
    // once, so the camera stays the source.
    injectConfigToFrameSettings();
}

void ServerStreamingSocket::addProcessorSettings(const FrameProcessorSettingsEntry& entry)
{
    _frameProcessor->addSettings(entry);
    // Only the entry just added needs the camera's values. If no camera has that uid, the
    // injection gets null and does nothing.
    if (device())
        injectCameraConfigToFrameSettings(device()->cameras()->item(entry.uid));
}

// Entries are keyed by raw pointer and findByUid dereferences it, so a removed camera must not
// stay in the list. Disconnecting also ends the gain lambdas, which hold the same pointer and
// would be connected twice if the camera were inserted again. Its counters and pending frames go
// with the entry.
void ServerStreamingSocket::forget(Camera* camera)
{
    disconnect(camera, nullptr, this, nullptr);
    _cameraInfos.erase(std::remove_if(_cameraInfos.begin(), _cameraInfos.end(),
                           [camera](const auto& entry) { return entry.first == camera; }),
        _cameraInfos.end());
}

// Adds an entry with fresh counters on first use. Don't hold the reference across a call that may
// add or remove entries.
ServerStreamingSocket::CameraInfo& ServerStreamingSocket::getCameraInfo(Camera* camera)
{
    for (auto& [known, info] : _cameraInfos) {
        if (known == camera)
            return info;
    }
    return _cameraInfos.emplace_back(camera, CameraInfo {}).second;
}

// Only looks up, without adding an entry: null means that the camera has none yet.
const ServerStreamingSocket::CameraInfo* ServerStreamingSocket::cameraInfo(const Camera* camera) const
{
    for (const auto& [known, info] : _cameraInfos) {
        if (known == camera)
            return &info;
    }
    return nullptr;
}

// Compares the uid the camera has now, not one saved with the entry, so the counters follow a
// camera whose id changes.
ServerStreamingSocket::CameraInfos::iterator ServerStreamingSocket::findByUid(std::uint32_t cameraUid)
{
    return std::find_if(_cameraInfos.begin(), _cameraInfos.end(),
        [cameraUid](const auto& entry) { return entry.first->uid() == cameraUid; });
}

// Ends the handshake and tells the client whether this server offers a counter per camera.
SharedStreamingPacket ServerStreamingSocket::createConnectionDone()
{
    auto packet = get(StreamingType::ConnectionDone);
    auto& builder = packet->builder();
    const auto version = builder.CreateString(Version::version()->readable().toStdString());
    return finish(packet, fbs::CreateConnectionDone(builder, version, _perCameraAvailable).o);
}

// Packets sent before the request is accepted are dropped without notice. The client loses no
// state by it, since the handshake sends the current state.
void ServerStreamingSocket::send(SharedStreamingPacket packet)
{
    if (_requestAccepted)
        StreamingSocket::send(std::move(packet));
}

bool ServerStreamingSocket::setConnected(const bool& value)
{
    if (!StreamingSocket::setConnected(value))
        return false;
    // Frames of a former connection will not be acknowledged any more. Counters left at their
    // limit would hold back the next client's frames for good.
    _frameInTransferCount = 0;
    for (auto& entry : _cameraInfos)
        entry.second.frameInTransferCount = 0;
    // Each connection has to send its own request, so what the last one asked for is forgotten.
    _requestAccepted = false;
    _frameSynchronized = false;
    _perCameraRequested = false;
    return true;
}

// The text is formatted at run time with the socket's pointer as its one argument, so a message
// may hold only a single {} placeholder; the compiler does not check this.
void ServerStreamingSocket::refuse(const char* message)
{
    Logger::STREAMING_SOCKET->error(fmt::runtime(message), fmt::ptr(this));
    stop();
}

void ServerStreamingSocket::onMessage(const fbs::ConnectionRequest* table, const SharedStreamingPacket&)
{
    const auto peer = peerAddress().toStdString();
    // One request per connection: a second one closes it, without changing what the first one set.
    if (_requestAccepted) {
        Logger::STREAMING_SOCKET->error("[{}] A second connection request have been received. Close the client {}:{}", fmt::ptr(this),
            peer, peerPort());
        stop();
        return;
    }
    Logger::STREAMING_SOCKET->info("[{}] Receive ConnectionRequest {} from {}:{}", fmt::ptr(this), requestText(table), peer, peerPort());
    emit setUseCrcToWorker(table->enableCrc());
    // Set before any reply, since send drops packets while it is false.
    _requestAccepted = true;
    _frameSynchronized = table->frameSynchronized();
    // The client's claim alone is not enough: its address has to be in the list as well. A refused
    // claim only costs the extra rights; the connection goes on.
    _powerUser = table->powerUser() && _powerUserAddresses.contains(peerAddress());
    if (table->powerUser() && !_powerUser)
        Logger::STREAMING_SOCKET->warn("[{}] Power user refused to {}:{}, which is not in the power user addresses", fmt::ptr(this), peer,
            peerPort());
    _perCameraRequested = table->useUniqueTransactionPerCamera();
    if (table->exclusiveConnection())
        emit connectionExclusiveReceived();
    // What the client asked for is stored by now, but without a device there is nothing to answer
    // with.
    if (!isConnected() || !device())
        return;
    // The order matters to the client, which needs the device and a camera before it takes frames.
    // The matrices name cameras by id, so they follow the cameras, and ConnectionDone comes last.
    auto devicePacket = createDevicePacket(0);
    if (!devicePacket) {
        refuse("[{}] Fail to create device packet");
        return;
    }
    send(std::move(devicePacket));
    for (const auto& row : device()->cameras()->rows())
        sendCameraPacket(row.uid, 0);
    for (const auto& row : device()->fundamentalStereoMatrices()->rows())
        sendFundamentalStereoMatrix(row.item->leftId(), row.item->rightId());
    // Sent whether or not the client asked for synchronised frames, and without a look at the
    // limit. A false result means the connection has been stopped, so ConnectionDone must not
    // follow.
    if (const auto& last = device()->lastFrame(); last && !sendDeviceFrame(last))
        return;
    sendConnectionDone();
}

void ServerStreamingSocket::sendConnectionDone()
{
    // A failure here is only logged; the connection stays open.
    if (auto packet = createConnectionDone())
        send(std::move(packet));
    else
        Logger::STREAMING_SOCKET->warn("[{}] Fail to create ConnectionDone packet", fmt::ptr(this));
}

// Frames, depth maps, error reports and ConnectionDone go from the device to the client only, so
// receiving one of them ends the connection.
void ServerStreamingSocket::onMessage(const net::fbs::DeviceFrame*, const SharedStreamingPacket&)
{
    refuse("[{}] Receive net::DeviceFrame on Server side");
}

void ServerStreamingSocket::onMessage(const net::fbs::Frame*, const SharedStreamingPacket&)
{
    refuse("[{}] Receive net::Frame on Server side");
}

void ServerStreamingSocket::onMessageDepthMap(const net::fbs::Frame*, const SharedStreamingPacket&)
{
    refuse("[{}] Receive net::Frame (DepthMap) on Server side");
}

void ServerStreamingSocket::onMessage(const fbs::ErrorReport*, const SharedStreamingPacket&)
{
    refuse("[{}] Receive ErrorReport on Server side");
}

void ServerStreamingSocket::onMessage(const fbs::CameraConfig*, const SharedStreamingPacket&)
{
    // From an accepted client the message passes without effect in this handler, which only
    // enforces that the request comes first.
    if (_requestAccepted)
        return;
    Logger::STREAMING_SOCKET->error("[{}] Receive CameraConfig but: Connection Request haven't been handled, Close the client {}:{}",
        fmt::ptr(this), peerAddress().toStdString(), peerPort());
    stop();
}

void ServerStreamingSocket::onMessage(const fbs::DeviceConfig*, const SharedStreamingPacket&)
{
    if (_requestAccepted)
        return;
    Logger::STREAMING_SOCKET->error("[{}] Receive DeviceConfig but: Connection Request haven't been handled, Close the client {}:{}",
        fmt::ptr(this), peerAddress().toStdString(), peerPort());
    stop();
}

void ServerStreamingSocket::onMessage(const fbs::FundamentalStereoMatrix* table, const SharedStreamingPacket& packet)
{
    // Changing the stereo matrices is reserved for power users; the base class handles the message
    // once that is checked.
    if (!_powerUser) {
        refuse("[{}] Receive FundamentalStereoMatrix on Server side from non power user");
        return;
    }
    StreamingSocket::onMessage(table, packet);
}

void ServerStreamingSocket::onMessage(const fbs::ConnectionDone*, const SharedStreamingPacket&) { onConnectionDone(); }

void ServerStreamingSocket::onConnectionDone()
{
    refuse("[{}] Receive ConnectionDone on Server. Stop. Client should never send ConnectionDone.");
}

bool ServerStreamingSocket::sendDeviceFrame(const net::SharedDeviceFrame& deviceFrame)
{
    // A null frame is treated like a packet that could not be built: both end the connection.
    auto packet = deviceFrame ? createDeviceFramePacket(*deviceFrame) : nullptr;
    if (!packet) {
        refuse("[{}] Fail to create Device Frame");
        return false;
    }
    // Uses the shared counter even when cameras are counted one by one, because the DeviceFrameAck
    // that answers it lowers this counter.
    ++_frameInTransferCount;
    send(std::move(packet));
    return true;
}

void ServerStreamingSocket::onDeviceFrame(const net::SharedDeviceFrame& deviceFrame)
{
    if (!_requestAccepted || !_frameSynchronized || !deviceFrame)
        return;
    // Over the limit a device frame is dropped, not kept as a camera frame would be. The test is
    // `>`, so with a limit of 2, for example, a third frame still goes out and the fourth is
    // dropped.
    if (_frameInTransferCount > MAX_FRAMES_IN_TRANSFER) {
        Logger::STREAMING_SOCKET->warn("[{}] Frame buffer is bottleneck for client {}:{}. From device frame {}", fmt::ptr(this),
            peerAddress().toStdString(), peerPort(), deviceFrame->timestamp());
        return;
    }
    sendDeviceFrame(deviceFrame);
}

void ServerStreamingSocket::sendCameraFrame(Camera* camera, const net::SharedFrame& sent)
{
    // `sent` may be the pending frame released below.
    const net::SharedFrame frame = sent;
    if (!_requestAccepted || !camera || !frame)
        return;
    auto& info = getCameraInfo(camera);
    // With a counter per camera, a slow camera holds back only itself; with the shared one, all
    // cameras compete for the same places.
    const bool saturated = perCameraCounting() ? info.frameInTransferCount > MAX_CAMERA_FRAMES_IN_TRANSFER
                                               : _frameInTransferCount > MAX_FRAMES_IN_TRANSFER;
    if (saturated) {
        Logger::STREAMING_SOCKET->warn("[{}] Frame buffer is bottleneck for client {}:{}. From device frame {}", fmt::ptr(this),
            peerAddress().toStdString(), peerPort(), frame->timestamp);
        // A newer frame replaces the one already waiting, so the client gets the latest picture
        // when a place comes free. The counter is left alone, as nothing was sent.
        info.framePending = true;
        info.pendingFrame = frame;
        return;
    }
    // findAndSendOldestBottleneckFrame compares these times to let the cameras take turns.
    info.frameLastSent = std::uint64_t(Timestamp::now());
    // Cleared before processing: if the processor drops the frame, onFrameDropped looks at this
    // flag and would otherwise send the same frame again.
    info.framePending = false;
    info.pendingFrame.reset();
    // Counted before processing, so frames still in the processor take up places too.
    // onFrameDropped gives the place back when nothing is sent.
    if (perCameraCounting())
        ++info.frameInTransferCount;
    else
        ++_frameInTransferCount;
    // A frame nothing applies to goes out at once, without the callback a processor needs.
    if (!_processor && _frameProcessor->passesUnchanged(*frame)) {
        sendProcessed(frame);
        return;
    }
    // The processor may finish after the socket or the camera is gone, so both are held by
    // QPointer and checked when the callback runs.
    IFrameProcessor::Done done = [self = QPointer<ServerStreamingSocket>(this), cameraRef = QPointer<Camera>(camera)](
                                     net::SharedFrame processed) {
        if (!self)
            return;
        if (processed)
            self->sendProcessed(processed);
        else
            self->onFrameDropped(cameraRef);
    };
    // A processor set from outside replaces the built-in one; a frame does not pass through both.
    if (_processor)
        _processor->process(frame, std::move(done));
    else
        _frameProcessor->processWith(frame, std::move(done));
}

void ServerStreamingSocket::sendProcessed(const net::SharedFrame& frame)
{
    if (auto packet = createFramePacket(*frame))
        send(std::move(packet));
    else
        refuse("[{}] Fail to create net::Frame");
}

// A dropped frame is not sent, so no acknowledgement will come for it. This does what the
// acknowledgement would have done: it frees the place and lets a waiting frame go.
void ServerStreamingSocket::onFrameDropped(Camera* camera)
{
    if (perCameraCounting()) {
        // The counter of a vanished camera went with its entry, so there is nothing to give back.
        if (!camera)
            return;
        auto& info = getCameraInfo(camera);
        // The connection may have changed while the frame was being processed, which sets the
        // counters to zero; the check keeps them from going below it.
        if (info.frameInTransferCount > 0)
            --info.frameInTransferCount;
        if (info.framePending)
            sendCameraFrame(camera, info.pendingFrame);
        return;
    }
    if (_frameInTransferCount > 0)
        --_frameInTransferCount;
    findAndSendOldestBottleneckFrame();
}

void ServerStreamingSocket::sendCameraDepthMap(Camera* camera, const net::SharedFrame& sent)
{
    // A copy, because `sent` may refer to the pending depth map that is reset below.
    const net::SharedFrame frame = sent;
    if (!_requestAccepted || !camera || !frame)
        return;
    auto& info = getCameraInfo(camera);
    // Depth maps have a counter per camera in both counting modes and don't use up places meant
    // for frames. As with frames, only the newest waits.
    if (info.depthMapInTransferCount > MAX_DEPTH_MAPS_IN_TRANSFER) {
        Logger::STREAMING_SOCKET->warn("[{}] DepthMap buffer is bottleneck for client {}:{}. From device {}", fmt::ptr(this),
            peerAddress().toStdString(), peerPort(), frame->timestamp);
        info.depthMapPending = true;
        info.pendingDepthMap = frame;
        return;
    }
    info.depthMapLastSent = std::uint64_t(Timestamp::now());
    info.depthMapPending = false;
    info.pendingDepthMap.reset();
    ++info.depthMapInTransferCount;
    if (auto packet = createDepthMapPacket(*frame))
        send(std::move(packet));
    else
        refuse("[{}] Fail to create net::DepthMap");
}

// Gives a free place to the waiting camera whose last frame went out longest ago. With waiting
// cameras last sent at 100, 80 and 90 and the time now 120, the bound falls to 100, then to 80; 90
// is not below that, so the second camera is chosen.
void ServerStreamingSocket::findAndSendOldestBottleneckFrame()
{
    auto bound = std::uint64_t(Timestamp::now());
    Camera* chosen = nullptr;
    for (const auto& [camera, info] : _cameraInfos) {
        if (info.framePending && info.frameLastSent < bound) {
            chosen = camera;
            bound = info.frameLastSent;
        }
    }
    // sendCameraFrame tests the limit again, so the frame goes back to waiting if there is still
    // no place.
    if (chosen)
        sendCameraFrame(chosen, getCameraInfo(chosen).pendingFrame);
}

void ServerStreamingSocket::onMessage(const fbs::DeviceFrameAck*, const SharedStreamingPacket&)
{
    // More acknowledgements than frames sent break the protocol; counting on would take the
    // counter below zero.
    if (_frameInTransferCount == 0) {
        Logger::STREAMING_SOCKET->error("[{}] Receive DeviceFrameAck from client, but _frameInTransferCount is {}. Kill the connection.",
            fmt::ptr(this), _frameInTransferCount);
        stop();
        return;
    }
    --_frameInTransferCount;
    findAndSendOldestBottleneckFrame();
}

void ServerStreamingSocket::onMessage(const fbs::FrameAck* table, const SharedStreamingPacket&)
{
    // With shared counting the client has to answer camera frames with DeviceFrameAck, so a
    // FrameAck here means that the two sides disagree on the mode.
    if (!perCameraCounting()) {
        refuse("[{}] Receive FrameAck from client that requested not to use FrameAck but old protocol with "
               "DeviceFrameAck for every camera frame.This hide a bug client side.");
        return;
    }
    const auto entry = findByUid(table->cameraUid());
    // The camera may have been removed while its frame was under way, so an unknown uid is ignored
    // and not treated as an error.
    if (entry == _cameraInfos.end())
        return;
    if (entry->second.frameInTransferCount == 0) {
        refuse("[{}] Receive FrameAck from client, but frameInTransferCount is 0. Kill the connection. This hide a bug "
               "on client side.");
        return;
    }
    // Lowered before the waiting frame is sent, as sendCameraFrame tests the limit: one over it
    // would only put the frame back to waiting.
    --entry->second.frameInTransferCount;
    if (entry->second.framePending)
        sendCameraFrame(entry->first, entry->second.pendingFrame);
}

// Accepted in both counting modes, since depth maps are counted per camera in either.
void ServerStreamingSocket::onMessageDepthMap(const fbs::FrameAck* table, const SharedStreamingPacket&)
{
    const auto entry = findByUid(table->cameraUid());
    if (entry == _cameraInfos.end())
        return;
    if (entry->second.depthMapInTransferCount == 0) {
        refuse("[{}] Receive FrameAck Depth Map from client, but depthMapInTransferCount is 0. Kill the connection. "
               "This hide a bug on client side.");
        return;
    }
    --entry->second.depthMapInTransferCount;
    if (entry->second.depthMapPending)
        sendCameraDepthMap(entry->first, entry->second.pendingDepthMap);
}

} // namespace lumivex
