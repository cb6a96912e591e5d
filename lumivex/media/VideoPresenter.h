#pragma once

#include <QAbstractVideoSurface>
#include <QFutureWatcher>
#include <QMetaObject>
#include <QPointer>
#include <QSize>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

#include <deque>
#include <functional>
#include <memory>
#include <optional>


namespace lumivex {

// What both video providers share: the surface they present to, its format, the size of the
// last picture and the conversions running on the global thread pool. A newer picture
// supersedes every older running conversion, so pictures are never shown out of order; a
// conversion asked for while all run waits, in place of any older waiting one, for the next to
// finish, so the newest picture is shown without building a backlog.
class VideoPresenter {
public:
    using Conversion = std::function<QVideoFrame()>;

    // `owner` receives the conversions' completions on its thread.
    explicit VideoPresenter(QObject* owner) : _owner(owner) {}
    ~VideoPresenter() { clearJobs(); }
    VideoPresenter(const VideoPresenter&) = delete;
    VideoPresenter& operator=(const VideoPresenter&) = delete;

    QAbstractVideoSurface* surface() const { return _surface; }
    // Stops the old surface when active, clears the jobs and starts the new one with the
    // current format; false when it is the same surface.
    bool setSurface(QAbstractVideoSurface* surface);
    // A picture of that size from now on: a change clears the jobs and restarts the surface
    // with an RGB32 format of the size. True on a change.
    bool resize(const QSize& size);
    void setSurfaceFormat(const QSize& size, QVideoFrame::PixelFormat format);

    // Starts `conversion` on the pool unless `maxJobs` (unsigned: negative never limits) run;
    // false when it waits.
    bool startJob(int maxJobs, Conversion conversion);
    std::size_t jobCount() const { return _jobs.size(); }
    // Drops every job and the waiting conversion; conversions still running finish unseen.
    void clearJobs();
    // Presents a valid frame to the surface, if any.
    void present(const QVideoFrame& frame);
    // Presents an empty frame, which blanks the output.
    void blank();

private:
    using Watcher = QFutureWatcher<QVideoFrame>;
    struct Job {
        std::shared_ptr<Watcher> watcher;
        QMetaObject::Connection finished;
    };
    struct Waiting {
        int maxJobs;
        Conversion conversion;
    };

    void finish(const Watcher* watcher);

    QObject* _owner;
    QPointer<QAbstractVideoSurface> _surface;
    QVideoSurfaceFormat _format;
    QSize _size {0, 0};
    std::deque<Job> _jobs;
    std::optional<Waiting> _waiting;
};

} // namespace lumivex
