#pragma once

#include <QMetaType>
#include <QString>

#include <memory>

namespace lumivex::ueye {

// A uEye camera's identity as the driver reads it, passed by shared pointer to the thread that shows it.
struct CameraInfoMsg {
    QString serialNo;
    QString manufacturer;
    QString softwareVersion;
    QString softwareDate;
    int interfaceType = 0;
    int boardType = 0;
};

using SharedCameraInfoMsg = std::shared_ptr<CameraInfoMsg>;

} // namespace lumivex::ueye

Q_DECLARE_METATYPE(lumivex::ueye::SharedCameraInfoMsg)
