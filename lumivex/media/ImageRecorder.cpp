/*
 * Turns camera frames into PNG files through a list of jobs that Qt's thread pool works off. A
 * snapshot is a single batch that ends in killRecording(). A record export loops instead:
 * runBatch() reads one entry and starts its jobs, and batchFinished() moves the player on and
 * calls runBatch() again until the end, a cancel or a failure. The jobs are edited in place by the
 * pool, so the list must stay untouched until the watcher has finished. The loop advances by the
 * watcher's signals and therefore needs a running event loop.
 */
#include "lumivex/media/ImageRecorder.h"

#include "common/Assign.h"
#include "common/SignalStack.h"
#include "lumivex/Device.h"
#include "lumivex/Logger.h"
#include "lumivex/media/CvProc.h"
#include "lumivex/media/MediaFileName.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QtConcurrent/QtConcurrentMap>

#include <cmath>

namespace lumivex {

namespace {

using common::assignAndNotify;
using net::fbs::Format;
using net::fbs::Type;

// Wraps the pixels without copying them, so the matrix must outlive the returned image. The row
// step is passed on because rows may be padded. Any other pixel type gives a null image, and so
// does 16-bit grey outside an export.
QImage imageOf(const cv::Mat& image, bool extraction)
{
    if (image.type() == CV_8UC1)
        return QImage(image.data, image.cols, image.rows, int(image.step), QImage::Format_Grayscale8);
    if (image.type() == CV_8UC3)
        return QImage(image.data, image.cols, image.rows, int(image.step), QImage::Format_RGB888);
    if (extraction && image.type() == CV_16UC1)
        return QImage(image.data, image.cols, image.rows, int(image.step), QImage::Format_Grayscale16);
    return {};
}

// One image, on a pool thread: processed, then saved as PNG.
void writeImage(const void* recorder, ImageRecorder::AsyncJob& job)
{
    // Declared before the picture that points into it, so it is destroyed after it.
    cv::Mat image;
    try {
        if (!cvproc::doProcess(*job.frame, image, job.settings, false)) {
            Logger::MEDIA_IMAGE_RECORDER->error("fail to process image");
            return;
        }
    } catch (const std::exception& e) {
        Logger::MEDIA_IMAGE_RECORDER->error("image process error : {}", e.what());
    }
    QImage picture = imageOf(image, job.extraction);
    // The conversion allocates its own pixels; from here on the picture no longer depends on the
    // matrix.
    if (job.force8Bit && picture.format() == QImage::Format_Grayscale16)
        picture = picture.convertToFormat(QImage::Format_Grayscale8);
    const std::string path = job.fileName.toStdString();
    // A null picture, from an unsupported pixel type, is reported in the same way as a failed
    // write.
    if (!picture.isNull() && picture.save(job.fileName, "PNG"))
        Logger::MEDIA_IMAGE_RECORDER->info(job.extraction ? "[{}] Save image to {}" : "[{}] Save {}", recorder, path);
    else
        Logger::MEDIA_IMAGE_RECORDER->error("[{}] Fail to save {}", recorder, path);
}

// An absent type reads as Visible and an absent format as Bayer, the schema's defaults.
QString kindOf(const net::fbs::Camera& camera)
{
    switch (camera.type()) {
    case net::fbs::Type::InfraRed: return QStringLiteral("IR");
    case net::fbs::Type::Thermal: return QStringLiteral("T");
    case net::fbs::Type::Visible: return QStringLiteral("V");
    default: return QStringLiteral("U");
    }
}

// The sign of the x position picks the side: 0.1 gives R, -0.1 gives L. A camera without a
// position counts as centred.
QString sideOf(const net::fbs::Camera& camera)
{
    const auto* position = camera.intrinsic_position();
    if (!position || position->x() == 0)
        return QStringLiteral("C");
    return position->x() > 0 ? QStringLiteral("R") : QStringLiteral("L");
}

// Returns the first camera with this uid, or null when the device table has no camera list or no
// match. The pointer refers into the table and lives only as long as it does.
const net::fbs::Camera* describedCamera(const net::fbs::Device& device, std::uint32_t cameraUid)
{
    if (!device.cameras())
        return nullptr;
    for (const auto* camera : *device.cameras()) {
        if (camera && camera->uid() == cameraUid)
            return camera;
    }
    return nullptr;
}

} // namespace

ImageRecorder::ImageRecorder(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("imageRecorder"));
}

