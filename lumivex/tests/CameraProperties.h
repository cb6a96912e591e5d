#pragma once

#include "lumivex/Camera.h"
#include "lumivex/tests/TestSupport.h"

#include <QImage>
#include <QVariant>

#include <functional>
#include <vector>

namespace lumivex::test {

constexpr bool W = true;
constexpr bool R = false;

// One stored property: its default, the group a change marks, whether QML writes (and resets) it,
// and a call giving it another value.
struct Property {
    const char* name;
    QVariant defaultValue; // invalid: a null image
    int group;
    bool writable;
    std::function<bool(Camera&)> setOther;
};

#define ROW(name, value, group, access, call) {#name, QVariant::fromValue(value), group, access, [](Camera& c) { return c.call; }}

inline const std::vector<Property>& cameraProperties()
{
    static const std::vector<Property> rows = {
        ROW(isRunning, false, UNMARKED, R, setRunning(true)),
        ROW(inPlayback, false, UNMARKED, W, setInPlayback(true)),
        ROW(isConnected, false, 0, R, setConnected(true)),
        ROW(lostFrames, quint64(0), 0, R, setLostFrames(3)),
        ROW(bandwidth, quint64(0), 0, R, setBandwidth(1000)),
        ROW(temperatureAvailable, false, 0, R, setTemperatureAvailable(true)),
        ROW(temperature, 0.f, 0, R, setTemperature(41.5f)),
        ROW(isUpdating, false, 4, R, setUpdating(true)),
        ROW(updateProgressTime, quint64(0), 4, R, setUpdateProgressTime(5)),
        ROW(updateRequiredTime, quint64(0), 4, R, setUpdateRequiredTime(9)),
        ROW(driverAvailable, false, 2, W, setDriverAvailable(true)),
        ROW(driver, 1, 1, W, setDriver(2)),
        ROW(driverCameraUid, 0, 1, R, setDriverCameraUid(4)),
        ROW(driverCameraSerial, QString(), 1, R, setDriverCameraSerial("S1")),
        ROW(comPortName, QString(), 1, R, setComPortName("COM1")),
        ROW(isRemote, false, UNMARKED, R, setIsRemote(true)),
        ROW(stereoCameraId, 0, 1, W, setStereoCameraId(2)),
        ROW(name, QString(), 1, R, setName("left")),
        ROW(modelName, QString(), 2, R, setModelName("m")),
        ROW(sensor, QString(), 2, R, setSensor("s")),
        ROW(manufacturer, QString(), 2, R, setManufacturer("f")),
        ROW(softwareVersion, QString(), 2, R, setSoftwareVersion("1.0")),
        ROW(softwareDate, QString(), 2, R, setSoftwareDate("today")),
        ROW(serialNumber, QString(), 2, R, setSerialNumber("SN")),
        ROW(width, 0, 2, R, setWidth(1280)),
        ROW(height, 0, 2, R, setHeight(720)),
        ROW(type, 1, 2, R, setType(3)),
        ROW(format, 3, 2, R, setFormat(-7)),
        ROW(pixelDepth, 8, 2, R, setPixelDepth(16)),
        ROW(cameraRole, 3, 1, R, setCameraRole(1)),
        ROW(masterCameraId, 0, 1, R, setMasterCameraId(2)),
        ROW(useDeviceTime, false, 1, R, setUseDeviceTime(true)),
        ROW(flipped, false, UNMARKED, R, setFlipped(true)),
        ROW(clockAvailable, false, 5, R, setClockAvailable(true)),
        ROW(clock, 30.f, 5, W, setClock(25.f)),
        ROW(measuredClock, 0.f, 5, R, setMeasuredClock(1.f)),
        ROW(minClock, 0.f, 5, R, setMinClock(1.f)),
        ROW(maxClock, 100.f, 5, R, setMaxClock(50.f)),
        ROW(fpsAvailable, false, 5, R, setFpsAvailable(true)),
        ROW(fps, 20.f, 5, W, setFps(60.f)),
        ROW(measuredFps, 0.f, 5, R, setMeasuredFps(1.f)),
        ROW(minFps, 0.f, 5, R, setMinFps(1.f)),
        ROW(maxFps, 100.f, 5, R, setMaxFps(50.f)),
        ROW(exposureAvailable, false, 5, R, setExposureAvailable(true)),
        ROW(exposure, 10.f, 5, W, setExposure(2.f)),
        ROW(measuredExposure, 0.f, 5, R, setMeasuredExposure(1.f)),
        ROW(minExposure, 0.f, 5, R, setMinExposure(1.f)),
        ROW(maxExposure, 100.f, 5, R, setMaxExposure(50.f)),
        ROW(globalShutterAvailable, false, 7, R, setGlobalShutterAvailable(true)),
        ROW(rollingShutterAvailable, false, 7, R, setRollingShutterAvailable(true)),
        ROW(shutterMode, 3, 7, W, setShutterMode(1)),
        ROW(externalTriggerAvailable, false, 7, R, setExternalTriggerAvailable(true)),
        ROW(externalTrigger, false, 7, W, setExternalTrigger(true)),
        ROW(flashOutputAvailable, false, 7, R, setFlashOutputAvailable(true)),
        ROW(flashOutput, false, 7, W, setFlashOutput(true)),
        ROW(address, QString(), 6, R, setAddress("10.0.0.2")),
        ROW(port, quint16(9124), 6, R, setPort(80)),
        ROW(packetIntervalAvailable, false, 6, R, setPacketIntervalAvailable(true)),
        ROW(packetInterval, quint64(0), 6, W, setPacketInterval(2)),
        ROW(imageDelayAvailable, false, 6, R, setImageDelayAvailable(true)),
        ROW(imageDelay, quint64(0), 6, W, setImageDelay(2)),
        ROW(oldestFrameAvailable, false, 6, R, setOldestFrameAvailable(true)),
        ROW(oldestFrame, quint64(10), 6, W, setOldestFrame(2)),
        ROW(persistentIp, QString(), 6, R, setPersistentIp("10.0.0.3")),
        ROW(mac, QString(), 6, R, setMac("00:11:22:33:44:55")),
        ROW(timestampCorrection, 0, 6, W, setTimestampCorrection(-4)),
        ROW(aesRoiAvailable, false, 8, R, setAesRoiAvailable(true)),
        ROW(aesRoiX, 0.f, 8, W, setAesRoiX(0.5f)),
        ROW(aesRoiY, 0.f, 8, W, setAesRoiY(0.5f)),
        ROW(aesRoiWidth, 1.f, 8, W, setAesRoiWidth(0.5f)),
        ROW(aesRoiHeight, 1.f, 8, W, setAesRoiHeight(0.5f)),
        ROW(gainBoostAvailable, false, 9, R, setGainBoostAvailable(true)),
        ROW(masterGainAvailable, false, 9, R, setMasterGainAvailable(true)),
        ROW(redGainAvailable, false, 9, R, setRedGainAvailable(true)),
        ROW(greenGainAvailable, false, 9, R, setGreenGainAvailable(true)),
        ROW(blueGainAvailable, false, 9, R, setBlueGainAvailable(true)),
        ROW(gainBoost, false, 9, W, setGainBoost(true)),
        ROW(masterGain, 0.f, 9, W, setMasterGain(2.f)),
        ROW(redGain, 1.f, 9, W, setRedGain(2.f)),
        ROW(greenGain, 1.f, 9, W, setGreenGain(2.f)),
        ROW(blueGain, 1.f, 9, W, setBlueGain(2.f)),
        ROW(hardwareGammaAvailable, false, 10, R, setHardwareGammaAvailable(true)),
        ROW(hardwareGamma, false, 10, W, setHardwareGamma(true)),
        ROW(agcStatic, false, 11, W, setAgcStatic(true)),
        ROW(agcLowerBound, 0.345f, 11, W, setAgcLowerBound(0.1f)),
        ROW(agcUpperBound, 0.365f, 11, W, setAgcUpperBound(0.9f)),
        ROW(agcRenderUpperBound, true, 11, W, setAgcRenderUpperBound(false)),
        ROW(agcWindow, 0.02f, 11, W, setAgcWindow(0.5f)),
        ROW(intrinsicPosition, QVector3D(), 12, W, setIntrinsicPositionInternal({1, 2, 3})),
        ROW(intrinsicRotation, QVector3D(), 12, W, setIntrinsicRotationInternal({0, 0, 1})),
        ROW(intrinsicOpticFocal, QVector2D(), 12, W, setIntrinsicOpticFocalInternal({900, 901})),
        ROW(intrinsicOpticCenter, QVector2D(), 12, W, setIntrinsicOpticCenterInternal({640, 360})),
        {"mask", QVariant(), 16, W, [](Camera& c) {
             // Filled, so that setting it again compares equal pixels rather than whatever the heap held.
             QImage mask(4, 2, QImage::Format_Grayscale8);
             mask.fill(7);
             return c.setMask(mask);
         }},
        ROW(intrinsicDistortionK1, 0., 12, W, setIntrinsicDistortionK1(0.1)),
        ROW(intrinsicDistortionK2, 0., 12, W, setIntrinsicDistortionK2(0.1)),
        ROW(intrinsicDistortionP1, 0., 12, W, setIntrinsicDistortionP1(0.1)),
        ROW(intrinsicDistortionP2, 0., 12, W, setIntrinsicDistortionP2(0.1)),
        ROW(intrinsicDistortionK3, 0., 12, W, setIntrinsicDistortionK3(0.1)),
        ROW(intrinsicRmsError, 0., 12, W, setIntrinsicRmsError(0.1)),
        ROW(intrinsicMeanError, 0., 12, W, setIntrinsicMeanError(0.1)),
        ROW(intrinsicDistortionK4, 0., 12, W, setIntrinsicDistortionK4(0.1)),
        ROW(intrinsicDistortionK5, 0., 12, W, setIntrinsicDistortionK5(0.1)),
        ROW(intrinsicDistortionK6, 0., 12, W, setIntrinsicDistortionK6(0.1)),
        ROW(intrinsicDistortionS1, 0., 12, W, setIntrinsicDistortionS1(0.1)),
        ROW(intrinsicDistortionS2, 0., 12, W, setIntrinsicDistortionS2(0.1)),
        ROW(intrinsicDistortionS3, 0., 12, W, setIntrinsicDistortionS3(0.1)),
        ROW(intrinsicDistortionS4, 0., 12, W, setIntrinsicDistortionS4(0.1)),
        ROW(intrinsicDistortionTauX, 0., 12, W, setIntrinsicDistortionTauX(0.1)),
        ROW(intrinsicDistortionTauY, 0., 12, W, setIntrinsicDistortionTauY(0.1)),
        ROW(intrinsicUndistortAlpha, 0., 12, W, setIntrinsicUndistortAlpha(0.5)),
        ROW(intrinsicWidth, 0., 12, W, setIntrinsicWidth(1920)),
        ROW(intrinsicHeight, 0., 12, W, setIntrinsicHeight(1080)),
        ROW(extrinsicPosition, QVector3D(), 13, W, setExtrinsicPositionInternal({1, 2, 3})),
        ROW(extrinsicRotation, QVector3D(), 13, W, setExtrinsicRotationInternal({0.1, 0.2, 0.3})),
        ROW(linkedCalibration, true, 14, W, setLinkedCalibration(false)),
        ROW(logModeAvailable, false, 15, W, setLogModeAvailable(true)),
        ROW(logModeManual, false, 15, W, setLogModeManual(true)),
        ROW(logModeValue, 0, 15, W, setLogModeValue(-2)),
        ROW(logModeValueMin, 0, 15, W, setLogModeValueMin(-2)),
        ROW(logModeValueMax, 0, 15, W, setLogModeValueMax(12)),
        ROW(logModeGain, 0, 15, W, setLogModeGain(3)),
        ROW(logModeGainMin, 0, 15, W, setLogModeGainMin(1)),
        ROW(logModeGainMax, 0, 15, W, setLogModeGainMax(5)),
    };
    return rows;
}

#undef ROW

// Every stored property of `camera` away from its default.
inline void changeEveryProperty(Camera& camera)
{
    for (const Property& p : cameraProperties())
        p.setOther(camera);
}

} // namespace lumivex::test
