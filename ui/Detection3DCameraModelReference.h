#pragma once

#include "ui/AbstractListReference.h"
#include "ui/Detection3DModel.h"

namespace tesmir {

// The 3D camera model a camera view shows inside a `Detection3DModel`: the first of the device
// for which at least one of the mono, left and right camera uids equals the reference's.
class Detection3DCameraModelReference : public AbstractListReference {
    Q_OBJECT
    Q_PROPERTY(tesmir::Detection3DModel* model READ model WRITE setModel RESET resetModel NOTIFY modelChanged)
    Q_PROPERTY(uint deviceUid READ deviceUid WRITE setDeviceUid RESET resetDeviceUid NOTIFY deviceUidChanged)
    Q_PROPERTY(qint64 monoCameraUid READ monoCameraUid WRITE setMonoCameraUid RESET resetMonoCameraUid NOTIFY
            monoCameraUidChanged)
    Q_PROPERTY(qint64 leftCameraUid READ leftCameraUid WRITE setLeftCameraUid RESET resetLeftCameraUid NOTIFY
            leftCameraUidChanged)
    Q_PROPERTY(qint64 rightCameraUid READ rightCameraUid WRITE setRightCameraUid RESET resetRightCameraUid NOTIFY
            rightCameraUidChanged)
    Q_PROPERTY(QObject* ref READ ref NOTIFY refChanged)

public:
    explicit Detection3DCameraModelReference(QObject* parent = nullptr);

    Detection3DModel* model() const { return static_cast<Detection3DModel*>(listModel()); }
    uint deviceUid() const { return _deviceUid; }
    qint64 monoCameraUid() const { return _monoCameraUid; }
    qint64 leftCameraUid() const { return _leftCameraUid; }
    qint64 rightCameraUid() const { return _rightCameraUid; }

    virtual bool setModel(tesmir::Detection3DModel* model) { return replaceModel(model); }
    virtual bool setDeviceUid(uint value);
    virtual bool setMonoCameraUid(qint64 value);
    virtual bool setLeftCameraUid(qint64 value);
    virtual bool setRightCameraUid(qint64 value);
    void resetModel() { setModel(nullptr); }
    void resetDeviceUid() { setDeviceUid(0); }
    void resetMonoCameraUid() { setMonoCameraUid(0); }
    void resetLeftCameraUid() { setLeftCameraUid(0); }
    void resetRightCameraUid() { setRightCameraUid(0); }

signals:
    void deviceUidChanged(uint deviceUid);
    void monoCameraUidChanged(qint64 monoCameraUid);
    void leftCameraUidChanged(qint64 leftCameraUid);
    void rightCameraUidChanged(qint64 rightCameraUid);

protected:
    bool matches(const QObject& row) const override;

private:
    uint _deviceUid = 0;
    qint64 _monoCameraUid = 0;
    qint64 _leftCameraUid = 0;
    qint64 _rightCameraUid = 0;
};

} // namespace tesmir
