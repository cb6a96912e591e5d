/*
 * Holds the setters behind SensorInfo's properties. Each hands its own field and signal to
 * common::assignAndNotify, which compares, stores and emits, and passes its answer back to the
 * caller. A new property needs the same pairing here, plus the declarations in the class.
 */
#include "lumivex/ueye/SensorInfo.h"

#include "common/Assign.h"

namespace lumivex::ueye {

SensorInfo::SensorInfo(QObject* parent) : QObject(parent) { }

bool SensorInfo::setName(const QString& value)
{
    return common::assignAndNotify(this, _name, value, &SensorInfo::nameChanged);
}

// Width and height arrive in separate calls, each with its own signal. Going from 1280 x 1024 to
// 640 x 480 by width first, a binding that uses both briefly sees 640 x 1024.
bool SensorInfo::setWidth(unsigned int value)
{
    return common::assignAndNotify(this, _width, value, &SensorInfo::widthChanged);
}

bool SensorInfo::setHeight(unsigned int value)
{
    return common::assignAndNotify(this, _height, value, &SensorInfo::heightChanged);
}

bool SensorInfo::setColorMode(int value)
{
    return common::assignAndNotify(this, _colorMode, value, &SensorInfo::colorModeChanged);
}

bool SensorInfo::setMasterGain(bool value)
{
    return common::assignAndNotify(this, _masterGain, value, &SensorInfo::masterGainChanged);
}

bool SensorInfo::setRGain(bool value)
{
    return common::assignAndNotify(this, _rGain, value, &SensorInfo::rGainChanged);
}

bool SensorInfo::setGGain(bool value)
{
    return common::assignAndNotify(this, _gGain, value, &SensorInfo::gGainChanged);
}

bool SensorInfo::setBGain(bool value)
{
    return common::assignAndNotify(this, _bGain, value, &SensorInfo::bGainChanged);
}

bool SensorInfo::setGlobalShutter(bool value)
{
    return common::assignAndNotify(this, _globalShutter, value, &SensorInfo::globalShutterChanged);
}

bool SensorInfo::setPixelSize(int value)
{
    return common::assignAndNotify(this, _pixelSize, value, &SensorInfo::pixelSizeChanged);
}

bool SensorInfo::setUpperLeftBayerPixel(int value)
{
    return common::assignAndNotify(this, _upperLeftBayerPixel, value, &SensorInfo::upperLeftBayerPixelChanged);
}

} // namespace lumivex::ueye
