#include "engines/recording/AbstractPlayerWorker.h"

#include "lumivex/Timestamp.h"

#include <QTimer>

namespace tvex {

AbstractPlayerWorker::AbstractPlayerWorker(QObject* parent)
    : IPlayer(parent)
{
    registerPlayerMetaTypes();
    connect(this, &AbstractPlayerWorker::queueAsyncSeek, this, &AbstractPlayerWorker::seek, Qt::QueuedConnection);
}

bool AbstractPlayerWorker::setBackwardPlay(const bool& value)
{
    if (!IPlayer::setBackwardPlay(value))
        return false;
    if (isPlaying()) {
        pause();
        play();
    }
    return true;
}

bool AbstractPlayerWorker::play()
{
    if (!IPlayer::play())
        return false;
    if (!backwardPlay() && position() >= duration())
        seek(0);
    else if (backwardPlay() && position() <= 0)
        seek(duration());
    return startReadTimer();
}

bool AbstractPlayerWorker::pause()
{
    const bool paused = IPlayer::pause();
    if (paused)
        stopReadTimer();
    return paused;
}

bool AbstractPlayerWorker::stop()
{
    const bool stopped = IPlayer::stop();
    if (stopped)
        stopReadTimer();
    return stopped;
}

bool AbstractPlayerWorker::seek(int ms)
{
    asyncSeekPending = false;
    return IPlayer::seek(ms);
}

bool AbstractPlayerWorker::asyncSeek(int ms)
{
    asyncSeekMs = ms;
    completeRequested = tryFetchCompleteFrame();
    if (!asyncSeekPending) {
        asyncSeekPending = true;
        Q_EMIT queueAsyncSeek(ms);
    }
    return true;
}

void AbstractPlayerWorker::onFinishRead()
{
    setPosition(backwardPlay() ? duration() : 0);
    if (loop())
        return;
    setPlaying(false);
    stopReadTimer();
    Q_EMIT finishRead();
}

bool AbstractPlayerWorker::startReadTimer()
{
    if (!_readTimer) {
        _readTimer = new QTimer(this);
        _readTimer->setObjectName(QStringLiteral("fetchFrameTimer"));
        _readTimer->setTimerType(Qt::PreciseTimer);
        connect(_readTimer, &QTimer::timeout, this, &AbstractPlayerWorker::readTick);
        _lastTickMs = lumivex::Timestamp::now();
    }
    if (!_readTimer->isActive())
        _readTimer->start(READ_INTERVAL_MS);
    return true;
}

bool AbstractPlayerWorker::stopReadTimer()
{
    if (_readTimer) {
        _readTimer->stop();
        _readTimer->deleteLater();
        _readTimer = nullptr;
    }
    return true;
}

void AbstractPlayerWorker::readTick()
{
    const auto now = lumivex::Timestamp::now();
    const auto elapsed = now > _lastTickMs ? static_cast<std::uint64_t>(now - _lastTickMs) : std::uint64_t{0};
    _lastTickMs = now;
    if (elapsed == 0)
        return;
    const auto budget = static_cast<std::uint64_t>(static_cast<double>(elapsed) * speed() + static_cast<double>(_carryMs));
    _carryMs = readFramesFor(budget, elapsed);
}

} // namespace tvex
