/*
 * Stores the display options of a video provider behind QML properties and leaves the surface and
 * the camera to derived classes as pure virtuals. A value enters through a virtual setter, which
 * ties it to its change signal, and is read back through an inline getter. Each reset calls that
 * same setter with the default, so an override sees resets as well as writes. The defaults are
 * therefore written twice, in the reset and in the field, and the two must stay equal.
 */
#pragma once

#include "lumivex/Camera.h"

#include <QObject>

class QAbstractVideoSurface;

namespace lumivex {

// What QML sets on a video provider: the camera shown, the surface shown on, and how frames
// are processed for display.
class AbstractVideoProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool debayer READ debayer WRITE setDebayer RESET resetDebayer NOTIFY debayerChanged)
    Q_PROPERTY(bool agcStatic READ agcStatic WRITE setAgcStatic RESET resetAgcStatic NOTIFY agcStaticChanged)
    Q_PROPERTY(float agcLowerBound READ agcLowerBound WRITE setAgcLowerBound RESET resetAgcLowerBound NOTIFY
            agcLowerBoundChanged)
    Q_PROPERTY(float agcUpperBound READ agcUpperBound WRITE setAgcUpperBound RESET resetAgcUpperBound NOTIFY
            agcUpperBoundChanged)
    Q_PROPERTY(float agcWindow READ agcWindow WRITE setAgcWindow RESET resetAgcWindow NOTIFY agcWindowChanged)
    Q_PROPERTY(bool agcRenderUpperBound READ agcRenderUpperBound WRITE setAgcRenderUpperBound RESET
            resetAgcRenderUpperBound NOTIFY agcRenderUpperBoundChanged)
    Q_PROPERTY(bool agc8Bits READ agc8Bits WRITE setAgc8Bits RESET resetAgc8Bits NOTIFY agc8BitsChanged)
    Q_PROPERTY(bool undistort READ undistort WRITE setUndistort RESET resetUndistort NOTIFY undistortChanged)
    Q_PROPERTY(double undistortAlpha READ undistortAlpha WRITE setUndistortAlpha RESET resetUndistortAlpha NOTIFY
            undistortAlphaChanged)
    Q_PROPERTY(int maxJobs READ maxJobs WRITE setMaxJobs RESET resetMaxJobs NOTIFY maxJobsChanged)
    Q_PROPERTY(QAbstractVideoSurface* videoSurface READ videoSurface WRITE setVideoSurface NOTIFY videoSurfaceChanged)
    Q_PROPERTY(lumivex::Camera* camera READ camera WRITE setCamera NOTIFY cameraChanged)

public:
    using QObject::QObject;

    bool debayer() const { return _debayer; }
    // In the frame processing static bounds win over the window: agcWindow has an effect only
    // while this is false.
    bool agcStatic() const { return _agcStatic; }
    float agcLowerBound() const { return _agcLowerBound; }
    float agcUpperBound() const { return _agcUpperBound; }
    // For 16-bit samples the frame processing spreads this fraction around the median. With 0.5
    // and a median of 20000 the lower bound is 0.5 × 20000 = 10000 and the upper one 0.5 × 65535 +
    // 10000, cut to 42767.
    float agcWindow() const { return _agcWindow; }
    // Decides how samples at or above the upper bound are drawn: 255 when true, 0 when false.
    bool agcRenderUpperBound() const { return _agcRenderUpperBound; }
    bool agc8Bits() const { return _agc8Bits; }
    bool undistort() const { return _undistort; }
    double undistortAlpha() const { return _undistortAlpha; }
    int maxJobs() const { return _maxJobs; }

    virtual bool setDebayer(bool value);
    virtual bool setAgcStatic(bool value);
    virtual bool setAgcLowerBound(float value);
    virtual bool setAgcUpperBound(float value);
    virtual bool setAgcWindow(float value);
    virtual bool setAgcRenderUpperBound(bool value);
    virtual bool setAgc8Bits(bool value);
    virtual bool setUndistort(bool value);
    virtual bool setUndistortAlpha(double value);
    virtual bool setMaxJobs(int value);
    virtual QAbstractVideoSurface* videoSurface() const = 0;
    virtual void setVideoSurface(QAbstractVideoSurface* surface) = 0;
    virtual Camera* camera() const = 0;
    virtual bool setCamera(Camera* camera) = 0;

    void resetDebayer() { setDebayer(false); }
    void resetAgcStatic() { setAgcStatic(false); }
    void resetAgcLowerBound() { setAgcLowerBound(0); }
    void resetAgcUpperBound() { setAgcUpperBound(0); }
    void resetAgcWindow() { setAgcWindow(0); }
    void resetAgcRenderUpperBound() { setAgcRenderUpperBound(false); }
    void resetAgc8Bits() { setAgc8Bits(false); }
    void resetUndistort() { setUndistort(false); }
    void resetUndistortAlpha() { setUndistortAlpha(0); }
    void resetMaxJobs() { setMaxJobs(2); }

signals:
    void debayerChanged(bool debayer);
    void agcStaticChanged(bool agcStatic);
    void agcLowerBoundChanged(float agcLowerBound);
    void agcUpperBoundChanged(float agcUpperBound);
    void agcWindowChanged(float agcWindow);
    void agcRenderUpperBoundChanged(bool agcRenderUpperBound);
    void agc8BitsChanged(bool agc8Bits);
    void undistortChanged(bool undistort);
    void undistortAlphaChanged(double undistortAlpha);
    void maxJobsChanged(int maxJobs);
    void videoSurfaceChanged(QAbstractVideoSurface* videoSurface);
    void cameraChanged(lumivex::Camera* camera);

private:
    bool _debayer = false;
    bool _agcStatic = false;
    float _agcLowerBound = 0;
    // Two bounds of 0 form an empty interval, for which static gain control yields an all-zero
    // image, so turning agcStatic on is only useful together with bounds where lower is below
    // upper.
    float _agcUpperBound = 0;
    float _agcWindow = 0;
    bool _agcRenderUpperBound = false;
    bool _agc8Bits = false;
    bool _undistort = false;
    // Zero is a usable alpha and cannot mean "off", which is why _undistort exists as a separate
    // switch.
    double _undistortAlpha = 0;
    int _maxJobs = 2;
};

} // namespace lumivex
