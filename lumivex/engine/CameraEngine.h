#pragma once

#include "lumivex/Camera.h"
#include "lumivex/SignalMerger.h"

#include <QObject>
#include <QPointer>

namespace lumivex {

// Binds one camera of the model to a local driver made by the driver registry for the camera's
// driver kind, while the camera runs, is local and is not replayed. The driver and the camera
// then stay in step property by property (status, description and limits from the driver;
// format, controls and settings to it), and the driver's frames and depth maps reach the
// camera on the engine's thread. Any burst of running, remote, playback or kind changes
// rebuilds the driver once. Main thread.
class CameraEngine : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumivex::Camera* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(lumivex::ICamera* driver READ driver NOTIFY driverChanged)

public:
    explicit CameraEngine(QObject* parent = nullptr);
    ~CameraEngine() override;

    Camera* camera() const { return _camera; }
    ICamera* driver() const { return _driver; }
    // Unbinds the camera held, then binds this one; false when it is the one held.
    virtual bool setCamera(lumivex::Camera* camera);

public slots:
    void updateDriver();
    void updateDriverAvailable();

signals:
    void cameraChanged(lumivex::Camera* camera);
    void driverChanged(lumivex::ICamera* driver);

private:
    void connectToCamera();
    void disconnectFromCamera();
    void createDriver(int kind);
    void destroyDriver();
    void connectFromDriver();
    void connectToDriver();
    void synchronizeFromDriver();
    void synchronizeToDriver();
    void connectFramePipeline();
    void connectDepthMapPipeline();
    bool setDriver(ICamera* driver);

    QPointer<Camera> _camera;
    ICamera* _driver = nullptr;
    SignalMerger* _merger = nullptr;
};

} // namespace lumivex
