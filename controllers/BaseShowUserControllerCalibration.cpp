// The device calibration steps: the device computes a step, and what it wrote goes through the
// stack as one macro of property commands.
#include "controllers/BaseShowUserController.h"

#include "commands/LumivexCalibrationState.h"
#include "lumivex/Device.h"
#include "replication/command/MacroCommand.h"

#include <QCoreApplication>

namespace tesmir {

// Works by snapshot and comparison: the step writes straight to the live device, the difference
// between snapshots becomes property commands, and the device is put back before those commands
// are pushed. A step that returns false must not have written anything, because that exit restores
// nothing.
void BaseShowUserController::pushCalibrationStep(
    const char* slot, const QVariant& path, const char* label, const std::function<bool(lumivex::Device&)>& step)
{
    auto resolved = resolve(slot, path);
    // A resolved path implies a bound stack, since getPath gives nothing without one, so the root
    // can be read here.
    auto* device = resolved ? resolved->find<lumivex::Device>(_stack->root()) : nullptr;
    if (!device)
        return;
    const command::LumivexCalibrationState before(*device);
    if (!step(*device))
        return;
    // Read while the device holds what the step made, and as undoing its layout fields leaves
    // it, then put back for the stack to apply.
    const command::LumivexCalibrationState after(*device);
    // Order matters: the snapshot of the step's result must already be taken, and the full restore
    // must wait until the layout-only state has been captured too.
    before.restoreLayout(*device);
    const command::LumivexCalibrationState layoutUndone(*device);
    auto macro = std::make_unique<netrep::command::MacroCommand>(QCoreApplication::translate("QObject", label));
    const int changes = after.appendChangesSince(before, layoutUndone, _stack->root(), *device, macro.get());
    // Runs even when no change was found, and before the push, so that the commands start from the
    // values the device had before the step.
    before.restore(*device);
    if (changes > 0)
        push(macro.release());
}

void BaseShowUserController::setLumivexDeviceCalibrationLayoutRectangle(
    const QVariant& path, double x, double y, double z, double width, double depth)
{
    const char* slot = "setLumivexDeviceCalibrationLayoutRectangle";
    // Checked before the device is touched: 1e39, for instance, is a finite double but exceeds the
    // float maximum of about 3.4e38, so the edit is refused.
    if (!fitsFloat(slot, x, y, z, width, depth))
        return;
    pushCalibrationStep(slot, path, "Set Calibration Layout Rectangle", [&](lumivex::Device& device) {
        device.calibrationLayout()->createLayoutRectangle(QVector3D(float(x), float(y), float(z)), width, depth);
        return true;
    });
}

void BaseShowUserController::setLumivexCalibrationPointPosition(
    const QVariant& path, uint cameraUid, uint pointUid, double x, double y)
{
    const char* slot = "setLumivexCalibrationPointPosition";
    if (!fitsFloat(slot, x, y))
        return;
    pushCalibrationStep(slot, path, "Set Calibration Point Position", [&](lumivex::Device& device) {
        lumivex::Camera* camera = device.cameras()->item(cameraUid);
        lumivex::CalibrationPoint* point = camera ? camera->calibrationPoints()->item(pointUid) : nullptr;
        // An unknown camera uid also ends here, as it leaves the point null; nothing has been
        // written yet, as a false return requires.
        if (!point)
            return false;
        point->setPosition(QVector2D(float(x), float(y)));
        // The camera is calibrated from the moved point first, because the linked cameras are then
        // placed from this camera.
        camera->calibrate();
        device.computeLinkedCamerasPositionFromCamera(cameraUid);
        return true;
    });
}

void BaseShowUserController::setLumivexDeviceWorldPosition(
    const QVariant& path, double tx, double ty, double tz, double rx, double ry, double rz)
{
    const char* slot = "setLumivexDeviceWorldPosition";
    if (!fitsFloat(slot, tx, ty, tz, rx, ry, rz))
        return;
    pushCalibrationStep(slot, path, "Set Device World Position", [&](lumivex::Device& device) {
        device.setWorldPosition(float(tx), float(ty), float(tz), float(rx), float(ry), float(rz));
        return true;
    });
}

void BaseShowUserController::lumivexDeviceProjectCalibrationPoints(const QVariant& path)
{
    pushCalibrationStep("lumivexDeviceProjectCalibrationPoints", path, "Project Calibration Points",
        [](lumivex::Device& device) {
            device.projectCalibrationPoints();
            return true;
        });
}

void BaseShowUserController::lumivexDeviceComputePosition(const QVariant& path)
{
    pushCalibrationStep("lumivexDeviceComputePosition", path, "Compute Device Position", [](lumivex::Device& device) {
        // Success is reported whatever the computation did; if it leaves the device as it was, the
        // change count is zero and nothing is pushed.
        device.computeDevicePosition();
        return true;
    });
}

} // namespace tesmir
