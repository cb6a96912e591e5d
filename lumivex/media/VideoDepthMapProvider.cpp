/*
 * Turns the current camera's depth maps into false-colour pictures and hands them to the
 * presenter. A new map goes to display, which sizes the surface and then either starts a pool job
 * or, with maxJobs 0, posts one queueDisplay to this thread. A changed distance or surface takes
 * the redisplay route instead, which posts queueRedisplay and so ends in display again. Two
 * pending flags keep at most one posted call of either kind outstanding.
 */
#include "lumivex/media/VideoDepthMapProvider.h"

#include "common/Assign.h"
#include "lumivex/media/VideoImages.h"

namespace lumivex {

namespace {

QVideoFrame convertDepthMap(const net::SharedFrame& depthMap, double minDistance, double maxDistance)
{
    return depthMap ? videoFrameOf(depthMapImage(*depthMap, minDistance, maxDistance)) : QVideoFrame();
}

} // namespace

VideoDepthMapProvider::VideoDepthMapProvider(QObject* parent) : AbstractVideoDepthMapProvider(parent)
{
    connect(this, &VideoDepthMapProvider::triggerQueueDisplay, this, &VideoDepthMapProvider::queueDisplay,
        Qt::QueuedConnection);
    connect(this, &VideoDepthMapProvider::triggerQueueReDisplay, this, &VideoDepthMapProvider::queueRedisplay,
        Qt::QueuedConnection);
    // The setters only change the value and notify; it is this link through the merger that makes
    // a new range visible on a map already shown.
    connect(this, &VideoDepthMapProvider::minDistanceChanged, &_merger, &SignalMerger::trigger);
    connect(this, &VideoDepthMapProvider::maxDistanceChanged, &_merger, &SignalMerger::trigger);
    connect(&_merger, &SignalMerger::triggered, this, &VideoDepthMapProvider::redisplay);
}

bool VideoDepthMapProvider::setMinDistance(double value)
{
    return common::assignAndNotify(this, _minDistance, value, &VideoDepthMapProvider::minDistanceChanged);
}

bool VideoDepthMapProvider::setMaxDistance(double value)
{
    return common::assignAndNotify(this, _maxDistance, value, &VideoDepthMapProvider::maxDistanceChanged);
}

void VideoDepthMapProvider::setVideoSurface(QAbstractVideoSurface* surface)
{
    if (_presenter.setSurface(surface) && surface)
        redisplay();
    emit videoSurfaceChanged(surface);
}

bool VideoDepthMapProvider::setCamera(Camera* camera)
{
    if (camera == _camera)
        return false;
    disconnect(_depthMapConnection);
    _camera = camera;
    // Drops conversions of the previous camera's maps, which would otherwise finish later and be
    // presented as the new camera's.
    _presenter.clearJobs();
    if (_camera) {
        _depthMapConnection =
            connect(_camera, &ICamera::depthMapChanged, this, &VideoDepthMapProvider::newDepthMapAvailable);
        if (const auto depthMap = _camera->depthMap())
            display(depthMap);
        else
            _presenter.blank();
    }
    emit cameraChanged(camera);
    return true;
}

void VideoDepthMapProvider::setVideoSurfaceFormat(const QSize& size, QVideoFrame::PixelFormat format, int)
{
    _presenter.setSurfaceFormat(size, format);
}

void VideoDepthMapProvider::newDepthMapAvailable(net::SharedFrame depthMap)
{
    if (depthMap && _camera)
        display(depthMap);
}

void VideoDepthMapProvider::display(const net::SharedFrame& depthMap)
{
    if (!depthMap || !_camera)
        return;
    // Done even without a surface, so the format already fits when one is set and setVideoSurface
    // asks for a redisplay.
    _presenter.resize(QSize(int(depthMap->width), int(depthMap->height)));
    if (!_presenter.surface())
        return;
    if (maxJobs() != 0) {
        // The distances are copied into the job, so a pool thread never reads members that the
        // setters may be changing.
        _presenter.startJob(maxJobs(), [current = _camera->depthMap(), low = _minDistance, high = _maxDistance] {
            return convertDepthMap(current, low, high);
        });
    } else if (!_displayPending) {
        _displayPending = true;
        emit triggerQueueDisplay();
    }
}

void VideoDepthMapProvider::queueDisplay()
{
    // Cleared before converting, so a map that arrives from here on can post another call. The map
    // is read from the camera now: if three arrived since the post, only the newest is converted.
    _displayPending = false;
    if (_camera && _camera->depthMap())
        _presenter.present(convertDepthMap(_camera->depthMap(), _minDistance, _maxDistance));
}

void VideoDepthMapProvider::redisplay()
{
    if (_redisplayPending)
        return;
    _redisplayPending = true;
    emit triggerQueueReDisplay();
}

void VideoDepthMapProvider::queueRedisplay()
{
    _redisplayPending = false;
    if (_camera && _camera->depthMap())
        display(_camera->depthMap());
}

} // namespace lumivex
