/*
 * Declares the depth map counterpart of VideoProvider: the camera is the source, the presenter
 * owns surface, format and jobs, and this class adds the distance range and the scheduling between
 * them. The trigger signals exist to be connected to the queue slots through the event loop, so
 * display work can be postponed and merged.
 */
#pragma once

#include "lumivex/SignalMerger.h"
#include "lumivex/media/AbstractVideoDepthMapProvider.h"
#include "lumivex/media/VideoPresenter.h"

#include <QPointer>

namespace lumivex {

// Shows a camera's depth maps in false colour on a QML video surface, depths from
// `minDistance` to `maxDistance`. Conversions run on the global thread pool unless `maxJobs`
// is 0 (a negative value never limits them).
class VideoDepthMapProvider : public AbstractVideoDepthMapProvider {
    Q_OBJECT
    Q_PROPERTY(double minDistance READ minDistance WRITE setMinDistance RESET resetMinDistance NOTIFY minDistanceChanged)
    Q_PROPERTY(double maxDistance READ maxDistance WRITE setMaxDistance RESET resetMaxDistance NOTIFY maxDistanceChanged)

public:
    explicit VideoDepthMapProvider(QObject* parent = nullptr);

    QAbstractVideoSurface* videoSurface() const override { return _presenter.surface(); }
    void setVideoSurface(QAbstractVideoSurface* surface) override;
    Camera* camera() const override { return _camera; }
    bool setCamera(Camera* camera) override;
    void setVideoSurfaceFormat(const QSize& size, QVideoFrame::PixelFormat format, int handleType = 0);

    double minDistance() const { return _minDistance; }
    double maxDistance() const { return _maxDistance; }
    virtual bool setMinDistance(double value);
    virtual bool setMaxDistance(double value);
    // Both resets repeat the initial values of the fields below, so the two places must change
    // together. They go through the virtual setters, so an override and the change signal take
    // part.
    void resetMinDistance() { setMinDistance(0.3); }
    void resetMaxDistance() { setMaxDistance(10.0); }
    // Counts started jobs only, not a conversion that is still waiting for a place.
    std::size_t runningJobs() const { return _presenter.jobCount(); }

public slots:
    void queueDisplay();
    void queueRedisplay();
    void newDepthMapAvailable(lumivex::net::SharedFrame depthMap);

signals:
    void minDistanceChanged(double minDistance);
    void maxDistanceChanged(double maxDistance);
    void triggerQueueDisplay();
    void triggerQueueReDisplay();

private:
    void display(const net::SharedFrame& depthMap);
    void redisplay();

    // Becomes null by itself when the camera is destroyed, which is why the code tests it before
    // use.
    QPointer<Camera> _camera;
    QMetaObject::Connection _depthMapConnection;
    double _minDistance = 0.3;
    double _maxDistance = 10.0;
    VideoPresenter _presenter {this};
    // True from posting queueDisplay until that slot starts; _redisplayPending does the same for
    // queueRedisplay.
    bool _displayPending = false;
    bool _redisplayPending = false;
    SignalMerger _merger;
};

} // namespace lumivex
