/*
 * Shows a camera's frames by passing them with a set of processing settings through a conversion
 * and on to the presenter. New frames go straight to display; property changes first rebuild the
 * settings and then reach display through a posted queueRedisplay. display picks the thread: a
 * pool job when maxJobs is positive, otherwise a posted queueDisplay on this one. Settings are
 * rebuilt on this thread and copied into jobs, so pool threads share no mutable state with the
 * provider.
 */
#include "lumivex/media/VideoProvider.h"

#include "lumivex/media/VideoImages.h"

namespace lumivex {

namespace {

QVideoFrame convertFrame(const net::SharedFrame& frame, const FrameProcessorSettingsEntry& settings)
{
    return frame ? videoFrameOf(displayImage(*frame, settings)) : QVideoFrame();
}

} // namespace

VideoProvider::VideoProvider(QObject* parent) : VideoProvider(convertFrame, parent) {}

// Takes the conversion from outside, so the scheduling can be used with another one; the public
// default passes convertFrame.
VideoProvider::VideoProvider(Conversion conversion, QObject* parent)
    : AbstractVideoProvider(parent), _conversion(std::move(conversion))
{
    connect(this, &VideoProvider::triggerQueueDisplay, this, &VideoProvider::queueDisplay, Qt::QueuedConnection);
    connect(this, &VideoProvider::triggerQueueReDisplay, this, &VideoProvider::queueRedisplay, Qt::QueuedConnection);
    // The signals are split by signature, because a braced list needs one pointer type for all its
    // elements.
    for (const auto changed : {&AbstractVideoProvider::debayerChanged, &AbstractVideoProvider::agcStaticChanged,
             &AbstractVideoProvider::agcRenderUpperBoundChanged, &AbstractVideoProvider::agc8BitsChanged,
             &AbstractVideoProvider::undistortChanged})
        connect(this, changed, &_merger, &SignalMerger::trigger);
    for (const auto changed : {&AbstractVideoProvider::agcLowerBoundChanged, &AbstractVideoProvider::agcUpperBoundChanged,
             &AbstractVideoProvider::agcWindowChanged})
        connect(this, changed, &_merger, &SignalMerger::trigger);
    connect(this, &AbstractVideoProvider::undistortAlphaChanged, &_merger, &SignalMerger::trigger);
    connect(&_merger, &SignalMerger::triggered, this, [this] {
        rebuildSettings();
        redisplay();
    });
    // Without this the first frame could be converted with default settings, as no property has
    // changed yet.
    rebuildSettings();
}

void VideoProvider::setVideoSurface(QAbstractVideoSurface* surface)
{
    // A surface set after the last frame arrived would stay empty until the next one, so the
    // current frame is shown again.
    if (_presenter.setSurface(surface) && surface)
        redisplay();
    emit videoSurfaceChanged(surface);
}

bool VideoProvider::setCamera(Camera* camera)
{
    if (camera == _camera)
        return false;
    // Cut before the switch, so frames of the old camera no longer reach newFrameAvailable.
    disconnect(_frameConnection);
    _camera = camera;
    _presenter.clearJobs();
    if (_camera)
        _frameConnection = connect(_camera, &ICamera::frameChanged, this, &VideoProvider::newFrameAvailable);
    // No camera shows no picture: the last one's would stand for a camera that is not there.
    if (const auto frame = _camera ? _camera->frame() : net::SharedFrame())
        display(frame);
    else
        _presenter.blank();
    emit cameraChanged(camera);
    return true;
}

void VideoProvider::setVideoSurfaceFormat(const QSize& size, QVideoFrame::PixelFormat format, int)
{
    _presenter.setSurfaceFormat(size, format);
}

void VideoProvider::newFrameAvailable(net::SharedFrame frame)
{
    if (frame && _camera)
        display(frame);
}

void VideoProvider::display(const net::SharedFrame& frame)
{
    if (!frame || !_camera)
        return;
    // Comes before the surface check, so size and settings are current by the time a surface is
    // set.
    if (_presenter.resize(QSize(int(frame->width), int(frame->height))))
        rebuildSettings();
    if (!_presenter.surface())
        return;
    if (maxJobs() > 0) {
        // The job holds its own copies of conversion, frame and settings, so later changes here do
        // not affect it. The frame is the camera's current one, which may be newer than the
        // argument.
        _presenter.startJob(maxJobs(), [conversion = _conversion, current = _camera->frame(), settings = _settings] {
            return conversion(current, settings);
        });
    } else if (!_displayPending) {
        _displayPending = true;
        emit triggerQueueDisplay();
    }
}

void VideoProvider::queueDisplay()
{
    // Reset before the conversion, so a frame arriving while the picture is presented can post the
    // next call.
    _displayPending = false;
    if (_camera && _camera->frame())
        _presenter.present(_conversion(_camera->frame(), _settings));
}

void VideoProvider::redisplay()
{
    // Several changes before the event loop runs need one redisplay only, as queueRedisplay reads
    // camera and settings when it runs.
    if (_redisplayPending)
        return;
    _redisplayPending = true;
    emit triggerQueueReDisplay();
}

void VideoProvider::queueRedisplay()
{
    _redisplayPending = false;
    if (_camera && _camera->frame())
        display(_camera->frame());
}

void VideoProvider::rebuildSettings()
{
    // Starts from a fresh entry, so the window or alpha of an option since switched off does not
    // linger: agcWindow is set only when agcStatic is off, undistortAlpha only when undistort is
    // on.
    FrameProcessorSettingsEntry settings;
    settings.agc = true;
    settings.agcStatic = agcStatic();
    settings.agcLowerBound = agcLowerBound();
    settings.agcUpperBound = agcUpperBound();
    settings.agcRenderUpperBound = agcRenderUpperBound();
    settings.debayer = debayer();
    if (!agcStatic())
        settings.agcWindow = agcWindow();
    settings.agcPixelDepthThreshold = agc8Bits() ? 0 : 8;
    settings.quality = -1;
    if (undistort())
        settings.undistortAlpha = undistortAlpha();
    _settings = settings;
}

} // namespace lumivex
