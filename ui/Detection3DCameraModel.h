#pragma once

#include "ui/Detection3DEntryModel.h"

#include "listmodel/Ivra.h"

namespace lumivex::net::fbs {
struct Detection3DsAvailableRequest;
}

namespace tesmir {

// The latest 3D detections of one camera (`monoCameraUid`) or one stereo pair (`leftCameraUid`
// and `rightCameraUid`); an unused camera uid is -1. Rows expose only "qtObject".
class Detection3DCameraModel : public ivra::Ivra<Detection3DEntryModel> {
    Q_OBJECT
    Q_PROPERTY(uint deviceUid READ deviceUid NOTIFY deviceUidChanged)
    Q_PROPERTY(qint64 monoCameraUid READ monoCameraUid NOTIFY monoCameraUidChanged)
    Q_PROPERTY(qint64 leftCameraUid READ leftCameraUid NOTIFY leftCameraUidChanged)
    Q_PROPERTY(qint64 rightCameraUid READ rightCameraUid NOTIFY rightCameraUidChanged)

public:
    static constexpr qint64 NO_CAMERA = -1;

    explicit Detection3DCameraModel(QObject* parent = nullptr);

    uint deviceUid() const { return _deviceUid; }
    qint64 monoCameraUid() const { return _monoCameraUid; }
    qint64 leftCameraUid() const { return _leftCameraUid; }
    qint64 rightCameraUid() const { return _rightCameraUid; }
    virtual bool setDeviceUid(uint value);
    virtual bool setMonoCameraUid(qint64 value);
    virtual bool setLeftCameraUid(qint64 value);
    virtual bool setRightCameraUid(qint64 value);

    // Entries matched by row, as the 2D detections are; without a detection vector every row
    // is removed one at a time.
    void onDetection3DsAvailableRequest(const lumivex::net::fbs::Detection3DsAvailableRequest& request);

signals:
    void deviceUidChanged(uint deviceUid);
    void monoCameraUidChanged(qint64 monoCameraUid);
    void leftCameraUidChanged(qint64 leftCameraUid);
    void rightCameraUidChanged(qint64 rightCameraUid);

private:
    uint _deviceUid = 0;
    qint64 _monoCameraUid = NO_CAMERA;
    qint64 _leftCameraUid = NO_CAMERA;
    qint64 _rightCameraUid = NO_CAMERA;
};

} // namespace tesmir
