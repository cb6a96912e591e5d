/*
 * Keeps a list of keypoint models under a device uid and a camera uid, the pair by which
 * KeypointClassesReader finds it again.
 */
#pragma once

#include "engines/vorn/KeypointModel.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// The pose classes the core described for one camera of one device.
class KeypointCameraModel : public ivra::Ivra<KeypointModel> {
    Q_OBJECT
    Q_PROPERTY(int deviceUid READ deviceUid WRITE setDeviceUid NOTIFY deviceUidChanged)
    Q_PROPERTY(int cameraUid READ cameraUid WRITE setCameraUid NOTIFY cameraUidChanged)

public:
    using ivra::Ivra<KeypointModel>::Ivra;

    int deviceUid() const { return _deviceUid; }
    int cameraUid() const { return _cameraUid; }

    bool setDeviceUid(int value)
    {
        if (value == _deviceUid)
            return false;
        // The field is stored before the signal goes out, so a slot that calls the getter sees the
        // new value.
        _deviceUid = value;
        emit deviceUidChanged(_deviceUid);
        return true;
    }
    bool setCameraUid(int value)
    {
        if (value == _cameraUid)
            return false;
        _cameraUid = value;
        emit cameraUidChanged(_cameraUid);
        return true;
    }

signals:
    void deviceUidChanged(int deviceUid);
    void cameraUidChanged(int cameraUid);

private:
    // Both uids start at 0, so setting 0 on a fresh model returns false and emits nothing.
    int _deviceUid = 0;
    int _cameraUid = 0;
};

} // namespace tesmir
