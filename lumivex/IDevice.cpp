/*
 * Keeps a device's derived state in step with its stored properties: handlers set up in the
 * constructor announce the displayed name again and record that a connection was once made. New
 * frames also update a per-camera collection. The start overloads store the endpoint, then hand
 * over to the subclass's start().
 */
#include "lumivex/IDevice.h"

#include "lumivex/fbs/DeviceRc.h"
#include "lumivex/fbs/UtilsRc.h"

#include "common/Assign.h"
#include "fbsjson/TJsonParser.h"

namespace lumivex {

IDevice::IDevice(QObject* parent) : TableObject(parent)
{
    connect(this, &IDevice::userNameChanged, this, [this] { emit favoriteNameChanged(favoriteName()); });
    // While a user name is set, the device's own name isn't displayed, so its change stays silent.
    connect(this, &IDevice::nameChanged, this, [this] {
        if (userName().isEmpty())
            emit favoriteNameChanged(favoriteName());
    });
    connect(this, &IDevice::isConnectedChanged, this, [this](bool connected) {
        if (connected)
            setConnectedOnce(true);
    });
}

IDevice::~IDevice() = default;

bool IDevice::setPosition(const QVector3D& value)
{
    return common::assignReplicated(this, _position, value, &IDevice::positionChanged, CONFIGURATION_GROUP);
}

bool IDevice::setRotation(const QVector3D& value)
{
    return common::assignReplicated(this, _rotation, value, &IDevice::rotationChanged, CONFIGURATION_GROUP);
}

bool IDevice::setLastFrame(const net::SharedDeviceFrame& frame)
{
    if (frame == _lastFrame)
        return false;
    _lastFrame = frame;
    if (_lastFrame) {
        for (const net::SharedFrame& cameraFrame : *_lastFrame) {
            // Removing first leaves one entry per camera. Cameras missing from this frame keep
            // their earlier entry.
            _latestFrames.remove(cameraFrame->cameraUid);
            _latestFrames.append(cameraFrame);
        }
    }
    emit deviceFrameReceived(_lastFrame);
    return true;
}

bool IDevice::start(const QString& address, quint16 port)
{
    setPort(port);
    return start(address);
}

bool IDevice::start(const QString& address)
{
    setAddress(address);
    return start();
}

std::shared_ptr<flatbuffers::JsonParser> IDevice::jsonParser() const
{
    return flatbuffers::TJsonParser<fbs::Device, fbs::UtilsRc, fbs::DeviceRc>::get();
}

} // namespace lumivex
