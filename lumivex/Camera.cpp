/*
 * Takes in frames and depth maps, stamps them with uids, fills in the camera's own settings and
 * only then passes them on. Changes of the configuration properties all run into one merger, whose
 * signal becomes configurationChanged. The camera also derives its centre in the world from the
 * stored pose, and gives each marker of its device a calibration point under the same local uid.
 * The frame and depth map counters are mutable because stamping is done by const methods.
 */
#include "lumivex/Camera.h"

#include "lumivex/CameraTableValues.h"
#include "lumivex/Logger.h"

#include "common/Assign.h"

#include <opencv2/calib3d.hpp>

#include <cmath>
#include <limits>

namespace lumivex {

Camera::Camera(QObject* parent)
    : ICamera(parent)
    , _sizeLines(Logger::CAMERA_CAMERA, fmt::format("[{}] Camera size lines", fmt::ptr(this)), SIZE_LINE_BUDGET)
{
    // The merger must exist before connectConfigurationSignals, which connects every signal to it.
    _merger = new SignalMerger(this);
    _calibrationPoints = new CalibrationPointList(this, {}, {});
    connect(this, &ICamera::extrinsicPositionChanged, this, &Camera::worldExtrinsicPositionChanged);
    registerPersistentChild(CALIBRATION_POINTS_UID, _calibrationPoints);
    connectConfigurationSignals();
    // A change of playback, remote state or driver changes where pictures come from, so each one
    // calls resetFrame.
    connect(this, &ICamera::inPlaybackChanged, this, &ICamera::resetFrame);
    connect(this, &ICamera::isRemoteChanged, this, &ICamera::resetFrame);
    connect(this, &ICamera::driverChanged, this, &ICamera::resetFrame);
}

// The points go first, then the frame holders.
Camera::~Camera()
{
    delete _calibrationPoints;
    _calibrationPoints = nullptr;
    _frame.reset();
}

void Camera::connectConfigurationSignals()
{
    // The parameter is `auto` because the signals carry different argument types; Qt lets a slot
    // take fewer arguments than the signal. A property without a line below does not lead to
    // configurationChanged.
    const auto merge = [this](auto signal) { connect(this, signal, _merger, &SignalMerger::trigger); };
    merge(&ICamera::nameChanged);
    merge(&ICamera::widthChanged);
    merge(&ICamera::heightChanged);
    merge(&ICamera::typeChanged);
    merge(&ICamera::formatChanged);
    merge(&ICamera::pixelDepthChanged);
    merge(&ICamera::agcStaticChanged);
    merge(&ICamera::agcLowerBoundChanged);
    merge(&ICamera::agcUpperBoundChanged);
    merge(&ICamera::agcRenderUpperBoundChanged);
    merge(&ICamera::intrinsicPositionChanged);
    merge(&ICamera::intrinsicRotationChanged);
    merge(&ICamera::intrinsicDistortionK1Changed);
    merge(&ICamera::intrinsicDistortionK2Changed);
    merge(&ICamera::intrinsicDistortionP1Changed);
    merge(&ICamera::intrinsicDistortionP2Changed);
    merge(&ICamera::intrinsicDistortionK3Changed);
    merge(&ICamera::intrinsicOpticCenterChanged);
    merge(&ICamera::intrinsicOpticFocalChanged);
    merge(&ICamera::intrinsicRmsErrorChanged);
    merge(&ICamera::intrinsicMeanErrorChanged);
    merge(&ICamera::intrinsicDistortionK4Changed);
    merge(&ICamera::intrinsicDistortionK5Changed);
    merge(&ICamera::intrinsicDistortionK6Changed);
    merge(&ICamera::intrinsicDistortionS1Changed);
    merge(&ICamera::intrinsicDistortionS2Changed);
    merge(&ICamera::intrinsicDistortionS3Changed);
    merge(&ICamera::intrinsicDistortionS4Changed);
    merge(&ICamera::intrinsicDistortionTauXChanged);
    merge(&ICamera::intrinsicDistortionTauYChanged);
    merge(&ICamera::intrinsicUndistortAlphaChanged);
    merge(&ICamera::intrinsicWidthChanged);
    merge(&ICamera::intrinsicHeightChanged);
    merge(&ICamera::extrinsicPositionChanged);
    merge(&ICamera::extrinsicRotationChanged);
    merge(&ICamera::maskChanged);
    connect(_merger, &SignalMerger::triggered, this, &Camera::configurationChanged);
}

bool Camera::setFrame(const net::SharedFrame& frame)
{
    // Setting the frame already held does nothing, so it is not stamped a second time and uses up
    // no uid.
    if (_frame == frame)
        return false;
    _frame = frame;
    // Completed before the signal, so that listeners find the uids and settings in place. A null
    // frame is accepted and clears the picture.
    if (_frame)
        sanitizeFrame(*_frame);
    emit frameChanged(_frame);
    return true;
}

bool Camera::setDepthMap(const net::SharedFrame& depthMap)
{
    // Compared before stamping, so a repeated depth map does not advance its counter.
    if (depthMap == ICamera::depthMap())
        return false;
    if (depthMap)
        sanitizeDepthMap(*depthMap);
    return ICamera::setDepthMap(depthMap);
}

void Camera::clearLinkState()
{
    setConnected(false);
    setBandwidth(0);
    setMeasuredFps(0);
    setMeasuredClock(0);
    setMeasuredExposure(0);
    setTemperature(0);
    setLostFrames(0);
    setFrame({});
}

std::uint32_t Camera::takeUid(std::uint32_t& counter)
{
    // From 0 it returns 1 and leaves 2. At 4294967295 it returns that value and the counter wraps
    // to 0, so the next uid is 1 again.
    const std::uint32_t used = counter == 0 ? 1 : counter;
    counter = used + 1;
    return used;
}

void Camera::stamp(net::Frame& frame, std::uint32_t& counter) const
{
    // Without a device the frame keeps the device uid it came with.
    if (_device)
        frame.deviceUid = _device->uid();
    frame.cameraUid = uid();
    frame.frameUid = takeUid(counter);
}

void Camera::sanitizeFrame(net::Frame& frame) const
{
    stamp(frame, _frameCounter);
    // A size and format that came with the frame are kept, even when alwaysPatchFrame is on; that
    // flag concerns the three blocks with the pose, the optics and the gain bounds.
    if (!frame.hasConfiguration) {
        frame.hasConfiguration = true;
        frame.width = static_cast<std::uint32_t>(width());
        frame.height = static_cast<std::uint32_t>(height());
        frame.type = cameraTypeToTable(type());
        frame.format = cameraFormatToTable(format());
        frame.pixelDepth = static_cast<std::uint8_t>(pixelDepth());
    }
    // With alwaysPatchFrame on, which is the default, the camera's values replace those the frame
    // carries; with it off they only fill a gap.
    if (!frame.hasExtrinsic || _alwaysPatchFrame) {
        frame.hasExtrinsic = true;
        frame.extrinsicPosition = extrinsicPositionInternal();
        frame.extrinsicRotation = extrinsicRotationInternal();
    }
    if (!frame.hasIntrinsic || _alwaysPatchFrame) {
        frame.hasIntrinsic = true;
        frame.focalX = intrinsicOpticFocalInternal()[0];
        frame.focalY = intrinsicOpticFocalInternal()[1];
        frame.centerX = intrinsicOpticCenterInternal()[0];
        frame.centerY = intrinsicOpticCenterInternal()[1];
        frame.k1 = intrinsicDistortionK1();
        frame.k2 = intrinsicDistortionK2();
        frame.p1 = intrinsicDistortionP1();
        frame.p2 = intrinsicDistortionP2();
        frame.k3 = intrinsicDistortionK3();
        frame.k4 = intrinsicDistortionK4();
        frame.k5 = intrinsicDistortionK5();
        frame.k6 = intrinsicDistortionK6();
        frame.s1 = intrinsicDistortionS1();
        frame.s2 = intrinsicDistortionS2();
        frame.s3 = intrinsicDistortionS3();
        frame.s4 = intrinsicDistortionS4();
        frame.tauX = intrinsicDistortionTauX();
        frame.tauY = intrinsicDistortionTauY();
        frame.rmsError = intrinsicRmsError();
        frame.meanError = intrinsicMeanError();
        frame.undistortAlpha = intrinsicUndistortAlpha();
        frame.calibrationWidth = sizeToTable(intrinsicWidth());
        frame.calibrationHeight = sizeToTable(intrinsicHeight());
    }
    // Checked for every frame, including one that kept its own intrinsics. If either side is 0
    // both are replaced, so the pair stays consistent: 0 x 480 on a 640 x 512 camera becomes 640 x
    // 512.
    if (frame.calibrationWidth == 0 || frame.calibrationHeight == 0) {
        frame.calibrationWidth = static_cast<std::uint32_t>(width());
        frame.calibrationHeight = static_cast<std::uint32_t>(height());
    }
    if (!frame.hasAgc || _alwaysPatchFrame) {
        frame.hasAgc = true;
        frame.agcLowerBound = agcLowerBound();
        frame.agcUpperBound = agcUpperBound();
        frame.agcRenderUpperBound = agcRenderUpperBound();
    }
}

// Depth maps are only stamped, and have a counter of their own so that they leave no gaps in the
// frame uids.
void Camera::sanitizeDepthMap(net::Frame& frame) const
{
    stamp(frame, _depthMapCounter);
}

QVector3D Camera::worldExtrinsicPosition() const
{
    const auto& r = extrinsicRotationInternal();
    const auto& p = extrinsicPositionInternal();
    cv::Matx33d rotation;
    // Rodrigues turns the rotation vector, whose direction is the axis and whose length is the
    // angle in radians, into a matrix.
    cv::Rodrigues(cv::Vec3d(r[0], r[1], r[2]), rotation);
    // The stored x and y have the opposite sign to the translation, hence the minus signs. A
    // rotation matrix's transpose is its inverse. Without rotation, a stored (1, 2, 3) gives t =
    // (-1, -2, 3) and the centre (1, 2, -3).
    const cv::Vec3d world = -(rotation.t() * cv::Vec3d(-p[0], -p[1], p[2]));
    return QVector3D(float(world[0]), float(world[1]), float(world[2]));
}

bool Camera::start()
{
    return setRunning(true);
}

bool Camera::stop()
{
    return setRunning(false);
}

// Takes effect from the next frame; the one already held is not patched again.
bool Camera::setAlwaysPatchFrame(bool value)
{
    return common::assignAndNotify(this, _alwaysPatchFrame, value, &Camera::alwaysPatchFrameChanged);
}

bool Camera::setDevice(IDevice* device)
{
    return common::assignAndNotify(this, _device, device, &Camera::deviceChanged);
}

bool Camera::setXPositionIndex(int value)
{
    return common::assignAndNotify(this, _xPositionIndex, value, &Camera::xPositionIndexChanged);
}

bool Camera::setCalibrationMarkers(CalibrationMarkerList* markers)
{
    if (markers == _calibrationMarkers)
        return false;
    // Cuts the connections in both directions, so the old list no longer reaches this camera.
    if (_calibrationMarkers) {
        disconnect(_calibrationMarkers, nullptr, this, nullptr);
        disconnect(this, nullptr, _calibrationMarkers, nullptr);
    }
    _calibrationMarkers = markers;
    // Listeners run before the points are matched to the new list, so they may not find a point
    // for each marker yet.
    emit calibrationMarkersChanged(_calibrationMarkers);
    replicateCalibrationMarkersList();
    return true;
}

// Matches points to markers by local uid, and can be called again at will: an existing point keeps
// its position and only has its marker uid set. Without a marker list the points stay as they are.
void Camera::replicateCalibrationMarkersList()
{
    if (!_calibrationMarkers)
        return;
    for (const auto& row : _calibrationMarkers->rows()) {
        if (CalibrationPoint* point = _calibrationPoints->item(row.uid))
            point->setMarkerUid(row.uid);
        else
            _calibrationPoints->insert(row.uid, [&row](CalibrationPoint* added) { added->setMarkerUid(row.uid); });
    }
}

} // namespace lumivex
