/*
 * Plays a raw capture by moving one shared instant through the files of its cameras. open() reads
 * the description, opens the frame files, derives duration and period, and emits the first frames;
 * each of these steps needs the one before. Timer steps and seeks then set the instant in _capture
 * and go through placeAndRead(), which emits the frames or stops the player. The position reported
 * to the base class is kept as the distance of that instant from the first timestamp.
 */
#include "lumivex/media/BrelCamPlayerWorker.h"

#include "lumivex/Logger.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace lumivex {

BrelCamPlayerWorker::BrelCamPlayerWorker(QObject* parent)
    : AbstractPlayerWorker(parent)
    , _capture(this)
{
    // Lets framesAvailable carry its argument through queued connections, as between the worker's
    // thread and another.
    qRegisterMetaType<RawCaptureFrames>();
}

BrelCamPlayerWorker::~BrelCamPlayerWorker() = default;

bool BrelCamPlayerWorker::failOpen(const char* line)
{
    // The text is a run-time value, so fmt cannot check it while compiling; it may hold only the
    // one placeholder that the object's address fills.
    Logger::MEDIA_DEVICE_PLAYER->error(fmt::runtime(line), static_cast<const void*>(this));
    stop();
    return false;
}

bool BrelCamPlayerWorker::open()
{
    if (!AbstractPlayerWorker::open()) {
        Logger::MEDIA_DEVICE_PLAYER->error("[{}] Fail to open abstract device player", static_cast<const void*>(this));
        return false;
    }
    if (!openFile()) {
        Logger::MEDIA_DEVICE_PLAYER->error("[{}] Fail to open file {}", static_cast<const void*>(this), source().toStdString());
        stop();
        return false;
    }
    if (!openDevice())
        return failOpen("[{}] Fail to open device from json file");
    if (!openFramesFiles())
        return failOpen("[{}] Fail to open frames files");
    if (!reported(_capture.fetchDuration()))
        return failOpen("[{}] Fail to fetch duration of files");
    // `duration` is an int: a longer span cannot be played.
    const auto span = _capture.lastTimestamp() - _capture.firstTimestamp();
    // The subtraction is unsigned, so a last timestamp before the first would wrap to a huge span
    // and be refused here as well.
    if (span > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return failOpen("[{}] Fail to fetch duration of files");
    setDuration(static_cast<int>(span));
    setPosition(0);
    if (!reported(_capture.fetchPeriod()))
        return failOpen("[{}] Fail to fetch period from file");
    // Only the base class gets the capped period; stepping uses the full one held by _capture.
    setPeriod(static_cast<int>(std::min<std::uint64_t>(_capture.period(), std::numeric_limits<int>::max())));
    _capture.setCurrentTimestamp(_capture.firstTimestamp());
    if (!reported(_capture.seekCurrentFrame()))
        return failOpen("[{}] Fail to seek first frame");
    if (!readCurrentFrame())
        return failOpen("[{}] Fail to read first frame");
    Logger::MEDIA_DEVICE_PLAYER->info("[{}] Successfully opened brelcam playback file", static_cast<const void*>(this));
    return true;
}

bool BrelCamPlayerWorker::reported(bool succeeded)
{
    // A failure with code 0 is passed back without a signal, and the caller still sees false.
    const auto& failure = _capture.failure();
    if (!succeeded && failure.code != 0)
        emit error(failure.code, failure.reason);
    return succeeded;
}

bool BrelCamPlayerWorker::placeAndRead()
{
    if (reported(_capture.seekCurrentFrame()) && readCurrentFrame())
        return true;
    stop();
    return false;
}

bool BrelCamPlayerWorker::openFile()
{
    if (_descriptionFile) {
        Logger::MEDIA_DEVICE_PLAYER->warn("[{}] Player file haven't been close properly", static_cast<const void*>(this));
        _descriptionFile.reset();
    }
    auto file = std::make_unique<QFile>(source());
    if (!file->open(QIODevice::ReadOnly)) {
        emit error(2, QStringLiteral("Fail open file : ") + source());
        return false;
    }
    _descriptionFile = std::move(file);
    return true;
}

bool BrelCamPlayerWorker::openDevice()
{
    const QByteArray text = _descriptionFile->readAll();
    // A short read would otherwise reach the parser as a truncated description.
    if (text.size() != _descriptionFile->size()) {
        emit error(4, QStringLiteral("Fail to read device from file :") + source());
        return false;
    }
    RawCapture::Failure failure;
    _device = RawCapture::parseDescription(text, source(), failure);
    if (!_device) {
        emit error(failure.code, failure.reason);
        return false;
    }
    return true;
}

bool BrelCamPlayerWorker::openFramesFiles()
{
    const QDir folder = QFileInfo(source()).absoluteDir();
    for (const auto& camera : _device->cameras) {
        const QString name = QString::fromStdString(camera->name);
        // A name with a path in it would reach outside the capture's folder.
        if (!RawCapture::isPlainFileName(name)) {
            Logger::MEDIA_DEVICE_PLAYER->warn("[{}] Camera {} has no frame file name", static_cast<const void*>(this), camera->name);
            continue;
        }
        auto file = std::make_unique<QFile>(folder.filePath(name + frameFileSuffix()));
        // A camera whose file cannot be opened is left out, and playback goes on with the others;
        // only having none at all is an error.
        if (!file->open(QIODevice::ReadOnly))
            continue;
        // Taken before the file is moved, since the order in which the call below evaluates its
        // arguments is not fixed.
        const QString fileName = file->fileName();
        _capture.addCamera(std::make_unique<RawCaptureCamera>(std::move(file), fileName, *camera));
    }
    if (_capture.cameras().empty()) {
        emit error(6, QStringLiteral("No frame files availables"));
        return false;
    }
    return true;
}

bool BrelCamPlayerWorker::readCurrentFrame()
{
    auto frames = _capture.readFrames();
    if (frames.empty())
        return false;
    emit framesAvailable(frames);
    return true;
}

bool BrelCamPlayerWorker::readNextFrame()
{
    const auto now = _capture.currentTimestamp();
    const auto period = _capture.period();
    const auto first = _capture.firstTimestamp();
    const auto last = _capture.lastTimestamp();
    // Order is tested before subtracting because the unsigned differences would wrap. With a last
    // timestamp of 1100 and a period of 40, a forward step from 1080 leaves the span, as only 20
    // remain.
    const bool leaves = backwardPlay() ? now < first || now - first < period : now > last || last - now < period;
    if (leaves) {
        // The instant jumps to the opposite end, and the read below then emits the frames found
        // there unless the base class has moved on.
        onFinishRead();
    } else {
        _capture.setCurrentTimestamp(backwardPlay() ? now - period : now + period);
        setPosition(static_cast<int>(_capture.currentTimestamp() - first));
    }
    return placeAndRead();
}

std::uint64_t BrelCamPlayerWorker::readFramesFor(std::uint64_t ms, std::uint64_t)
{
    if (!isPlaying())
        return 0;
    // With a period of 40, a value of 30 comes back untouched, while 100 makes one step and
    // returns 0: the excess is dropped rather than played as further steps.
    if (ms < _capture.period())
        return ms;
    readNextFrame();
    return 0;
}

bool BrelCamPlayerWorker::seek(int ms)
{
    // A pending asynchronous seek replaces the argument, so the latest requested target is the one
    // used.
    const int target = asyncSeekPending ? asyncSeekMs : ms;
    completeRequested = false;
    const bool accepted = AbstractPlayerWorker::seek(target);
    if (!accepted)
        return false;
    // A seek to the present position reads and emits nothing, but still falls through to the timer
    // handling below.
    if (target != position()) {
        const auto first = _capture.firstTimestamp();
        // A target past the end lands on the last timestamp, and the position is then set from the
        // instant actually reached.
        _capture.setCurrentTimestamp(std::min(first + static_cast<std::uint64_t>(target), _capture.lastTimestamp()));
        if (!placeAndRead())
            return false;
        setPosition(static_cast<int>(_capture.currentTimestamp() - first));
    }
    if (!isPlaying())
        return accepted;
    if (!atEndOfPlayDirection() || loop())
        startReadTimer();
    else
        pause();
    return true;
}

bool BrelCamPlayerWorker::atEndOfPlayDirection() const
{
    const auto end = backwardPlay() ? _capture.firstTimestamp() : _capture.lastTimestamp();
    return _capture.currentTimestamp() == end;
}

void BrelCamPlayerWorker::onFinishRead()
{
    // The instant is rewound before the base class runs, so whatever it triggers already finds the
    // capture at its new start.
    _capture.setCurrentTimestamp(backwardPlay() ? _capture.lastTimestamp() : _capture.firstTimestamp());
    AbstractPlayerWorker::onFinishRead();
}

bool BrelCamPlayerWorker::stop()
{
    const bool stopped = AbstractPlayerWorker::stop();
    // When the base class refuses to stop, the capture stays loaded and usable.
    if (stopped) {
        _descriptionFile.reset();
        _device.reset();
        _capture.clear();
    }
    return stopped;
}

} // namespace lumivex
