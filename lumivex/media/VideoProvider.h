#pragma once

#include "lumivex/SignalMerger.h"
#include "lumivex/media/AbstractVideoProvider.h"
#include "lumivex/media/FrameProcessorSettingsEntry.h"
#include "lumivex/media/VideoPresenter.h"

#include <QPointer>

#include <functional>

namespace lumivex {

// Shows a camera's frames, processed for display, on a QML video surface. Conversions run on
// the global thread pool, at most `maxJobs` at once (of the frames that come while all run, only
// the newest is converted, once one finishes), or with `maxJobs` 0 or less on this thread, at
// most once per event-loop turn.
class VideoProvider : public AbstractVideoProvider {
    Q_OBJECT

public:
    // Turns a frame into the picture shown; runs on pool threads, so it may touch nothing else.
    using Conversion = std::function<QVideoFrame(const net::SharedFrame&, const FrameProcessorSettingsEntry&)>;

    explicit VideoProvider(QObject* parent = nullptr);
    VideoProvider(Conversion conversion, QObject* parent);

    QAbstractVideoSurface* videoSurface() const override { return _presenter.surface(); }
    void setVideoSurface(QAbstractVideoSurface* surface) override;
    Camera* camera() const override { return _camera; }
    bool setCamera(Camera* camera) override;
    void setVideoSurfaceFormat(const QSize& size, QVideoFrame::PixelFormat format, int handleType = 0);

    // What the properties ask of the processing, as rebuilt at the last picture or change.
    const FrameProcessorSettingsEntry& imageSettings() const { return _settings; }
    std::size_t runningJobs() const { return _presenter.jobCount(); }

public slots:
    void queueDisplay();
    void queueRedisplay();
    void newFrameAvailable(lumivex::net::SharedFrame frame);

signals:
    void triggerQueueDisplay();
    void triggerQueueReDisplay();

private:
    void display(const net::SharedFrame& frame);
    void redisplay();
    void rebuildSettings();

    Conversion _conversion;
    QPointer<Camera> _camera;
    QMetaObject::Connection _frameConnection;
    FrameProcessorSettingsEntry _settings;
    VideoPresenter _presenter {this};
    bool _displayPending = false;
    bool _redisplayPending = false;
    SignalMerger _merger;
};

} // namespace lumivex
