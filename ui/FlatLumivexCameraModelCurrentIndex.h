#pragma once

#include "ui/FlatLumivexCameraModel.h"

#include <QObject>
#include <QPointer>

namespace tesmir {

// The row of one (device, camera) pair in a flat camera list (not in a proxy of it), −1 when none
// holds it; recomputed when a uid or the model changes and when the model inserts, removes or
// resets rows.
class FlatLumivexCameraModelCurrentIndex : public QObject {
    Q_OBJECT
    Q_PROPERTY(int deviceUid READ deviceUid WRITE setDeviceUid NOTIFY deviceUidChanged)
    Q_PROPERTY(int cameraUid READ cameraUid WRITE setCameraUid NOTIFY cameraUidChanged)
    Q_PROPERTY(tesmir::FlatLumivexCameraModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)

public:
    using QObject::QObject;

    int deviceUid() const { return _deviceUid; }
    int cameraUid() const { return _cameraUid; }
    FlatLumivexCameraModel* model() const { return _model; }
    int currentIndex() const { return _currentIndex; }

    void setDeviceUid(int deviceUid);
    void setCameraUid(int cameraUid);
    void setModel(tesmir::FlatLumivexCameraModel* model);

public slots:
    // Emits currentIndexChanged on every run, also when the row stays.
    void updateCurrentIndex();

signals:
    void deviceUidChanged(int deviceUid);
    void cameraUidChanged(int cameraUid);
    void modelChanged();
    void currentIndexChanged(int currentIndex);

private:
    int _deviceUid = -1;
    int _cameraUid = -1;
    QPointer<FlatLumivexCameraModel> _model;
    int _currentIndex = -1;
};

} // namespace tesmir
