/*
 * Holds the writer's file, its per-camera bookkeeping and its background JPEG jobs. A job starts
 * on the global thread pool, and its result is handed back on the writer's thread to the worker's
 * writeFrame, which leads to writeRecordFrame here. The lists and counters are touched only on the
 * writer's thread, so they need no lock; the pool runs nothing but the compression itself. Each
 * job keeps its whole request until it ends, so the frame's backlog place stays taken while it is
 * encoded.
 */
#include "engines/recording/SessionRecorderEngineWorkerPrivate.h"

#include "engines/recording/SessionFrameRecord.h"
#include "engines/recording/SessionRecorderEngineWorker.h"
#include "lumivex/media/ProcessAndCompress.h"
#include "model/Logger.h"

#include "common/SignalStack.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tesmir {

namespace {

// Serves both the low-rate watchers and the JPEG counters, const or not. Returns the end iterator
// for a camera not seen yet.
template <class Items>
auto findCamera(Items& items, std::uint32_t deviceUid, std::uint32_t cameraUid)
{
    return std::find_if(items.begin(), items.end(),
        [&](const auto& item) { return item.deviceUid == deviceUid && item.cameraUid == cameraUid; });
}

} // namespace

SessionRecorderEngineWorkerPrivate::SessionRecorderEngineWorkerPrivate(SessionRecorderEngineWorker& worker)
    : _worker(worker)
{
}

// Shared by the low-frame-rate path and the background jobs, which differ only in camera and
// quality.
lumivex::FrameProcessorSettingsEntry SessionRecorderEngineWorkerPrivate::jpegSettings(
    std::uint32_t cameraUid, std::int32_t quality)
{
    lumivex::FrameProcessorSettingsEntry entry;
    entry.uid = cameraUid;
    entry.useThreadPool = false;
    entry.agc = true;
    entry.agcStatic = false;
    entry.agcLowerBound = 0.0f;
    entry.agcUpperBound = 1.0f;
    entry.agcRenderUpperBound = true;
    entry.agcPixelDepthThreshold = 8;
    entry.debayer = true;
    entry.quality = quality;
    return entry;
}

// A camera with no entry passes at once. With the last frame at 1000 ms and an interval of 300,
// one at 1300 is refused, as 300 is not above 300, and one at 1301 passes.
bool SessionRecorderEngineWorkerPrivate::canLowFpsCameraBeRecorded(
    std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t nowMs, std::uint64_t minIntervalMs) const
{
    const auto watcher = findCamera(lowFpsWatchers, deviceUid, cameraUid);
    // Unsigned on purpose: a clock that went backwards lets the frame through.
    return watcher == lowFpsWatchers.end() || nowMs - watcher->lastRecordMs > minIntervalMs;
}

void SessionRecorderEngineWorkerPrivate::updateLowFpsCameraWatcher(
    std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t nowMs)
{
    const auto watcher = findCamera(lowFpsWatchers, deviceUid, cameraUid);
    if (watcher != lowFpsWatchers.end())
        watcher->lastRecordMs = nowMs;
    else
        lowFpsWatchers.push_back({deviceUid, cameraUid, nowMs});
}

// A camera without a counter has no encoding running. With a limit of 2, a third frame is refused
// until one of the two ends.
bool SessionRecorderEngineWorkerPrivate::isJpegEncodingBottlenecked(
    std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t limit) const
{
    const auto counter = findCamera(jpegCounters, deviceUid, cameraUid);
    return counter != jpegCounters.end() && counter->count >= limit;
}

CameraOngoingJpegFrameEncoding& SessionRecorderEngineWorkerPrivate::getOrCreateJpegPipelineCounter(
    std::uint32_t deviceUid, std::uint32_t cameraUid)
{
    const auto counter = findCamera(jpegCounters, deviceUid, cameraUid);
    if (counter != jpegCounters.end())
        return *counter;
    return jpegCounters.emplace_back(CameraOngoingJpegFrameEncoding{deviceUid, cameraUid, 0});
}

void SessionRecorderEngineWorkerPrivate::startJpegJob(
    const SessionRecordEngineWriteFrameRequest& request, std::int32_t quality)
{
    const auto& frame = request.frame;
    auto* watcher = new JpegWatcher(&_worker);
    // The stored request keeps the time stamp and the ticket for the record written after
    // encoding.
    jpegJobs.emplace(watcher, request);
    // Connected before the future is set, so that a very quick job cannot finish unnoticed.
    QObject::connect(watcher, &JpegWatcher::finished, &_worker, [this, watcher] { onJpegJobFinished(watcher); });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), common::withSignalStack(&lumivex::processAndCompress), frame,
        jpegSettings(frame->cameraUid, quality)));
    // Counting after the start is no race: the matching decrement runs on this same thread, so it
    // cannot come in between.
    ++getOrCreateJpegPipelineCounter(frame->deviceUid, frame->cameraUid).count;
}

void SessionRecorderEngineWorkerPrivate::onJpegJobFinished(JpegWatcher* watcher)
{
    const auto job = jpegJobs.find(watcher);
    // A job can be completed by its signal or by finishJpegJobs. Whichever comes first removes the
    // entry, and the other stops here, so no frame is written twice.
    if (job == jpegJobs.end())
        return;
    SessionRecordEngineWriteFrameRequest request = std::move(job->second);
    jpegJobs.erase(job);
    // Must read the uids before the frame is replaced by the result below, which may be null.
    auto& counter = getOrCreateJpegPipelineCounter(request.frame->deviceUid, request.frame->cameraUid);
    if (counter.count > 0)
        --counter.count;
    request.frame = watcher->result();
    watcher->disconnect(&_worker);
    // Not deleted directly, since this may be running inside the watcher's own signal.
    watcher->deleteLater();
    // A null result means there is no image to store, so the frame is left out.
    if (request.frame)
        _worker.writeFrame(std::move(request));
}

// Blocks until no job is left. Each pass removes one entry, and the encoded frames are written
// directly without starting new jobs, so the loop ends. Jobs are taken in the container's order,
// not necessarily the order they were started; each record still carries its own time.
void SessionRecorderEngineWorkerPrivate::finishJpegJobs()
{
    while (!jpegJobs.empty()) {
        JpegWatcher* watcher = jpegJobs.begin()->first;
        watcher->waitForFinished();
        onJpegJobFinished(watcher);
    }
}

void SessionRecorderEngineWorkerPrivate::writeRecordFrame(const SessionRecordEngineWriteFrameRequest& request)
{
    const auto& frame = *request.frame;
    // `scratch` is reused from frame to frame and receives everything but the samples. Those are
    // written straight from the frame's buffer, which the request keeps alive during the write.
    if (!toSessionRecordFrameWithoutSamples(frame, request.deviceUid, request.hostMs, scratch)) {
        Logger::SESSIONRECORDERENGINE->warn("Fail to write frame with pixel depth {}", int(frame.pixelDepth));
        return;
    }
    try {
        recorder.write(scratch, sessionRecordSamples(frame));
    } catch (const std::exception& e) {
        // A failed write costs this one frame: it is logged, the size and duration stay as they
        // were, and the next frame is tried as usual.
        Logger::SESSIONRECORDERENGINE->warn("Fail to write frame: {}", e.what());
        return;
    }
    _worker.refreshFigures();
}

} // namespace tesmir
