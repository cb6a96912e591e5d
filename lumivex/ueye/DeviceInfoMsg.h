#pragma once

#include <QMetaType>
#include <QString>

#include <memory>

namespace lumivex::ueye {

// A uEye camera as a device on its bus as the driver reads it, passed by shared pointer to the thread that shows it.
struct DeviceInfoMsg {
    unsigned int starterFirmwareVersion = 0;
    unsigned int runtimeFirmwareVersion = 0;
    float temperature = 0.f;
    int transferSpeed = 0;
    QString mac;
    QString persistentIp;
    QString currentIp;
    int persistentIpMask = 0;
    int currentIpMask = 0;
};

using SharedDeviceInfoMsg = std::shared_ptr<DeviceInfoMsg>;

} // namespace lumivex::ueye

Q_DECLARE_METATYPE(lumivex::ueye::SharedDeviceInfoMsg)