ImageRecorder::~ImageRecorder()
{
    // Disconnecting comes first so that no finished signal can start another batch during
    // destruction. cancel() only drops jobs not yet begun, so the running ones, which still use
    // elements of _jobs, have to be waited for.
    for (const auto& connection : _connections)
        disconnect(connection);
    _watcher.cancel();
    _watcher.waitForFinished();
}

bool ImageRecorder::setFileNameFormat(const QString& value)
{
    return assignAndNotify(this, _fileNameFormat, value, &ImageRecorder::fileNameFormatChanged);
}

bool ImageRecorder::setRecording(bool value)
{
    return assignAndNotify(this, _isRecording, value, &ImageRecorder::isRecordingChanged);
}

bool ImageRecorder::setProgressRange(int value)
{
    return assignAndNotify(this, _progressRange, value, &ImageRecorder::progressRangeChanged);
}

bool ImageRecorder::setProgressValue(int value)
{
    return assignAndNotify(this, _progressValue, value, &ImageRecorder::progressValueChanged);
}

bool ImageRecorder::setFramesCount(int value)
{
    return assignAndNotify(this, _framesCount, value, &ImageRecorder::framesCountChanged);
}

bool ImageRecorder::setFramesDone(int value)
{
    return assignAndNotify(this, _framesDone, value, &ImageRecorder::framesDoneChanged);
}

bool ImageRecorder::setFramePeriod(int value)
{
    return assignAndNotify(this, _framePeriod, value, &ImageRecorder::framePeriodChanged);
}

// The second argument is the log format for a newly made directory and takes two values, the
// recorder and the path. A directory that already exists succeeds without a log line, which
// matters because exports ask for the same folders again for each frame.
bool ImageRecorder::makeDirectory(const QString& path, const char* created)
{
    if (QDir(path).exists())
        return true;
    if (!QDir().mkpath(path)) {
        Logger::MEDIA_IMAGE_RECORDER->error("[{}] Fail to create directory {}", static_cast<void*>(this), path.toStdString());
        return false;
    }
    Logger::MEDIA_IMAGE_RECORDER->info(created, static_cast<void*>(this), path.toStdString());
    return true;
}

void ImageRecorder::startJobs(void (ImageRecorder::*finished)())
{
    // The finished handler differs between snapshots and exports, and each batch comes through
    // here. Without dropping the old connections a handler would run several times for one batch.
    for (const auto& connection : _connections)
        disconnect(connection);
    // Connected before setFuture() so that the signals of a very short batch are not missed.
    _connections = {connect(&_watcher, &QFutureWatcher<void>::progressValueChanged, this, &ImageRecorder::setProgressValue),
        connect(&_watcher, &QFutureWatcher<void>::finished, this, finished)};
    const void* self = this;
    // map() works on the elements of _jobs by reference; adding or clearing jobs before it has
    // finished would leave pool threads with dangling references.
    _watcher.setFuture(QtConcurrent::map(_jobs, common::withSignalStack([self](AsyncJob& job) { writeImage(self, job); })));
}

bool ImageRecorder::takeSnapshot(const QString& folder, Device* device)
{
    if (isRecording())
        return false;
    _cancel = false;
    const net::SharedDeviceFrame deviceFrame = device ? device->lastFrame() : nullptr;
    if (!deviceFrame)
        return false;
    // The folder is named after the time of the frame, not the time of the call, so two snapshots
    // of the same frame share a folder and file names.
    const QString name =
        QDateTime::fromMSecsSinceEpoch(qint64(deviceFrame->timestamp())).toString(fileNameFormat());
    // The name format can be set from outside, so its result is checked before it becomes part of
    // a path.
    if (!isSinglePathComponent(name))
        return false;
    const QString directory = folder + QStringLiteral("/") + name;
    if (!makeDirectory(directory, "[{}] Create directory {}"))
        return false;

    _jobs.clear();
    setRecording(true);
    for (const auto& row : device->cameras()->rows()) {
        const net::SharedFrame frame = deviceFrame->get(row.item->cameraId());
        // A camera that has no image in this device frame is left out, and the others are still
        // saved.
        if (!frame)
            continue;
        FrameProcessorSettingsEntry settings;
        // A negative quality turns JPEG compression off; the PNG gets the processed pixels.
        settings.quality = -1;
        _jobs.push_back({frame, settings, directory + "/" + QString::number(frame->cameraUid) + ".png"});
    }
    // The range is the number of jobs, which the watcher's progress value counts towards.
    setProgressRange(int(_jobs.size()));
    startJobs(&ImageRecorder::killRecording);
    return true;
}

