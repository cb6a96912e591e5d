/*
 * Serves two made-up cameras on the loopback address and joins a device of the show to them, so
 * that frames travel through sockets instead of being set on the show's camera. connect starts the
 * server, points the show's device at its port and gives the device an engine. sendFrame then
 * writes to the server's first client, by hand or from the timer for both cameras. The link comes
 * up some time after connect, so a case waits for isConnected before it counts on a frame.
 */
#include "DeviceRig.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/CameraType.h"
#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"
#include "lumivex/engine/DeviceEngine.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/streaming/DeviceServer.h"
#include "lumivex/streaming/ServerStreamingSocket.h"
#include "lumivex/streaming/StreamingServer.h"
#include "model/show/Show.h"

#include "lumivex/tests/SyntheticCamera.h"

#include "common/testing/FreePort.h"

namespace tesmir::test {

namespace {
const QString LOOPBACK = QStringLiteral("127.0.0.1");
}

// Prepares the served device but does not listen yet; connect does that.
DeviceRig::DeviceRig(Application& application, QObject* parent)
    : QObject(parent)
    , _application(application)
    , _served(std::make_unique<lumivex::Device>())
    , _server(std::make_unique<lumivex::DeviceServer>())
{
    _served->setName(QStringLiteral("Fake rig"));
    for (const std::uint32_t uid : {1u, 2u}) {
        lumivex::Camera* camera = _served->cameras()->insert(uid);
        camera->setName(QStringLiteral("Lens %1").arg(uid));
        camera->setWidth(WIDTH);
        camera->setHeight(HEIGHT);
    }
    // The server gets a plain pointer. The served device is declared before the server and so is
    // destroyed after it.
    _server->setDevice(_served.get());
    _server->setNotifyAddress(LOOPBACK);
    _server->setNotifyPort(common::testing::freeUdpPort());
    // The phase moves once per tick, so both cameras show the same one. The result is ignored: a
    // tick without a client sends nothing.
    _streamTimer.callOnTimeout(this, [this] {
        ++_phase;
        for (const std::uint32_t uid : {1u, 2u})
            sendFrame(uid, _phase);
    });
}

// Calls the rig's own disconnect, which hides the one of QObject. It also works when connect was
// never called.
DeviceRig::~DeviceRig() { disconnect(); }

// True means that the device has started, not that the link is up. An unknown device or a server
// that cannot start gives false and leaves the device as it was.
bool DeviceRig::connect(uint deviceUid)
{
    lumivex::Device* device = _application.showObject()->lumivexDeviceList()->item(deviceUid);
    if (!device)
        return false;
    const quint16 port = common::testing::freeTcpPort();
    if (!_server->start(LOOPBACK, port))
        return false;
    device->setAddress(LOOPBACK);
    device->setPort(port);
    device->setConnectRequested(true);
    // The engine has the device before the device starts, so it is in place for the start.
    _engine = std::make_unique<lumivex::DeviceEngine>();
    _engine->setDevice(device);
    return device->start();
}

// Asks both ends: the engine's socket must be through, and the server must have the client that
// sendFrame writes to.
bool DeviceRig::isConnected() const
{
    return _engine && _engine->streamingSocket() && _engine->streamingSocket()->connectionDone()
        && _server->streamingServer()->get(0);
}

void DeviceRig::makeFloorCamera(uint deviceUid, uint cameraUid)
{
    lumivex::Device* device = _application.showObject()->lumivexDeviceList()->item(deviceUid);
    lumivex::Camera* camera = device ? device->cameras()->item(cameraUid) : nullptr;
    if (camera)
        lumivex::test::makeFloorCamera(*camera, WIDTH, HEIGHT);
}

void DeviceRig::makeThermalCamera(uint deviceUid, uint cameraUid)
{
    lumivex::Device* device = _application.showObject()->lumivexDeviceList()->item(deviceUid);
    lumivex::Camera* camera = device ? device->cameras()->item(cameraUid) : nullptr;
    if (camera)
        camera->setType(lumivex::CameraType::Thermal);
}

// False when no client has joined or the camera is not a served one.
bool DeviceRig::sendFrame(uint cameraUid, int phase)
{
    auto* sender = static_cast<lumivex::ServerStreamingSocket*>(_server->streamingServer()->get(0));
    lumivex::Camera* camera = _served->cameras()->item(cameraUid);
    if (!sender || !camera)
        return false;
    auto frame = std::make_shared<lumivex::net::RecycledFrame>(std::uint32_t(WIDTH * HEIGHT));
    std::uint8_t* pixel = frame->buffer();
    for (int y = 0; y < HEIGHT; ++y) {
        // Values wrap at 256. With phase 0, camera 1 starts at 40 and camera 2 at 80 in the top
        // left corner; camera 1 reaches 220 + 40 = 260 at the bottom right, stored as 4.
        for (int x = 0; x < WIDTH; ++x)
            *pixel++ = std::uint8_t((x + y) * 2 + phase * 3 + int(cameraUid) * 40);
    }
    frame->cameraUid = cameraUid;
    frame->hasConfiguration = true;
    frame->width = WIDTH;
    frame->height = HEIGHT;
    frame->pixelDepth = 8;
    frame->type = std::uint8_t(lumivex::net::fbs::Type::Visible);
    frame->format = std::uint8_t(lumivex::net::fbs::Format::Mono);
    sender->sendCameraFrame(camera, frame);
    return true;
}

// Changes the served camera, not the show's; the value has to cross the link.
void DeviceRig::reportRate(uint cameraUid, double fps)
{
    if (lumivex::Camera* camera = _served->cameras()->item(cameraUid))
        camera->setMeasuredFps(float(fps));
}

void DeviceRig::stream(int periodMs) { _streamTimer.start(periodMs); }

void DeviceRig::stopStream() { _streamTimer.stop(); }

void DeviceRig::stopServing()
{
    _streamTimer.stop();
    _server->stop();
}

// The timer goes first so that no tick sends into a closing link, then the device stops while its
// engine still exists, and the server goes last. A second call finds no engine and does no harm.
void DeviceRig::disconnect()
{
    _streamTimer.stop();
    if (_engine && _engine->device())
        _engine->device()->stop();
    _engine.reset();
    _server->stop();
}

} // namespace tesmir::test
