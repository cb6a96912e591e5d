#include "lumivex/engine/CameraEngine.h"

#include "lumivex/CameraDriver.h"
#include "lumivex/CameraDriverFactory.h"
#include "lumivex/Logger.h"
#include "lumivex/engine/CameraSynchronization.h"

#include <QMetaEnum>

namespace lumivex {

namespace {

const char* driverName(int kind)
{
    const char* key = QMetaEnum::fromType<CameraDriver::Enum>().valueToKey(kind);
    return kind != CameraDriver::Unknown && key ? key : "Unknown";
}

} // namespace

CameraEngine::CameraEngine(QObject* parent) : QObject(parent) { }

CameraEngine::~CameraEngine()
{
    disconnectFromCamera();
}

bool CameraEngine::setCamera(Camera* camera)
{
    if (_camera == camera)
        return false;
    disconnectFromCamera();
    _camera = camera;
    connectToCamera();
    emit cameraChanged(camera);
    return true;
}

void CameraEngine::connectToCamera()
{
    if (!_camera)
        return;
    _merger = new SignalMerger(this);
    connect(_merger, &SignalMerger::triggered, this, &CameraEngine::updateDriver);
    for (const auto signal : {&ICamera::isRunningChanged, &ICamera::isRemoteChanged, &ICamera::inPlaybackChanged})
        connect(_camera, signal, _merger, &SignalMerger::trigger);
    connect(_camera, &ICamera::driverChanged, _merger, &SignalMerger::trigger);
    updateDriver();
    connect(_camera, &ICamera::driverChanged, this, &CameraEngine::updateDriverAvailable);
    updateDriverAvailable();
}

void CameraEngine::disconnectFromCamera()
{
    if (_merger) {
        _merger->deleteLater();
        _merger = nullptr;
    }
    if (_camera) {
        disconnect(_camera, nullptr, this, nullptr);
        disconnect(this, nullptr, _camera, nullptr);
    }
    destroyDriver();
}

void CameraEngine::updateDriverAvailable()
{
    if (_camera)
        _camera->setDriverAvailable(CameraDriverFactory::isAvailable(static_cast<unsigned>(_camera->driver())));
}

void CameraEngine::updateDriver()
{
    destroyDriver();
    if (_camera && _camera->isRunning() && !_camera->isRemote() && !_camera->inPlayback())
        createDriver(_camera->driver());
}

void CameraEngine::createDriver(int kind)
{
    setDriver(CameraDriverFactory::createDriver(static_cast<unsigned>(kind), this));
    if (!_driver)
        return;
    Logger::CAMERA_ENGINE->info(
        "[{}] Instantiate driver {}", static_cast<const void*>(this), driverName(_driver->driver()));
    connectFromDriver();
    connectToDriver();
    synchronizeFromDriver();
    synchronizeToDriver();
    connectFramePipeline();
    connectDepthMapPipeline();
    _driver->start();
}

void CameraEngine::destroyDriver()
{
    if (!_driver)
        return;
    if (_camera) {
        disconnect(_camera, nullptr, _driver, nullptr);
        disconnect(_driver, nullptr, _camera, nullptr);
    }
    disconnect(_driver, nullptr, this, nullptr);
    _driver->deleteLater();
    setDriver(nullptr);
}

void CameraEngine::connectFromDriver()
{
    for (const auto& property : CameraSynchronization::fromDriver())
        property.connect(*_driver, *_camera);
}

void CameraEngine::connectToDriver()
{
    for (const auto& property : CameraSynchronization::toDriver())
        property.connect(*_camera, *_driver);
}

void CameraEngine::synchronizeFromDriver()
{
    for (const auto& property : CameraSynchronization::fromDriver())
        property.copy(*_driver, *_camera);
}

void CameraEngine::synchronizeToDriver()
{
    for (const auto& property : CameraSynchronization::toDriver())
        property.copy(*_camera, *_driver);
}

void CameraEngine::connectFramePipeline()
{
    connect(_driver, &ICamera::frameChanged, this, [this](const net::SharedFrame& frame) {
        if (_camera)
            _camera->setFrame(frame);
    });
    _camera->setFrame(_driver->frame());
}

void CameraEngine::connectDepthMapPipeline()
{
    connect(_driver, &ICamera::depthMapChanged, this, [this](const net::SharedFrame& depthMap) {
        if (_camera)
            _camera->setDepthMap(depthMap);
    });
    _camera->setDepthMap(_driver->depthMap());
}

bool CameraEngine::setDriver(ICamera* driver)
{
    if (_driver == driver)
        return false;
    _driver = driver;
    emit driverChanged(driver);
    return true;
}

} // namespace lumivex