bool ImageRecorder::extractSnapshots(const QString& destination, const QString& source, int period, int from, int to,
    const QList<int>& cameraIdToExport, bool dynamicAgc, bool force8Bit)
{
    if (isRecording())
        return false;
    // A negative end counts as 0, and 0 to 0 covers the whole record. A start of 500 with an end
    // of 200 is refused. With a negative start the given end is ignored and the export runs to the
    // end of the record.
    if (from >= 0) {
        to = std::max(to, 0);
        if (to < from)
            return false;
    } else {
        to = 0;
    }
    _cancel = false;
    if (_player)
        killRecording();
    const void* self = this;
    _player = std::make_unique<net::Player>();
    if (!_player->open(source.toStdString())) {
        Logger::MEDIA_IMAGE_RECORDER->error("[{}] Fail to open {}", self, source.toStdString());
        killRecording();
        return false;
    }
    Logger::MEDIA_IMAGE_RECORDER->info("[{}] Open {} to extract png snapshot", self, source.toStdString());
    const std::uint64_t duration = _player->duration();
    // For a record of 10000 ms, an end of 0 or 12000 becomes 10000 and an end of 4000 stays.
    const std::uint64_t end = to == 0 || std::uint64_t(to) > duration ? duration : std::uint64_t(to);
    if (!makeDirectory(destination, "[{}] Create directory {}")) {
        killRecording();
        return false;
    }
    _player->setPosition(std::uint64_t(std::int64_t(from)));
    if (!_player->framesAvailable() && !_player->goToNextFramesAvailable()) {
        Logger::MEDIA_IMAGE_RECORDER->error("[{}] No Frames available in recording", self);
        killRecording();
        return false;
    }
    net::Player::Devices devices;
    if (!_player->read(devices)) {
        Logger::MEDIA_IMAGE_RECORDER->error("[{}] No Devices in file, fail to record images", self);
        killRecording();
        return false;
    }
    net::Player::RecordEntry entry;
    if (!_player->read(entry)) {
        killRecording();
        return false;
    }
    // The time of the first entry read names the folders and prefixes the files of the whole
    // export.
    const QString dateName = QDateTime::fromMSecsSinceEpoch(qint64(entry.timestamp)).toString(fileNameFormat());
    if (!isSinglePathComponent(dateName)) {
        Logger::MEDIA_IMAGE_RECORDER->error("[{}] Fail to create directory {}", self, (destination + "/" + dateName).toStdString());
        killRecording();
        return false;
    }
    _jobs.clear();
    setRecording(true);
    // Filled by position, so the order must follow the fields of Export, where the end stands
    // before the start. A negative period becomes 0, which exports every entry.
    _export = {destination, dateName, cameraIdToExport, end, from, std::uint64_t(std::max(period, 0)), dynamicAgc,
        force8Bit, std::move(devices)};
    QString cameras = QStringLiteral("[");
    for (const int id : cameraIdToExport)
        cameras += QString::number(id) + QStringLiteral(", ");
    cameras += QStringLiteral("]");
    Logger::MEDIA_IMAGE_RECORDER->info("[{}] Export cameras {} from {} ms to {} ms every {} ms", self, cameras.toStdString(), from, end,
        _export.period);
    runBatch();
    return true;
}

// Runs on the recorder's thread. It replaces the finished jobs with those of the entry at the
// player's position; a failed read ends the whole export.
void ImageRecorder::runBatch()
{
    _jobs.clear();
    net::Player::RecordEntry entry;
    if (!_player->readComplete(entry, _export.devices, _export.period)) {
        Logger::MEDIA_IMAGE_RECORDER->error("[{}] Fail to read frame at position {} ms, Stop Recording", static_cast<void*>(this),
            _player->position());
        killRecording();
        return;
    }
    net::Player::patch(entry.deviceFrames, _export.devices);
    const bool single = _export.devices.size() == 1;
    for (const auto& device : _export.devices) {
        if (!device.table)
            continue;
        const std::uint32_t uid = device.table->uid();
        for (const auto& deviceFrame : entry.deviceFrames) {
            // Frames are matched to devices by id. A record with a single device whose uid is 0
            // accepts any device frame.
            if (deviceFrame && (deviceFrame->id() == uid || (single && uid == 0))) {
                addExtractionJobs(*deviceFrame, *device.table);
                break;
            }
        }
    }
    setProgressRange(int(_jobs.size()));
    // Without a period, the distance to the next entry serves as the step for the counters.
    const std::uint64_t step = _export.period > 0 ? _export.period : _player->forwardPeriod();
    const std::uint64_t start = std::uint64_t(std::max<std::int64_t>(_export.from, 0));
    setFramePeriod(int(step));
    // A step of 0 (the last entry, exported every entry) leaves nothing more to count.
    if (step > 0) {
        // Rounds up to whole steps. From 0 to 1000 with a step of 300 gives 4, plus 1 for the
        // entry at the start, so 5 frames; at position 600, 2 are done. The comparisons before the
        // subtractions keep the unsigned differences from wrapping.
        const auto steps = [step](std::uint64_t span) { return int(std::ceil(float(span) / float(step))); };
        setFramesCount(steps(_export.end > start ? _export.end - start : 0) + 1);
        setFramesDone(steps(_player->position() > start ? _player->position() - start : 0));
    } else {
        setFramesDone(framesCount());
    }
    startJobs(&ImageRecorder::batchFinished);
}

