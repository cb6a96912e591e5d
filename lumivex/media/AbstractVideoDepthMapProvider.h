/*
 * Stores the job limit and leaves the surface and the camera to derived classes through pure
 * virtual accessors. A reset goes through the virtual setter, so an override sees it like any
 * other write.
 */
#pragma once

#include "lumivex/Camera.h"

#include <QObject>

class QAbstractVideoSurface;

namespace lumivex {

// What QML sets on a depth map provider: the camera, the surface and the job limit.
class AbstractVideoDepthMapProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(int maxJobs READ maxJobs WRITE setMaxJobs RESET resetMaxJobs NOTIFY maxJobsChanged)
    Q_PROPERTY(QAbstractVideoSurface* videoSurface READ videoSurface WRITE setVideoSurface NOTIFY videoSurfaceChanged)
    Q_PROPERTY(lumivex::Camera* camera READ camera WRITE setCamera NOTIFY cameraChanged)

public:
    using QObject::QObject;

    int maxJobs() const { return _maxJobs; }
    virtual bool setMaxJobs(int value);
    // The 2 must stay equal to the initial value of _maxJobs, or a reset would not bring back the
    // starting state.
    void resetMaxJobs() { setMaxJobs(2); }
    virtual QAbstractVideoSurface* videoSurface() const = 0;
    virtual void setVideoSurface(QAbstractVideoSurface* surface) = 0;
    virtual Camera* camera() const = 0;
    virtual bool setCamera(Camera* camera) = 0;

signals:
    void maxJobsChanged(int maxJobs);
    void videoSurfaceChanged(QAbstractVideoSurface* videoSurface);
    void cameraChanged(lumivex::Camera* camera);

private:
    int _maxJobs = 2;
};

} // namespace lumivex
