#pragma once

#include "ui/AbstractListReference.h"

namespace tesmir {

// Follows the camera model of one camera in a top model of 2D results (detections or tracks):
// the first row whose `deviceUid` and `cameraUid` are the reference's.
class AbstractCameraModelReference : public AbstractListReference {
    Q_OBJECT
    Q_PROPERTY(uint deviceUid READ deviceUid WRITE setDeviceUid RESET resetDeviceUid NOTIFY deviceUidChanged)
    Q_PROPERTY(uint cameraUid READ cameraUid WRITE setCameraUid RESET resetCameraUid NOTIFY cameraUidChanged)
    Q_PROPERTY(QObject* ref READ ref NOTIFY refChanged)

public:
    explicit AbstractCameraModelReference(QObject* parent = nullptr);

    uint deviceUid() const { return _deviceUid; }
    uint cameraUid() const { return _cameraUid; }
    virtual bool setDeviceUid(uint value);
    virtual bool setCameraUid(uint value);
    void resetDeviceUid() { setDeviceUid(0); }
    void resetCameraUid() { setCameraUid(0); }

signals:
    void deviceUidChanged(uint deviceUid);
    void cameraUidChanged(uint cameraUid);

protected:
    bool matches(const QObject& row) const override;

private:
    uint _deviceUid = 0;
    uint _cameraUid = 0;
};

} // namespace tesmir