void ImageRecorder::addExtractionJobs(const net::DeviceFrame& deviceFrame, const net::fbs::Device& device)
{
    for (const auto& frame : deviceFrame) {
        if (!frame)
            continue;
        const net::fbs::Camera* camera = describedCamera(device, frame->cameraUid);
        // An empty selection means all cameras, but a camera that the device table does not
        // describe is skipped even when selected.
        if (!camera || (!_export.cameras.isEmpty() && !_export.cameras.contains(int(frame->cameraUid))))
            continue;
        // A left thermal camera 7 with a frame stamped 1234 ends up in
        // <name>_T_L/src/<name>_7-1234.png below the destination.
        const QString group = _export.destination + "/" + _export.dateName + "_" + kindOf(*camera) + "_" + sideOf(*camera);
        const QString sources = group + QStringLiteral("/src");
        if (!makeDirectory(group, "[{}] Create destination directory {}")
            || !makeDirectory(sources, "[{}] Create src directory {}"))
            continue;
        FrameProcessorSettingsEntry settings;
        settings.quality = -1;
        // Thermal images keep their raw depth when neither option is set. dynamicAgc takes the
        // bounds from each image; force8Bit alone uses the fixed default bounds, 0 to 1. Other
        // cameras keep the default settings.
        if (camera->type() == Type::Thermal) {
            settings.agc = _export.dynamicAgc || _export.force8Bit;
            settings.agcStatic = !_export.dynamicAgc;
        }
        settings.debayer = camera->format() == Format::Bayer;
        const QString path = sources + "/" + _export.dateName + "_" + QString::number(frame->cameraUid) + "-"
            + QString::number(frame->timestamp) + ".png";
        _jobs.push_back({frame, settings, path, true, _export.force8Bit});
    }
}

void ImageRecorder::batchFinished()
{
    if (!_player) {
        Logger::MEDIA_IMAGE_RECORDER->error("[{}] Error : Concurrent watcher finished and player is nullptr. Abort.", static_cast<void*>(this));
        killRecording();
        return;
    }
    bool more = false;
    // A cancel is noticed here, between two batches, and leads to killRecording() below.
    if (_player->position() < _export.end && !_cancel) {
        if (_export.period > 0) {
            const std::uint64_t before = _player->position();
            _player->setPosition(before + _export.period);
            // The position must really have advanced; otherwise the same entry would be exported
            // again and again.
            more = _player->position() > before
                && (_player->framesAvailable() || _player->goToNextFramesAvailable());
        } else {
            more = _player->goToNextFramesAvailable();
        }
    }
    if (more) {
        runBatch();
        return;
    }
    Logger::MEDIA_IMAGE_RECORDER->info("[{}] Exporting all frame done", static_cast<void*>(this));
    killRecording();
}

// Only asks for the end: jobs already running complete, and batchFinished() then sees the flag and
// closes the export. Returns true even when nothing is running.
bool ImageRecorder::cancel()
{
    _watcher.cancel();
    _cancel = true;
    return true;
}

// Blocks the caller until the recording flag drops. Waiting for the pool is not enough, because
// the next batch starts from a signal that the event loop delivers. Other pending events are
// handled here too, so slots may run before this returns.
bool ImageRecorder::waitForExport()
{
    while (isRecording()) {
        _watcher.waitForFinished();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The common way out after success, failure or cancel, also callable when idle. Jobs are cleared
// only after the pool has stopped using them, and disconnecting keeps a late finished signal from
// starting another batch. The progress counters keep their last values.
void ImageRecorder::killRecording()
{
    _watcher.cancel();
    if (_watcher.isRunning())
        _watcher.waitForFinished();
    _jobs.clear();
    for (const auto& connection : _connections)
        disconnect(connection);
    _connections.clear();
    setRecording(false);
    _player.reset();
    _cancel = false;
}

} // namespace lumivex
