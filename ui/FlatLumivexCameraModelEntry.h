#pragma once

#include <QObject>
#include <QString>

namespace tesmir {

// One row of the flat camera list: the names to show and the two uids that select the camera,
// copied when the row is made.
class FlatLumivexCameraModelEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString cameraName READ cameraName WRITE setCameraName NOTIFY cameraNameChanged)
    Q_PROPERTY(uint deviceUid READ deviceUid WRITE setDeviceUid NOTIFY deviceUidChanged)
    Q_PROPERTY(uint cameraUid READ cameraUid WRITE setCameraUid NOTIFY cameraUidChanged)

public:
    using QObject::QObject;

    QString deviceName() const { return _deviceName; }
    QString cameraName() const { return _cameraName; }
    uint deviceUid() const { return _deviceUid; }
    uint cameraUid() const { return _cameraUid; }

public slots:
    virtual bool setDeviceName(const QString& deviceName);
    virtual bool setCameraName(const QString& cameraName);
    virtual bool setDeviceUid(uint deviceUid);
    virtual bool setCameraUid(uint cameraUid);

signals:
    void deviceNameChanged(QString deviceName);
    void cameraNameChanged(QString cameraName);
    void deviceUidChanged(uint deviceUid);
    void cameraUidChanged(uint cameraUid);

private:
    QString _deviceName;
    QString _cameraName;
    uint _deviceUid = 0;
    uint _cameraUid = 0;
};

} // namespace tesmir
