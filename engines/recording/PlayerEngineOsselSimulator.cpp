// The camera device simulator of the player engine: the recorded devices stand in for the
// show's devices of the same serial.
#include "engines/recording/PlayerEngine.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "model/DuplicateObject.h"
#include "model/Logger.h"

#include <algorithm>

namespace tesmir {

// Runs in two passes: mirroring first, so that a show device just created is already there for the
// second pass, which releases every device that nothing mirrors. With the switch off the second
// pass releases them all.
void PlayerEngine::onUpdateOsselSimulator(qulonglong dt)
{
    auto* showDevices = show()->lumivexDeviceList();
    const bool enabled = show()->enableOsselSimulator();
    if (enabled)
        for (const auto& row : _simulatedDevices->rows())
            onUpdateOsselDeviceSimulator(dt, *row.item);
    for (const auto& row : showDevices->rows()) {
        const auto& serial = row.item->serial();
        // An empty serial never counts as mirrored, in step with the early return in
        // onUpdateOsselDeviceSimulator.
        const bool mirrored = enabled && !serial.isEmpty()
            && std::any_of(_simulatedDevices->rows().begin(), _simulatedDevices->rows().end(),
                [&](const auto& simulated) { return simulated.item->serial() == serial; });
        if (!mirrored)
            leavePlayback(*row.item);
    }
}

void PlayerEngine::leavePlayback(lumivex::Device& device)
{
    // The flag is tested before it is cleared: this runs on every tick for devices outside
    // playback, and zeroing without the test would wipe a bandwidth set elsewhere.
    if (device.inPlayback())
        device.setBandwidth(0);
    device.setInPlayback(false);
    for (const auto& row : device.cameras()->rows()) {
        if (row.item->inPlayback()) {
            row.item->setBandwidth(0);
            row.item->setMeasuredFps(0.f);
        }
        row.item->setInPlayback(false);
    }
}

lumivex::Device* PlayerEngine::showDeviceWithSerial(const QString& serial) const
{
    for (const auto& row : show()->lumivexDeviceList()->rows())
        if (row.item->serial() == serial)
            return row.item;
    return nullptr;
}

lumivex::Device* PlayerEngine::createShowDevice(const lumivex::Device& simulated)
{
    auto* devices = show()->lumivexDeviceList();
    // One past the last row's uid, so 8 after 7 and 1 in an empty list; this needs the last row to
    // hold the highest uid.
    const auto uid = devices->rows().empty() ? 1u : devices->rows().back().uid + 1;
    devices->insertImpl(uid, {}, [&simulated](lumivex::Device* device) {
        // The copy has to come first, as the resets after it override recorded state: the new
        // device starts unconnected, timed out and without traffic.
        duplicateObject(&simulated, device);
        device->setBandwidth(0);
        device->setConnected(false);
        device->setConnectRequested(false);
        device->setTimeout(true);
        for (const auto& row : device->cameras()->rows()) {
            row.item->setBandwidth(0);
            row.item->setTemperature(0.f);
            row.item->setMeasuredFps(0.f);
        }
        device->projectCalibrationPoints();
    });
    auto* device = show()->getLumivexDevice(int(uid));
    if (!device)
        Logger::PLAYERENGINE->warn("Device is still null after insert");
    return device;
}

void PlayerEngine::onUpdateOsselDeviceSimulator(qulonglong, const lumivex::Device& simulated)
{
    // A device without serial is no device of the show: mirroring it would create a new show
    // device on every tick.
    if (simulated.serial().isEmpty())
        return;
    auto* device = showDeviceWithSerial(simulated.serial());
    if (!device)
        device = createShowDevice(simulated);
    if (!device)
        return;
    device->setInPlayback(true);
    for (const auto& row : simulated.cameras()->rows())
        mirrorCamera(*device, *row.item);
    // Summed after the cameras were mirrored, so it uses this tick's figures: cameras at 300 and
    // 200 give 500. A paused player gives 0.
    std::uint64_t bandwidth = 0;
    if (_player->isPlaying())
        for (const auto& row : device->cameras()->rows())
            bandwidth += row.item->bandwidth();
    device->setBandwidth(bandwidth);
}

void PlayerEngine::mirrorCamera(lumivex::Device& device, const lumivex::Camera& simulated)
{
    // Cameras are matched by uid within the device, whereas devices are matched by serial.
    auto* camera = device.cameras()->item(simulated.uid());
    if (!camera) {
        device.cameras()->insertImpl(simulated.uid(), {}, [&simulated](lumivex::Camera* created) {
            duplicateObject(&simulated, created);
            created->setBandwidth(0);
            created->setTemperature(0.f);
            created->setMeasuredFps(0.f);
            created->computeCalibrationPointPositionFromExtrinsic();
        });
        camera = device.cameras()->item(simulated.uid());
    }
    if (!camera) {
        Logger::PLAYERENGINE->warn("Camera is still null after insert");
        return;
    }
    camera->setInPlayback(true);
    const bool playing = _player->isPlaying();
    // PlayerToDevicesAdapter::publishBandwidths touches only cameras that had frames, so a
    // simulated camera holds its last figures through a pause; the zeros here keep them out of the
    // show. The frame is passed on in either case.
    camera->setMeasuredFps(playing ? simulated.measuredFps() : 0.f);
    camera->setBandwidth(playing ? simulated.bandwidth() : 0);
    camera->setFrame(simulated.frame());
}

} // namespace tesmir
