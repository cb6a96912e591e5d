/*
 * Drives a record reader for a paced player. open() announces the metas, emits a first entry and
 * publishes the duration; seek() moves the reader and emits the entry there; readFramesFor()
 * spends a time budget by stepping from entry to entry in the play direction. The reader holds the
 * true position, and fetchPosition() and fetchPeriod() copy it to the base class after a move.
 * Errors while opening stop the worker, while a failed read during a seek or playback only gives a
 * warning.
 */
#pragma once

// The definitions of RecordPlayerWorker, included only by the sources that instantiate it.

#include "lumivex/media/RecordPlayerWorker.h"

#include "lumivex/Timestamp.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>

namespace lumivex {

template <class Form>
RecordPlayerWorker<Form>::RecordPlayerWorker(QObject* parent)
    : Form::AbstractWorker(parent)
{
    // Closes the reuse circle: the reader unpacks into frames from the pool, and moveRecordEntry()
    // gives them back through adopt().
    _reader.setCameraFrameProvider([this](const bapi::lumivexio::v1::CameraFrame*) { return _pool.provide(); });
}

template <class Form>
RecordPlayerWorker<Form>::~RecordPlayerWorker() = default;

template <class Form>
std::shared_ptr<typename Form::Entry> RecordPlayerWorker<Form>::moveRecordEntry(lumivexio::PlayerRecordEntry& entry)
{
    auto result = std::make_shared<Entry>();
    result->timestamp = entry.timestamp;
    // A negative position becomes 0, since the cast to unsigned would turn it into a huge value.
    result->relativeTimestamp = entry.position > 0 ? static_cast<std::uint64_t>(entry.position) : 0;
    result->cameraFrames.reserve(entry.cameraFrames.size());
    for (auto& frame : entry.cameraFrames)
        result->cameraFrames.push_back(_pool.adopt(std::move(frame)));
    result->imuBeacons.reserve(entry.imuBeacons.size());
    for (auto& beacon : entry.imuBeacons)
        result->imuBeacons.push_back(std::make_shared<bapi::lumivexio::v1::ImuBeaconT>(std::move(beacon)));
    result->uwbTagMeasures = std::move(entry.uwbTagMeasures);
    if constexpr (Form::REPLAYS_UWB_INFRASTRUCTURE)
        result->debugReports = std::move(entry.debugReports);
    return result;
}

template <class Form>
bool RecordPlayerWorker<Form>::open()
{
    if (!Form::AbstractWorker::open())
        return false;
    if (!openReader() || !readMetas())
        return false;
    if (const auto failure = readAndEmitCompleteRecordEntry(true))
        return stopWithError(2, recordreplay::failText("Fail read first entry : ", this->source(), *failure));
    const auto duration = _reader.duration().count();
    // Positions are int milliseconds, so a record longer than 2147483647 ms, almost 25 days, is
    // refused rather than narrowed to a wrong duration.
    if (duration > std::numeric_limits<int>::max())
        return stopWithError(2, recordreplay::failText("Fail open file : ", this->source(), "duration out of range"));
    this->setDuration(static_cast<int>(duration));
    this->setPosition(0);
    fetchPeriod();
    return true;
}

template <class Form>
bool RecordPlayerWorker<Form>::openReader()
{
    // Checked before the reader, which would fail on it with a less helpful seek error.
    const QFileInfo info(this->source());
    // A missing file passes this check, leaving the reader to report why it can't be opened.
    if (info.exists() && static_cast<std::uint64_t>(info.size()) < MIN_FILE_SIZE)
        return stopWithError(2, QStringLiteral("File is too small to contain valid data"));
    try {
        _reader.open(this->source().toStdString());
        _reader.setVerifyCrc(this->verifyCrc());
        _reader.setVerifyFlatbuffers(this->verifyFlatbuffers());
    } catch (const std::exception& e) {
        return stopWithError(2, recordreplay::failText("Fail open file : ", this->source(), e.what()));
    }
    this->setSourceSize(_reader.size());
    return true;
}

template <class Form>
bool RecordPlayerWorker<Form>::readMetas()
{
    // Updated before each read so that the single catch names the step that threw. Metas emitted
    // before the failure have already reached the receivers.
    const char* failure = "Fail read devices : ";
    try {
        DevicePtrs devices;
        for (auto& device : _reader.readDevices())
            devices.push_back(std::make_shared<bapi::lumivexio::v1::DeviceT>(std::move(device)));
        emit this->devicesAvailable(devices);
        failure = "Fail read uwb tags : ";
        emit this->uwbTagsAvailable(_reader.readUwbTagMetas());
        if constexpr (Form::REPLAYS_UWB_INFRASTRUCTURE) {
            failure = "Fail read uwb systems : ";
            emit this->uwbSystemsAvailable(_reader.readUwbSystemMetas());
            failure = "Fail read uwb anchors : ";
            emit this->uwbAnchorsAvailable(_reader.readUwbAnchorMetas());
        }
    } catch (const std::exception& e) {
        return stopWithError(2, recordreplay::failText(failure, this->source(), e.what()));
    }
    return true;
}

// An unreadable entry is warned about and skipped: readFramesFor() ignores the result and playback
// goes on.
template <class Form>
bool RecordPlayerWorker<Form>::readAndEmitCurrentEntry()
{
    try {
        auto entry = _reader.readRecordEntry(recordreplay::playbackFilter(Form::REPLAYS_UWB_INFRASTRUCTURE));
        emit this->recordEntryAvailable(moveRecordEntry(entry));
        return true;
    } catch (const std::exception& e) {
        Form::warnEntryRead(this, false, e.what());
        return false;
    }
}

// Returns the error text instead of stopping, because the callers differ: open() treats it as
// fatal, while seek() carries on.
template <class Form>
typename RecordPlayerWorker<Form>::ReadError RecordPlayerWorker<Form>::readAndEmitCompleteRecordEntry(bool complete)
{
    try {
        auto entry = complete ? _reader.readCompleteRecordEntry(
                                    std::chrono::milliseconds(COMPLETE_SPAN_MS), recordreplay::framesFilter())
                              : _reader.readRecordEntry(recordreplay::framesFilter());
        emit this->recordEntryAvailable(moveRecordEntry(entry));
        return std::nullopt;
    } catch (const std::exception& e) {
        Form::warnEntryRead(this, true, e.what());
        return std::string(e.what());
    }
}

template <class Form>
bool RecordPlayerWorker<Form>::seek(int ms)
{
    // A pending asynchronous seek wins over the argument: seek(500) with 2000 pending goes to
    // 2000.
    const int target = this->asyncSeekPending ? this->asyncSeekMs : ms;
    const bool accepted = Form::AbstractWorker::seek(target);
    if (!accepted || target == this->position())
        return accepted;
    _reader.setPosition(std::chrono::milliseconds(target));
    fetchPosition();
    fetchPeriod();
    readAndEmitCompleteRecordEntry(this->completeRequested);
    this->completeRequested = false;
    if (!this->isPlaying())
        return accepted;
    // A period of 0 means nothing is left in the play direction, so playback pauses there unless
    // it loops.
    if (implicitPeriod() != 0 || this->loop())
        this->startReadTimer();
    else
        this->pause();
    return true;
}

template <class Form>
bool RecordPlayerWorker<Form>::stop()
{
    const bool stopped = Form::AbstractWorker::stop();
    _reader.close();
    return stopped;
}

template <class Form>
bool RecordPlayerWorker<Form>::readNextFrame()
{
    // Nothing to do here, as entries are read in readFramesFor().
    return true;
}

template <class Form>
void RecordPlayerWorker<Form>::onFinishRead()
{
    // Goes back to where playback starts, the end when playing backward, before the base class
    // handles the finish.
    _reader.setPosition(std::chrono::milliseconds(this->backwardPlay() ? this->duration() : 0));
    fetchPosition();
    fetchPeriod();
    Form::AbstractWorker::onFinishRead();
}

// Returns the part of the budget too short for another entry: with entries 40 ms apart, 100 ms
// emits two and returns 20.
template <class Form>
std::uint64_t RecordPlayerWorker<Form>::readFramesFor(std::uint64_t ms, std::uint64_t timeout)
{
    if (!this->isPlaying())
        return 0;
    const auto start = Timestamp::now();
    auto remaining = ms;
    auto p = implicitPeriod();
    while (p != 0 && p <= remaining) {
        const auto spent = Timestamp::now() - start;
        // The sign is tested first because a clock set back gives a negative value, which the
        // unsigned cast would make look like a huge delay.
        if (spent > 0 && static_cast<std::uint64_t>(spent) > timeout) {
            Form::warnLateTick(this, ms, timeout, ms - remaining);
            // Too late to read everything, so the rest of the budget is stepped over without
            // emitting. If 40 of 100 ms were used, the remaining 60 skip one entry 40 ms on and
            // leave 20.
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

template <class Form>
std::uint64_t RecordPlayerWorker<Form>::consumeAtMostMs(std::uint64_t ms)
{
    auto p = implicitPeriod();
    while (p != 0 && p <= ms) {
        ms -= p;
        goToImplicitNext();
        p = implicitPeriod();
        // Reaching the end discards the leftover budget, so that none of it is carried past the
        // end.
        if (p == 0)
            ms = 0;
    }
    return ms;
}

template <class Form>
std::uint64_t RecordPlayerWorker<Form>::implicitPeriod() const
{
    const auto period = this->backwardPlay() ? _reader.backwardPeriod() : _reader.forwardPeriod();
    // Callers take 0 as "no further entry", and negative periods are folded into it.
    return period.count() > 0 ? static_cast<std::uint64_t>(period.count()) : 0;
}

template <class Form>
void RecordPlayerWorker<Form>::goToImplicitNext()
{
    if (this->backwardPlay())
        _reader.goToPrevious();
    else
        _reader.goToNext();
}

template <class Form>
void RecordPlayerWorker<Form>::fetchPosition()
{
    this->setPosition(static_cast<int>(_reader.position().count()));
}

template <class Form>
void RecordPlayerWorker<Form>::fetchPeriod()
{
    const auto p = implicitPeriod();
    // The base class gets at least 1, even at the end of the record, and at most what an int
    // holds.
    this->setPeriod(p == 0 ? 1 : static_cast<int>(std::min<std::uint64_t>(p, std::numeric_limits<int>::max())));
}

// Always returns false, so a failing step can report, close the reader and leave in one statement.
template <class Form>
bool RecordPlayerWorker<Form>::stopWithError(int code, const QString& text)
{
    emit this->error(code, text);
    stop();
    return false;
}

} // namespace lumivex
