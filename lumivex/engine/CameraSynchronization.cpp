#include "lumivex/engine/CameraSynchronization.h"

#include "lumivex/ICamera.h"

namespace lumivex {

namespace {

template <class Value, class Getter, class Setter>
CameraSynchronization::Property synced(void (ICamera::*changed)(Value), Getter getter, Setter setter)
{
    return {[changed, setter](ICamera& from, ICamera& to) { QObject::connect(&from, changed, &to, setter); },
        [getter, setter](const ICamera& from, ICamera& to) { (to.*setter)((from.*getter)()); }};
}

#define SYNCED(name, setter) synced(&ICamera::name##Changed, &ICamera::name, &ICamera::setter)

} // namespace

const std::vector<CameraSynchronization::Property>& CameraSynchronization::fromDriver()
{
    static const std::vector<Property> properties {
        SYNCED(isConnected, setConnected), SYNCED(lostFrames, setLostFrames), SYNCED(bandwidth, setBandwidth),
        SYNCED(temperatureAvailable, setTemperatureAvailable), SYNCED(temperature, setTemperature),
        SYNCED(isUpdating, setUpdating), SYNCED(updateProgressTime, setUpdateProgressTime),
        SYNCED(updateRequiredTime, setUpdateRequiredTime),
        SYNCED(modelName, setModelName), SYNCED(sensor, setSensor), SYNCED(manufacturer, setManufacturer),
        SYNCED(softwareVersion, setSoftwareVersion), SYNCED(softwareDate, setSoftwareDate),
        SYNCED(serialNumber, setSerialNumber), SYNCED(type, setType),
        SYNCED(clockAvailable, setClockAvailable), SYNCED(measuredClock, setMeasuredClock),
        SYNCED(minClock, setMinClock), SYNCED(maxClock, setMaxClock), SYNCED(fpsAvailable, setFpsAvailable),
        SYNCED(measuredFps, setMeasuredFps), SYNCED(minFps, setMinFps), SYNCED(maxFps, setMaxFps),
        SYNCED(exposureAvailable, setExposureAvailable), SYNCED(measuredExposure, setMeasuredExposure),
        SYNCED(minExposure, setMinExposure), SYNCED(maxExposure, setMaxExposure),
        SYNCED(globalShutterAvailable, setGlobalShutterAvailable),
        SYNCED(rollingShutterAvailable, setRollingShutterAvailable),
        SYNCED(externalTriggerAvailable, setExternalTriggerAvailable),
        SYNCED(flashOutputAvailable, setFlashOutputAvailable),
        SYNCED(packetIntervalAvailable, setPacketIntervalAvailable),
        SYNCED(imageDelayAvailable, setImageDelayAvailable), SYNCED(oldestFrameAvailable, setOldestFrameAvailable),
        SYNCED(persistentIp, setPersistentIp), SYNCED(mac, setMac),
        SYNCED(aesRoiAvailable, setAesRoiAvailable), SYNCED(gainBoostAvailable, setGainBoostAvailable),
        SYNCED(masterGainAvailable, setMasterGainAvailable), SYNCED(redGainAvailable, setRedGainAvailable),
        SYNCED(greenGainAvailable, setGreenGainAvailable), SYNCED(blueGainAvailable, setBlueGainAvailable),
        SYNCED(hardwareGammaAvailable, setHardwareGammaAvailable),
        SYNCED(logModeAvailable, setLogModeAvailable), SYNCED(logModeValueMin, setLogModeValueMin),
        SYNCED(logModeValueMax, setLogModeValueMax), SYNCED(logModeGainMin, setLogModeGainMin),
        SYNCED(logModeGainMax, setLogModeGainMax),
    };
    return properties;
}

const std::vector<CameraSynchronization::Property>& CameraSynchronization::toDriver()
{
    static const std::vector<Property> properties {
        SYNCED(driverCameraUid, setDriverCameraUid), SYNCED(driverCameraSerial, setDriverCameraSerial),
        SYNCED(comPortName, setComPortName),
        SYNCED(width, setWidth), SYNCED(height, setHeight), SYNCED(format, setFormat),
        SYNCED(pixelDepth, setPixelDepth), SYNCED(cameraRole, setCameraRole),
        SYNCED(masterCameraId, setMasterCameraId),
        SYNCED(clock, setClock), SYNCED(fps, setFps), SYNCED(exposure, setExposure),
        SYNCED(shutterMode, setShutterMode), SYNCED(externalTrigger, setExternalTrigger),
        SYNCED(flashOutput, setFlashOutput),
        SYNCED(address, setAddress), SYNCED(port, setPort), SYNCED(packetInterval, setPacketInterval),
        SYNCED(imageDelay, setImageDelay), SYNCED(oldestFrame, setOldestFrame),
        SYNCED(aesRoiX, setAesRoiX), SYNCED(aesRoiY, setAesRoiY), SYNCED(aesRoiWidth, setAesRoiWidth),
        SYNCED(aesRoiHeight, setAesRoiHeight),
        SYNCED(gainBoost, setGainBoost), SYNCED(masterGain, setMasterGain), SYNCED(redGain, setRedGain),
        SYNCED(greenGain, setGreenGain), SYNCED(blueGain, setBlueGain), SYNCED(hardwareGamma, setHardwareGamma),
        SYNCED(logModeManual, setLogModeManual), SYNCED(logModeValue, setLogModeValue),
        SYNCED(logModeGain, setLogModeGain),
    };
    return properties;
}

#undef SYNCED

} // namespace lumivex
