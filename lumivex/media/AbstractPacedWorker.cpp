/*
 * Turns elapsed wall time into record time to read. play() moves off an end and starts the timer,
 * each tick hands a time budget to readFramesFor(), and pausing, stopping or reaching the end
 * without looping stops the ticks. The thread needs a running event loop, as both the timer and
 * the queued seek depend on it.
 */
#include "lumivex/media/AbstractPacedWorker.h"

#include "lumivex/Timestamp.h"

#include <QTimer>

namespace lumivex {

AbstractPacedWorker::AbstractPacedWorker(QObject* parent)
    : IPlayer(parent)
{
    // Queued even within one thread, so asyncSeek() returns before the seek runs.
    connect(this, &AbstractPacedWorker::queueAsyncSeek, this, &AbstractPacedWorker::seek, Qt::QueuedConnection);
}

bool AbstractPacedWorker::setBackwardPlay(const bool& value)
{
    if (!IPlayer::setBackwardPlay(value))
        return false;
    if (isPlaying()) {
        // play() repeats its end check for the new direction: at position 0, turning backward
        // jumps to duration().
        pause();
        play();
    }
    return true;
}

bool AbstractPacedWorker::play()
{
    if (!IPlayer::play())
        return false;
    if (!backwardPlay() && position() >= duration())
        seek(0);
    else if (backwardPlay() && position() <= 0)
        seek(duration());
    return startReadTimer();
}

bool AbstractPacedWorker::pause()
{
    const bool paused = IPlayer::pause();
    if (paused)
        stopReadTimer();
    return paused;
}

bool AbstractPacedWorker::stop()
{
    const bool stopped = IPlayer::stop();
    if (stopped)
        stopReadTimer();
    return stopped;
}

bool AbstractPacedWorker::seek(int ms)
{
    asyncSeekPending = false;
    return IPlayer::seek(ms);
}

bool AbstractPacedWorker::asyncSeek(int ms)
{
    asyncSeekMs = ms;
    completeRequested = tryFetchCompleteFrame();
    if (!asyncSeekPending) {
        asyncSeekPending = true;
        emit queueAsyncSeek(ms);
    }
    return true;
}

void AbstractPacedWorker::onFinishRead()
{
    setPosition(backwardPlay() ? duration() : 0);
    if (loop())
        return;
    setPlaying(false);
    stopReadTimer();
    emit finishRead();
}

bool AbstractPacedWorker::startReadTimer()
{
    if (!_readTimer) {
        _readTimer = new QTimer(this);
        _readTimer->setObjectName(QStringLiteral("fetchFrameTimer"));
        _readTimer->setTimerType(Qt::PreciseTimer);
        connect(_readTimer, &QTimer::timeout, this, &AbstractPacedWorker::readTick);
        // Stopping drops the timer, so a resume samples the clock anew; otherwise a pause of 10 s
        // would count as 10 s to read.
        _lastTickMs = Timestamp::now();
    }
    if (!_readTimer->isActive())
        _readTimer->start(READ_INTERVAL_MS);
    return true;
}

bool AbstractPacedWorker::stopReadTimer()
{
    if (_readTimer) {
        _readTimer->stop();
        // A direct delete would destroy the timer inside its own timeout signal when a tick leads
        // here.
        _readTimer->deleteLater();
        _readTimer = nullptr;
    }
    return true;
}

void AbstractPacedWorker::readTick()
{
    const auto now = Timestamp::now();
    const auto elapsed = now > _lastTickMs ? static_cast<std::uint64_t>(now - _lastTickMs) : std::uint64_t{0};
    _lastTickMs = now;
    if (elapsed == 0)
        return;
    // 16 ms at speed 2 with 5 ms carried gives a budget of 37 ms; if 7 ms of it stay unread, the
    // next tick adds them.
    const auto budget = static_cast<std::uint64_t>(static_cast<double>(elapsed) * speed() + static_cast<double>(_carryMs));
    _carryMs = readFramesFor(budget, elapsed);
}

} // namespace lumivex
