#include "lumivex/engine/DeviceEngine.h"

#include "lumivex/engine/CameraEngine.h"

#include <QTimer>

namespace lumivex {

namespace {

constexpr int BANDWIDTH_PERIOD_MS = 1000;

} // namespace

DeviceEngine::DeviceEngine(QObject* parent) : QObject(parent) { }

DeviceEngine::~DeviceEngine()
{
    disconnectFromDevice();
}

bool DeviceEngine::setDevice(Device* device)
{
    if (_device == device)
        return false;
    disconnectFromDevice();
    _device = device;
    emit deviceChanged(device);
    connectToDevice();
    return true;
}

bool DeviceEngine::setUseStreamingSocketWorkerThread(bool value)
{
    if (_useStreamingSocketWorkerThread == value)
        return false;
    _useStreamingSocketWorkerThread = value;
    if (_streamingSocket)
        _streamingSocket->setUseWorkerThread(value);
    emit useStreamingSocketWorkerThreadChanged(value);
    return true;
}

bool DeviceEngine::setUseUniqueTransactionCounterPerCamera(bool value)
{
    if (_useUniqueTransactionCounterPerCamera == value)
        return false;
    _useUniqueTransactionCounterPerCamera = value;
    if (_streamingSocket)
        _streamingSocket->setUseUniqueTransactionCounterPerCamera(value);
    emit useUniqueTransactionCounterPerCameraChanged(value);
    return true;
}

CameraEngine* DeviceEngine::getCameraEngine(quint32 cameraUid) const
{
    for (const auto& [camera, engine] : _cameraEngines) {
        if (camera->uid() == cameraUid)
            return engine;
    }
    return nullptr;
}

void DeviceEngine::connectToDevice()
{
    if (!_device)
        return;
    for (const auto signal : {&IDevice::isRunningChanged, &IDevice::inPlaybackChanged, &IDevice::connectRequestedChanged})
        connect(_device, signal, this, &DeviceEngine::updateEngine, Qt::QueuedConnection);
    // Where the socket connects to: a change needs a new socket.
    connect(_device, &IDevice::addressChanged, this, &DeviceEngine::updateEngine, Qt::QueuedConnection);
    connect(_device, &IDevice::portChanged, this, &DeviceEngine::updateEngine, Qt::QueuedConnection);
    connect(_device, &Device::exclusiveConnectionChanged, this, &DeviceEngine::updateEngine, Qt::QueuedConnection);
    connect(_device, &Device::isSuperUserChanged, this, &DeviceEngine::updateEngine, Qt::QueuedConnection);
    _device->cameras()->onInserted(this, [this](Camera* camera) {
        if (_device->isRunning())
            createCameraEngine(camera);
    });
    _device->cameras()->onRemoved(this, [this](Camera* camera, std::uint32_t) {
        if (_device->isRunning())
            destroyCameraEngine(camera);
    });
    updateEngine();
}

void DeviceEngine::disconnectFromDevice()
{
    if (_device) {
        disconnect(_device, nullptr, this, nullptr);
        disconnect(_device->cameras(), nullptr, this, nullptr);
    }
    destroyStreamingSocket();
    destroyCameraEngines();
}

void DeviceEngine::updateEngine()
{
    updateStreamingSocket();
    updateCameraEngines();
    updateBandwidthTimer();
}

void DeviceEngine::updateDeviceIsRemote()
{
    _device->setIsRemote(!_device->address().isEmpty());
}

void DeviceEngine::updateStreamingSocket()
{
    if (!_device)
        return;
    updateDeviceIsRemote();
    if (_device->isRunning() && _device->isRemote() && !_device->inPlayback() && _device->connectRequested()) {
        if (_streamingSocket
            && (_streamingSocket->exclusiveConnection() != _device->exclusiveConnection()
                || _streamingSocket->isSuperUser() != _device->isSuperUser() || _socketAddress != _device->address()
                || _socketPort != _device->port()))
            destroyStreamingSocket();
        createStreamingSocket();
    } else {
        destroyStreamingSocket();
    }
}

void DeviceEngine::createStreamingSocket()
{
    if (_streamingSocket)
        return;
    auto* socket = new ClientStreamingSocket(_device, this);
    _socketAddress = _device->address();
    _socketPort = _device->port();
    setStreamingSocket(socket);
    socket->setUseUniqueTransactionCounterPerCamera(_useUniqueTransactionCounterPerCamera);
    socket->setUseWorkerThread(_useStreamingSocketWorkerThread);
    connect(socket, &ClientStreamingSocket::rxBytesPerSecondsChanged, this, &DeviceEngine::updateBandwidth);
    connect(socket, &ClientStreamingSocket::isConnectedChanged, _device, [this](bool connected) {
        onConnectionChanged(connected);
    });
    _device->setConnected(socket->isConnected());
    connect(socket, &ClientStreamingSocket::socketError, _device,
        [device = _device](int, const QString& description) { device->setLastError(description); });
    socket->start();
}

void DeviceEngine::destroyStreamingSocket()
{
    if (!_streamingSocket)
        return;
    disconnect(_streamingSocket, nullptr, this, nullptr);
    if (_device)
        disconnect(_streamingSocket, nullptr, _device, nullptr);
    _streamingSocket->deleteLater();
    setStreamingSocket(nullptr);
    if (_device)
        _device->setConnected(false);
}

bool DeviceEngine::setStreamingSocket(ClientStreamingSocket* socket)
{
    if (_streamingSocket == socket)
        return false;
    _streamingSocket = socket;
    emit streamingSocketChanged(socket);
    return true;
}

void DeviceEngine::onConnectionChanged(bool connected)
{
    _device->setConnected(connected);
    _device->setBandwidth(0);
    _device->setLastFrame({});
    if (connected)
        return;
    for (const auto& row : _device->cameras()->rows())
        row.item->clearLinkState();
}

void DeviceEngine::updateCameraEngines()
{
    if (_device && _device->isRunning())
        createCameraEngines();
    else
        destroyCameraEngines();
}

void DeviceEngine::createCameraEngines()
{
    if (!_cameraEngines.empty())
        return;
    for (const auto& row : _device->cameras()->rows())
        createCameraEngine(row.item);
}

void DeviceEngine::createCameraEngine(Camera* camera)
{
    if (_cameraEngines.count(camera))
        return;
    auto* engine = new CameraEngine(this);
    engine->setCamera(camera);
    _cameraEngines.emplace(camera, engine);
}

void DeviceEngine::destroyCameraEngine(Camera* camera)
{
    const auto found = _cameraEngines.find(camera);
    if (found == _cameraEngines.end())
        return;
    found->second->setCamera(nullptr);
    found->second->deleteLater();
    _cameraEngines.erase(found);
}

void DeviceEngine::destroyCameraEngines()
{
    for (const auto& [camera, engine] : _cameraEngines) {
        engine->setCamera(nullptr);
        engine->deleteLater();
    }
    _cameraEngines.clear();
}

void DeviceEngine::updateBandwidthTimer()
{
    if (_device && _device->isRunning())
        createUpdateBandwidthTimer();
    else
        destroyUpdateBandwidthTimer();
    updateBandwidth();
}

void DeviceEngine::createUpdateBandwidthTimer()
{
    if (_bandwidthTimer)
        return;
    _bandwidthTimer = new QTimer(this);
    _bandwidthTimer->setInterval(BANDWIDTH_PERIOD_MS);
    connect(_bandwidthTimer, &QTimer::timeout, this, &DeviceEngine::updateBandwidth);
    _bandwidthTimer->start();
}

void DeviceEngine::destroyUpdateBandwidthTimer()
{
    if (!_bandwidthTimer)
        return;
    _bandwidthTimer->stop();
    disconnect(_bandwidthTimer, nullptr, this, nullptr);
    _bandwidthTimer->deleteLater();
    _bandwidthTimer = nullptr;
}

void DeviceEngine::updateBandwidth()
{
    if (!_device)
        return;
    if (!_device->isRunning()) {
        _device->setBandwidth(0);
        return;
    }
    if (_device->inPlayback())
        return;
    if (_device->isRemote()) {
        _device->setBandwidth(_streamingSocket ? _streamingSocket->rxBytesPerSeconds() : 0);
        return;
    }
    quint64 sum = 0;
    for (const auto& row : _device->cameras()->rows())
        sum += row.item->bandwidth();
    _device->setBandwidth(sum);
}

} // namespace lumivex
