/*
 * Fills in the fixed description of a thermal camera and holds the frame last given to it,
 * signalling each change; starting and stopping only set a flag, and frames are accepted in either
 * state.
 */
#include "lumivex/streaming/Camera.h"

#include "lumivex/CameraDriver.h"
#include "lumivex/CameraFormat.h"
#include "lumivex/CameraType.h"

namespace lumivex::streaming {

Camera::Camera(QObject* parent) : ICamera(parent)
{
    setDriver(CameraDriver::BosonTcp);
    setFormat(CameraFormat::Mono);
    setPixelDepth(16);
    setType(CameraType::Thermal);
    setManufacturer(QStringLiteral("Flir Systems"));
    setModelName(QStringLiteral("Boson"));
    setSensor(QStringLiteral("Thermal"));
    setWidth(320);
    setHeight(256);
}

bool Camera::setFrame(const net::SharedFrame& frame)
{
    // Setting the held frame again sends no signal.
    if (frame == _frame)
        return false;
    _frame = frame;
    Q_EMIT frameChanged(_frame);
    return true;
}

bool Camera::start()
{
    _running = true;
    return true;
}

bool Camera::stop()
{
    _running = false;
    return true;
}

} // namespace lumivex::streaming
