#pragma once

#include <QMetaType>
#include <QString>

#include <memory>

namespace lumivex::ueye {

// A uEye camera's sensor as the driver reads it, passed by shared pointer to the thread that shows it.
struct SensorInfoMsg {
    QString name;
    unsigned int width = 0;
    unsigned int height = 0;
    int colorMode = 0;
    bool masterGain = false;
    bool rGain = false;
    bool gGain = false;
    bool bGain = false;
    bool globalShutter = false;
    int pixelSize = 0;
    int upperLeftBayerPixel = 0;
};

using SharedSensorInfoMsg = std::shared_ptr<SensorInfoMsg>;

} // namespace lumivex::ueye

Q_DECLARE_METATYPE(lumivex::ueye::SharedSensorInfoMsg)
