/*
 * Carries out the engine's queued requests on the writer thread: it opens and closes the record
 * file, writes prepared records and decides how each camera frame is stored. A frame is written as
 * it is, compressed on the spot in low-frame-rate mode, or sent to a background encoding whose
 * result comes back through writeFrame. Running encodings are finished before the file changes or
 * closes, so their frames land in the file they were taken for. After each successful write, size
 * and duration are read back and announced if they changed.
 */
#include "engines/recording/SessionRecorderEngineWorker.h"

#include "engines/recording/SessionRecorderEngineWorkerPrivate.h"
#include "lumivex/media/ProcessAndCompress.h"
#include "model/Logger.h"
#include "model/Timestamp.h"

namespace tesmir {

namespace netfbs = lumivex::net::fbs;

namespace {

bool isJpeg(const lumivex::net::Frame& frame) { return frame.format == static_cast<std::uint8_t>(netfbs::Format::Jpeg); }

// Low-frame-rate recordings leave out infrared cameras and camera 5.
bool isLeftOutOfLowFps(const lumivex::net::Frame& frame)
{
    return frame.type == static_cast<std::uint8_t>(netfbs::Type::InfraRed) || frame.cameraUid == 5;
}

} // namespace

SessionRecorderEngineWorker::SessionRecorderEngineWorker(QObject* parent)
    : QObject(parent)
    , _d(std::make_unique<SessionRecorderEngineWorkerPrivate>(*this))
{
    registerQmlTypes();
}

// Finishing the jobs calls back into writeFrame, so it has to happen here, while `_d` and its
// recorder still exist.
SessionRecorderEngineWorker::~SessionRecorderEngineWorker()
{
    // The recorder finishes the file as it goes: encodings still running belong in it.
    _d->finishJpegJobs();
}

void SessionRecorderEngineWorker::registerQmlTypes()
{
    // The names match the qualified types in the engine's signal signatures, by which queued calls
    // look them up. Registering again is harmless, so each constructor may do it.
    qRegisterMetaType<SessionRecorderEngineData>("tesmir::SessionRecorderEngineData");
    qRegisterMetaType<SessionRecordEngineWriteFrameRequest>("tesmir::SessionRecordEngineWriteFrameRequest");
}

// Returns whether the value changed and signals only then, as the two setters below do.
bool SessionRecorderEngineWorker::setOpened(bool opened)
{
    if (_opened == opened)
        return false;
    _opened = opened;
    emit openedChanged(opened);
    return true;
}

bool SessionRecorderEngineWorker::setFileSize(qlonglong fileSize)
{
    if (_fileSize == fileSize)
        return false;
    _fileSize = fileSize;
    emit fileSizeChanged(fileSize);
    return true;
}

bool SessionRecorderEngineWorker::setDuration(qlonglong duration)
{
    if (_duration == duration)
        return false;
    _duration = duration;
    emit durationChanged(duration);
    return true;
}

void SessionRecorderEngineWorker::open(const QString& filename, bool syncWithTimecode)
{
    // Encodings of the previous file must be written before the recorder turns to the new one, or
    // their frames would end up there.
    if (_d->recorder.isOpen())
        _d->finishJpegJobs();
    try {
        _d->recorder.open(filename.toStdString(), true);
        _d->recorder.setSyncWithTimecode(syncWithTimecode);
        // No encoding is running at this point, so no count is lost.
        _d->jpegCounters.clear();
    } catch (const std::exception& e) {
        emit fileError(tr("Fail to open file %1 to record session : %2").arg(filename, QString::fromUtf8(e.what())));
    }
    // Asks the recorder instead of assuming success, so a failed open is reported as it stands.
    setOpened(_d->recorder.isOpen());
}

void SessionRecorderEngineWorker::close()
{
    // Has to precede the close, since writeFrame drops frames once the recorder is closed.
    _d->finishJpegJobs();
    try {
        _d->recorder.close();
    } catch (const std::exception& e) {
        emit fileError(tr("Fail to close lumivex file : %1").arg(QString::fromUtf8(e.what())));
    }
    setOpened(_d->recorder.isOpen());
}

void SessionRecorderEngineWorker::write(const SessionRecorderEngineData& data)
{
    try {
        std::visit([this](const auto& record) { _d->recorder.write(record); }, data);
    } catch (const std::exception& e) {
        emit fileError(tr("Fail to write to lumivex file : %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    refreshFigures();
}

// Takes the request by value because its frame may be replaced. Entered from the engine's queue
// and again from onJpegJobFinished with the encoded frame, which as a JPEG goes straight to the
// write at the end.
void SessionRecorderEngineWorker::writeFrame(SessionRecordEngineWriteFrameRequest request)
{
    if (!_d->recorder.isOpen()) {
        Logger::SESSIONRECORDERENGINE->debug("drop frame because recorder is closed");
        return;
    }
    if (!request.frame)
        return;
    const auto& frame = *request.frame;
    // Low-frame-rate mode wins when both modes are set.
    if (request.recordLowFps) {
        if (isLeftOutOfLowFps(frame))
            return;
        const std::uint64_t now = Timestamp::now();
        if (!_d->canLowFpsCameraBeRecorded(request.deviceUid, frame.cameraUid, now, LOW_FPS_INTERVAL_MS))
            return;
        // Noted before compressing, so a frame that fails to compress still uses up its interval.
        _d->updateLowFpsCameraWatcher(request.deviceUid, frame.cameraUid, now);
        if (!isJpeg(frame)) {
            // Runs on this thread, so it needs no job count. `frame` refers to the image before
            // compression and must not be used after this; the write below reads `request.frame`.
            request.frame = lumivex::processAndCompress(
                request.frame, SessionRecorderEngineWorkerPrivate::jpegSettings(frame.cameraUid, LOW_FPS_JPEG_QUALITY));
            if (!request.frame)
                return;
        }
    } else if (request.recordAllJpeg && !isJpeg(frame)) {
        // Uses the frame's own device uid, as startJpegJob and onJpegJobFinished do, so all three
        // reach the same counter.
        if (_d->isJpegEncodingBottlenecked(frame.deviceUid, frame.cameraUid, MAX_JPEG_JOBS_PER_CAMERA)) {
            Logger::SESSIONRECORDERENGINE->warn("jpeg encoding pipeline bottlenecked for {} / {}", frame.deviceUid, frame.cameraUid);
            return;
        }
        _d->startJpegJob(request, request.jpegCompression);
        return;
    }
    _d->writeRecordFrame(request);
}

void SessionRecorderEngineWorker::refreshFigures()
{
    setFileSize(static_cast<qlonglong>(_d->recorder.size()));
    setDuration(static_cast<qlonglong>(_d->recorder.duration().count()));
}

} // namespace tesmir
