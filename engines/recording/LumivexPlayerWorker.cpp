#include "engines/recording/LumivexPlayerWorker.h"

#include "lumivex/Timestamp.h"

#include <QDebug>
#include <QFileInfo>

#include <chrono>
#include <exception>
#include <limits>

namespace tvex {

namespace v1 = bapi::lumivexio::v1;

namespace {

const lumivexio::PlayerRecordEntryFilter& playbackFilter()
{
    static const auto filter = [] {
        auto f = lumivexio::PlayerRecordEntryFilter::filterAll();
        f.cameraFrames.reset();
        f.imuBeacons.reset();
        f.uwbTagMeasures.reset();
        f.debugReports = std::vector<std::string>{"eliko-report"};
        return f;
    }();
    return filter;
}

const lumivexio::PlayerRecordEntryFilter& framesFilter()
{
    static const auto filter = [] {
        auto f = lumivexio::PlayerRecordEntryFilter::filterAll();
        f.cameraFrames.reset();
        return f;
    }();
    return filter;
}

QString failText(const char* what, const QString& source, const std::string& reason)
{
    return QString::fromLatin1(what) + source + QStringLiteral(", ") + QString::fromStdString(reason);
}

} // namespace

void LumivexPlayerWorker::RecycledCameraFrameT::reset()
{
    id_deprecated = 0;
    timestamp = 0;
    device_timestamp = 0;
    host_timestamp = 0;
    configuration.reset();
    intrinsic_parameters.reset();
    extrinsic_parameters.reset();
    agc_calibration.reset();
    uid.reset();
    data.clear();
    data2.clear();
    data4.clear();
}

LumivexPlayerWorker::LumivexPlayerWorker(QObject* parent)
    : AbstractPlayerWorker(parent)
{
    _reader.setCameraFrameProvider([this](const v1::CameraFrame*) { return provideFrame(); });
}

LumivexPlayerWorker::~LumivexPlayerWorker() = default;

v1::CameraFrameT LumivexPlayerWorker::provideFrame()
{
    // A frame is free only while the pool holds its last reference: a consumer on any thread
    // still showing it keeps it out of reach.
    for (auto it = _recycledFrames.begin(); it != _recycledFrames.end(); ++it) {
        if (it->use_count() != 1)
            continue;
        auto frame = std::move(*it);
        _recycledFrames.erase(it);
        frame->reset();
        return std::move(static_cast<v1::CameraFrameT&>(*frame));
    }
    return {};
}

std::shared_ptr<PlayerRecordEntry> LumivexPlayerWorker::moveRecordEntry(lumivexio::PlayerRecordEntry& entry)
{
    auto result = std::make_shared<PlayerRecordEntry>();
    result->timestamp = entry.timestamp;
    result->relativeTimestamp = entry.position > 0 ? static_cast<std::uint64_t>(entry.position) : 0;
    result->cameraFrames.reserve(entry.cameraFrames.size());
    for (auto& frame : entry.cameraFrames) {
        auto recycled = std::make_shared<RecycledCameraFrameT>();
        static_cast<v1::CameraFrameT&>(*recycled) = std::move(frame);
        if (_recycledFrames.size() < MAX_RECYCLED_FRAMES)
            _recycledFrames.push_back(recycled);
        result->cameraFrames.push_back(std::move(recycled));
    }
    result->imuBeacons.reserve(entry.imuBeacons.size());
    for (auto& beacon : entry.imuBeacons)
        result->imuBeacons.push_back(std::make_shared<v1::ImuBeaconT>(std::move(beacon)));
    result->uwbTagMeasures = std::move(entry.uwbTagMeasures);
    result->debugReports = std::move(entry.debugReports);
    return result;
}

bool LumivexPlayerWorker::open()
{
    if (!AbstractPlayerWorker::open())
        return false;
    if (!openReader() || !readMetas())
        return false;
    if (const auto failure = readAndEmitCompleteRecordEntry(true))
        return stopWithError(2, failText("Fail read first entry : ", source(), *failure));
    const auto duration = _reader.duration().count();
    if (duration > std::numeric_limits<int>::max())
        return stopWithError(2, failText("Fail open file : ", source(), "duration out of range"));
    setDuration(static_cast<int>(duration));
    setPosition(0);
    fetchPeriod();
    return true;
}

bool LumivexPlayerWorker::openReader()
{
    // Checked before the reader, which would fail on it with a less helpful seek error.
    const QFileInfo info(source());
    if (info.exists() && static_cast<std::uint64_t>(info.size()) < MIN_FILE_SIZE)
        return stopWithError(2, QStringLiteral("File is too small to contain valid data"));
    try {
        _reader.open(source().toStdString());
        _reader.setVerifyCrc(verifyCrc());
        _reader.setVerifyFlatbuffers(verifyFlatbuffers());
    } catch (const std::exception& e) {
        return stopWithError(2, failText("Fail open file : ", source(), e.what()));
    }
    setSourceSize(_reader.size());
    return true;
}

bool LumivexPlayerWorker::readMetas()
{
    const char* failure = "Fail read devices : ";
    try {
        DevicePtrs devices;
        for (auto& device : _reader.readDevices())
            devices.push_back(std::make_shared<v1::DeviceT>(std::move(device)));
        Q_EMIT devicesAvailable(devices);
        failure = "Fail read uwb tags : ";
        Q_EMIT uwbTagsAvailable(_reader.readUwbTagMetas());
        failure = "Fail read uwb systems : ";
        Q_EMIT uwbSystemsAvailable(_reader.readUwbSystemMetas());
        failure = "Fail read uwb anchors : ";
        Q_EMIT uwbAnchorsAvailable(_reader.readUwbAnchorMetas());
    } catch (const std::exception& e) {
        return stopWithError(2, failText(failure, source(), e.what()));
    }
    return true;
}

bool LumivexPlayerWorker::readAndEmitCurrentEntry()
{
    try {
        auto entry = _reader.readRecordEntry(playbackFilter());
        Q_EMIT recordEntryAvailable(moveRecordEntry(entry));
        return true;
    } catch (const std::exception& e) {
        qWarning() << "Fail to read record entry" << e.what();
        return false;
    }
}

LumivexPlayerWorker::ReadError LumivexPlayerWorker::readAndEmitCompleteRecordEntry(bool complete)
{
    try {
        auto entry = complete
            ? _reader.readCompleteRecordEntry(std::chrono::milliseconds(COMPLETE_SPAN_MS), framesFilter())
            : _reader.readRecordEntry(framesFilter());
        Q_EMIT recordEntryAvailable(moveRecordEntry(entry));
        return std::nullopt;
    } catch (const std::exception& e) {
        qWarning() << "Fail to read complete record entry" << e.what();
        return std::string(e.what());
    }
}

bool LumivexPlayerWorker::seek(int ms)
{
    const int target = asyncSeekPending ? asyncSeekMs : ms;
    const bool accepted = AbstractPlayerWorker::seek(target);
    if (!accepted || target == position())
        return accepted;
    _reader.setPosition(std::chrono::milliseconds(target));
    fetchPosition();
    fetchPeriod();
    readAndEmitCompleteRecordEntry(completeRequested);
    completeRequested = false;
    if (!isPlaying())
        return accepted;
    if (implicitPeriod() != 0 || loop())
        startReadTimer();
    else
        pause();
    return true;
}

bool LumivexPlayerWorker::stop()
{
    const bool stopped = AbstractPlayerWorker::stop();
    _reader.close();
    return stopped;
}

bool LumivexPlayerWorker::readNextFrame() { return true; }

void LumivexPlayerWorker::onFinishRead()
{
    _reader.setPosition(std::chrono::milliseconds(backwardPlay() ? duration() : 0));
    fetchPosition();
    fetchPeriod();
    AbstractPlayerWorker::onFinishRead();
}

std::uint64_t LumivexPlayerWorker::readFramesFor(std::uint64_t ms, std::uint64_t timeout)
{
    if (!isPlaying())
        return 0;
    const auto start = lumivex::Timestamp::now();
    auto remaining = ms;
    auto p = implicitPeriod();
    while (p != 0 && p <= remaining) {
        const auto spent = lumivex::Timestamp::now() - start;
        if (spent > 0 && static_cast<std::uint64_t>(spent) > timeout) {
            qWarning().nospace() << "Read of " << ms << " ms took more than " << timeout << " ms. Only "
                                 << (ms - remaining) << " ms have been fetched. "
                                 << "Go to position to avoid accumulating latency";
            remaining = consumeAtMostMs(remaining);
        } else {
            remaining -= p;
            goToImplicitNext();
            readAndEmitCurrentEntry();
        }
        p = implicitPeriod();
        if (p == 0) {
            onFinishRead();
            break;
        }
    }
    fetchPosition();
    fetchPeriod();
    return remaining;
}

std::uint64_t LumivexPlayerWorker::consumeAtMostMs(std::uint64_t ms)
{
    auto p = implicitPeriod();
    while (p != 0 && p <= ms) {
        ms -= p;
        goToImplicitNext();
        p = implicitPeriod();
        if (p == 0)
            ms = 0;
    }
    return ms;
}

std::uint64_t LumivexPlayerWorker::implicitPeriod() const
{
    const auto period = backwardPlay() ? _reader.backwardPeriod() : _reader.forwardPeriod();
    return period.count() > 0 ? static_cast<std::uint64_t>(period.count()) : 0;
}

void LumivexPlayerWorker::goToImplicitNext()
{
    if (backwardPlay())
        _reader.goToPrevious();
    else
        _reader.goToNext();
}

void LumivexPlayerWorker::fetchPosition() { setPosition(static_cast<int>(_reader.position().count())); }

void LumivexPlayerWorker::fetchPeriod()
{
    const auto p = implicitPeriod();
    setPeriod(p == 0 ? 1 : static_cast<int>(std::min<std::uint64_t>(p, std::numeric_limits<int>::max())));
}

bool LumivexPlayerWorker::stopWithError(int code, const QString& text)
{
    Q_EMIT error(code, text);
    stop();
    return false;
}

} // namespace tvex
