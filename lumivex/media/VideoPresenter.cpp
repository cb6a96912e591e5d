/*
 * Keeps a surface started in the wanted format and shows the results of conversions made on pool
 * threads. startJob gives a conversion a watcher, whose finished signal leads to finish on the
 * owner's thread; finish presents the picture and then starts the waiting conversion. A new
 * surface or size passes through clearJobs, so results made for the old one are not shown.
 */
#include "lumivex/media/VideoPresenter.h"

#include "common/SignalStack.h"

#include <QAbstractVideoSurface>
#include <QtConcurrent/QtConcurrentRun>

namespace lumivex {

bool VideoPresenter::setSurface(QAbstractVideoSurface* surface)
{
    if (surface == _surface)
        return false;
    if (_surface && _surface->isActive())
        _surface->stop();
    _surface = surface;
    clearJobs();
    if (_surface)
        _surface->start(_format);
    return true;
}

bool VideoPresenter::resize(const QSize& size)
{
    if (size == _size)
        return false;
    _size = size;
    clearJobs();
    setSurfaceFormat(size, QVideoFrame::Format_RGB32);
    return true;
}

void VideoPresenter::setSurfaceFormat(const QSize& size, QVideoFrame::PixelFormat format)
{
    const QVideoSurfaceFormat wanted(size, format);
    if (wanted == _format)
        return;
    // Stored even without a surface, because setSurface starts a later one with it.
    _format = wanted;
    if (!_surface)
        return;
    if (_surface->isActive())
        _surface->stop();
    _surface->start(_format);
}

bool VideoPresenter::startJob(int maxJobs, Conversion conversion)
{
    // As unsigned, -1 becomes 4294967295, a limit not reached in practice. With a limit of 2, a
    // third conversion waits.
    if (_jobs.size() >= std::size_t(unsigned(maxJobs))) {
        _waiting = Waiting {maxJobs, std::move(conversion)};
        return false;
    }
    // Deleted later: a job may be dropped from inside its own watcher's signal.
    std::shared_ptr<Watcher> watcher(new Watcher, [](Watcher* dropped) { dropped->deleteLater(); });
    const Watcher* key = watcher.get();
    // Connected before setFuture, so a conversion that finishes at once is not missed.
    const auto finished = QObject::connect(watcher.get(), &Watcher::finished, _owner, [this, key] { finish(key); });
    watcher->setFuture(QtConcurrent::run(common::withSignalStack(std::move(conversion))));
    _jobs.push_back({std::move(watcher), finished});
    return true;
}

void VideoPresenter::clearJobs()
{
    // The watcher lives on until its deferred deletion, so it must be disconnected to keep it from
    // calling finish.
    for (const Job& job : _jobs)
        QObject::disconnect(job.finished);
    _jobs.clear();
    _waiting.reset();
}

void VideoPresenter::present(const QVideoFrame& frame)
{
    if (_surface && frame.isValid())
        _surface->present(frame);
}

void VideoPresenter::blank()
{
    if (_surface)
        _surface->present(QVideoFrame());
}

void VideoPresenter::finish(const Watcher* watcher)
{
    present(watcher->result());
    // Jobs are in starting order, so those in front are older. With A, B and C running and B done
    // first, A and B are dropped and C stays.
    while (!_jobs.empty()) {
        const bool last = _jobs.front().watcher.get() == watcher;
        QObject::disconnect(_jobs.front().finished);
        _jobs.pop_front();
        if (last)
            break;
    }
    if (_waiting) {
        // Moved out and reset first, since startJob may fill the waiting slot again.
        Waiting next = std::move(*_waiting);
        _waiting.reset();
        startJob(next.maxJobs, std::move(next.conversion));
    }
}

} // namespace lumivex
