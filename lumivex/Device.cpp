/*
 * Builds a device's child lists and wires them together, so that later changes travel by signals.
 * Inserting a camera gives it the device's state and markers and connects its frames, and removing
 * it undoes those connections. Frames from the cameras reach assembleFrame, where one from the
 * master also produces a device frame. Configuration changes go through the shared merger before
 * the device announces them.
 */
#include "lumivex/Device.h"

#include "lumivex/Version.h"

#include "common/Assign.h"

#include <QUuid>

namespace lumivex {

namespace {

// Has to equal CameraRole::Master, since cameraRole() holds the model's values.
constexpr int MASTER_ROLE = 1;

} // namespace

Device::Device(QObject* parent) : IDevice(parent)
{
    _cameras = new CameraList(this, cameraRoles());
    _markers = new CalibrationMarkerList(this);
    _calibrationLayout = new CalibrationLayout(_markers, this);
    _stereoMatrices = new FundamentalStereoMatrixList(this);
    _configurationMerger = new SignalMerger(this);
    registerPersistentChild(CAMERAS_UID, _cameras);
    registerPersistentChild(MARKERS_UID, _markers);
    registerPersistentChild(CALIBRATION_LAYOUT_UID, _calibrationLayout);
    registerPersistentChild(STEREO_MATRICES_UID, _stereoMatrices);
    // Comes last because the wiring uses the camera list, the stereo list and the merger made
    // above.
    connectToCameras();
}

// The children go in the reverse order of their making, while the device can still take the
// cameras' removal; the frame holders follow with the base.
Device::~Device()
{
    delete _stereoMatrices;
    delete _calibrationLayout;
    _calibrationLayout = nullptr;
    QObject::disconnect(_cameras, nullptr, this, nullptr);
    delete _cameras;
    delete _markers;
}

QList<QByteArray> Device::cameraRoles()
{
    return {"isConnected", "temperatureAvailable", "isUpdating", "driver", "cameraId", "name", "stereoCameraId",
        "intrinsicPosition", "intrinsicRotation"};
}

// Starting a running device restarts it. A connection is requested only when there is an address,
// and frames of an earlier run are dropped.
bool Device::start()
{
    if (isRunning())
        stop();
    setConnectRequested(!address().isEmpty());
    setRunning(true);
    setLastFrame({});
    clearLatestFrames();
    return true;
}

bool Device::stop()
{
    setRunning(false);
    setLastFrame({});
    clearLatestFrames();
    return true;
}

// Each camera's calibrated signal comes back to the handler in connectToCameras, which may then
// recompute the device pose.
void Device::calibrate()
{
    for (const auto& row : _cameras->rows())
        row.item->calibrate();
}

void Device::generateUniqueSerial()
{
    // Each call replaces the serial with a new random UUID in Qt's braced form.
    setSerial(QUuid::createUuid().toString());
}

void Device::forceVersionFromLibraryVersion()
{
    setVersion(Version::version()->readable());
}

bool Device::setIsSuperUser(bool value)
{
    return common::assignAndNotify(this, _isSuperUser, value, &Device::isSuperUserChanged);
}

bool Device::setLastError(const QString& value)
{
    return common::assignAndNotify(this, _lastError, value, &Device::lastErrorChanged);
}

bool Device::setExclusiveConnection(bool value)
{
    return common::assignAndNotify(this, _exclusiveConnection, value, &Device::exclusiveConnectionChanged);
}

void Device::connectToCameras()
{
    _cameras->onInserted(this, [this](Camera* camera) {
        connectToCamera(camera);
        connect(camera, &Camera::calibrated, this, [this, camera] {
            // Only the first camera in the list or one with linked calibration moves the device.
            // With cameras 1, 2 and a linked 3, calibrating 2 leaves the device pose alone.
            const bool first = !_cameras->rows().empty() && _cameras->rows().front().item == camera;
            if (first || camera->linkedCalibration())
                computeDevicePositionFromCamera(*camera);
        });
    });
    _cameras->onRemoved(this, [this](Camera* camera, std::uint32_t) { disconnectFromCamera(camera); });
    connect(this, &IDevice::flippedChanged, this, [this](bool flipped) {
        for (const auto& row : _cameras->rows())
            row.item->setFlipped(flipped);
    });
    connect(this, &IDevice::isRunningChanged, this, &Device::replicateStateToCameras);
    connect(this, &IDevice::isRemoteChanged, this, &Device::replicateStateToCameras);
    connect(this, &IDevice::inPlaybackChanged, this, &Device::replicateStateToCameras);
    // Queued, so the evaluation runs in a later event-loop turn, after the code that made the
    // change has returned.
    connect(this, &IDevice::isRemoteChanged, this, &Device::evaluateFrameSynchronizedAvailable, Qt::QueuedConnection);
    connect(this, &IDevice::frameSynchronizedChanged, this, &Device::evaluateFrameSynchronizedAvailable,
        Qt::QueuedConnection);
    _stereoMatrices->onInserted(this, [this](FundamentalStereoMatrix* matrix) {
        connect(matrix, &FundamentalStereoMatrix::configurationChanged, _configurationMerger, &SignalMerger::trigger);
    });
    connect(_configurationMerger, &SignalMerger::triggered, this, &Device::configurationChanged);
}

void Device::connectToCamera(Camera* camera)
{
    // The running state is passed on before frameChanged is connected, so a frame emitted directly
    // while the camera starts is not assembled here.
    replicateStateToCamera(camera);
    camera->setDevice(this);
    camera->setCalibrationMarkers(_markers);
    connect(camera, &Camera::configurationChanged, _configurationMerger, &SignalMerger::trigger);
    _configurationMerger->trigger();
    connect(camera, &ICamera::frameChanged, this,
        [this, camera](const net::SharedFrame& frame) { assembleFrame(*camera, frame); });
    connect(camera, &ICamera::depthMapChanged, this, &IDevice::cameraDepthMapReceived);
    updateCamerasXPositionIndex();
    connect(camera, &ICamera::intrinsicPositionChanged, this, &Device::updateCamerasXPositionIndex);
}

void Device::disconnectFromCamera(Camera* camera)
{
    QObject::disconnect(camera, nullptr, this, nullptr);
    QObject::disconnect(this, nullptr, camera, nullptr);
    // The merger is a receiver of its own, so disconnecting the camera from the device does not
    // cover it.
    QObject::disconnect(camera, nullptr, _configurationMerger, nullptr);
    // Held frames may include one of the removed camera, so both stores are emptied.
    clearLatestFrames();
    setLastFrame({});
    updateCamerasXPositionIndex();
    _configurationMerger->trigger();
}

// A master frame closes a device frame; frames of other roles are only passed on. For a master,
// the device frame is set before cameraFrameReceived is emitted, so listeners to that signal find
// it already in place.
void Device::assembleFrame(const Camera& camera, const net::SharedFrame& frame)
{
    if (camera.cameraRole() == MASTER_ROLE) {
        auto deviceFrame = std::make_shared<net::DeviceFrame>();
        deviceFrame->setId(uid());
        deviceFrame->reserve(_cameras->rows().size());
        for (const auto& row : _cameras->rows()) {
            const net::SharedFrame& current = row.item->frame();
            // Compared by pointer, so a camera whose current frame is still the one in
            // latestFrames() is left out: with three cameras and one without a new frame, the
            // device frame holds two.
            if (current && current.get() != latestFrames().getPtr(row.uid))
                deviceFrame->append(current);
        }
        setLastFrame(deviceFrame);
    }
    emit cameraFrameReceived(frame);
}

void Device::replicateStateToCamera(Camera* camera) const
{
    // Start and stop are called only on a difference, so passing on a playback or remote change
    // does not restart running cameras.
    if (isRunning() && !camera->isRunning())
        camera->start();
    else if (!isRunning() && camera->isRunning())
        camera->stop();
    camera->setInPlayback(inPlayback());
    camera->setIsRemote(isRemote());
    // A camera added to a device mounted upside down is upside down too.
    camera->setFlipped(flipped());
}

void Device::replicateStateToCameras() const
{
    for (const auto& row : _cameras->rows())
        replicateStateToCamera(row.item);
}

unsigned Device::getCameraXPositionIndex(const Camera* camera) const
{
    const float x = static_cast<float>(camera->intrinsicPositionInternal()[0]);
    unsigned index = 0;
    for (const auto& row : _cameras->rows()) {
        // Compared strictly and as floats, so cameras at the same x share an index: positions
        // -0.1, 0 and 0 give 0, 1 and 1.
        if (row.item != camera && static_cast<float>(row.item->intrinsicPositionInternal()[0]) < x)
            ++index;
    }
    return index;
}

// One camera's move can shift the index of others, so the whole list is recomputed each time.
void Device::updateCamerasXPositionIndex()
{
    for (const auto& row : _cameras->rows())
        row.item->setXPositionIndex(static_cast<int>(getCameraXPositionIndex(row.item)));
}

FundamentalStereoMatrix* Device::getFundamentalStereoMatrix(std::uint32_t leftId, std::uint32_t rightId) const
{
    for (const auto& row : _stereoMatrices->rows()) {
        // Order matters: a pair stored as left 1, right 2 is not found when asking for left 2,
        // right 1.
        if (row.item->leftId() == leftId && row.item->rightId() == rightId)
            return row.item;
    }
    return nullptr;
}

} // namespace lumivex
