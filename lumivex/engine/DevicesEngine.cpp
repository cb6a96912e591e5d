/*
 * Keeps a map from device uid to engine in step with a device list. Attaching a list makes engines
 * for the devices already in it and then follows its insertions and removals; detaching cuts those
 * signals and releases the engines. Both streaming flags are stored here, so later engines start
 * with the current values, and a change is also pushed to the engines that exist.
 */
#include "lumivex/engine/DevicesEngine.h"

#include "lumivex/Logger.h"
#include "lumivex/engine/DeviceEngine.h"

namespace lumivex {

DevicesEngine::DevicesEngine(QObject* parent) : QObject(parent) { }

DevicesEngine::~DevicesEngine()
{
    disconnectFromDevices();
}

bool DevicesEngine::setDevices(DeviceList* devices)
{
    if (_devices == devices)
        return false;
    // Must run before _devices changes: it cuts the signals of the list _devices still points to.
    disconnectFromDevices();
    _devices = devices;
    connectToDevices();
    emit devicesChanged(devices);
    return true;
}

bool DevicesEngine::setUseStreamingSocketWorkerThread(bool value)
{
    if (_useStreamingSocketWorkerThread == value)
        return false;
    _useStreamingSocketWorkerThread = value;
    emit useStreamingSocketWorkerThreadChanged(value);
    for (const auto& [uid, engine] : _engines)
        engine->setUseStreamingSocketWorkerThread(value);
    return true;
}

bool DevicesEngine::setUseUniqueTransactionCounterPerCamera(bool value)
{
    if (_useUniqueTransactionCounterPerCamera == value)
        return false;
    _useUniqueTransactionCounterPerCamera = value;
    emit useUniqueTransactionCounterPerCameraChanged(value);
    for (const auto& [uid, engine] : _engines)
        engine->setUseUniqueTransactionCounterPerCamera(value);
    return true;
}

DeviceEngine* DevicesEngine::getDeviceEngine(quint32 deviceUid) const
{
    // find() and not operator[], which would add a null engine for an unknown uid.
    const auto found = _engines.find(deviceUid);
    return found == _engines.end() ? nullptr : found->second;
}

void DevicesEngine::connectToDevices()
{
    if (!_devices)
        return;
    for (const auto& row : _devices->rows())
        createEngine(row.item);
    _devices->onInserted(this, [this](Device* device) { createEngine(device); });
    _devices->onRemoved(this, [this](Device*, std::uint32_t uid) { removeEngine(uid); });
}

void DevicesEngine::disconnectFromDevices()
{
    // _devices is a QPointer and reads null once the list is destroyed; the engines below are
    // released even then.
    if (_devices)
        disconnect(_devices, nullptr, this, nullptr);
    for (const auto& [uid, engine] : _engines) {
        // The engine is told to let go of its device now, while its own deletion waits for the
        // event loop.
        engine->setDevice(nullptr);
        engine->deleteLater();
    }
    _engines.clear();
}

void DevicesEngine::createEngine(Device* device)
{
    // One engine per uid: a second insertion of uid 5 leaves the first engine in place.
    if (!device || _engines.count(device->uid()))
        return;
    auto* engine = new DeviceEngine(this);
    _engines.emplace(device->uid(), engine);
    Logger::CAMERA_ENGINE->info("[{}] Create Device Engine for device {}", static_cast<const void*>(this), device->uid());
    engine->setDevice(device);
    engine->setUseStreamingSocketWorkerThread(_useStreamingSocketWorkerThread);
    engine->setUseUniqueTransactionCounterPerCamera(_useUniqueTransactionCounterPerCamera);
}

void DevicesEngine::removeEngine(quint32 uid)
{
    const auto found = _engines.find(uid);
    if (uid == 0 || found == _engines.end())
        return;
    found->second->setDevice(nullptr);
    found->second->deleteLater();
    // The erase invalidates found, so the log line uses the uid, which was passed by value.
    _engines.erase(found);
    Logger::CAMERA_ENGINE->info("[{}] Remove Device Engine for device {}", static_cast<const void*>(this), uid);
}

} // namespace lumivex
