/*
 * Runs playback through a worker that is made by open() and given up by stop(). Commands reach it
 * as signals and its state comes back as signals, so the same code serves a worker on the player's
 * thread, called directly, and one on its own thread, reached through its event queue. open()
 * configures and connects the worker before its thread starts, and killWorker() cuts the
 * connections before it ends the thread.
 */
#include "lumivex/media/AbstractPlayerFront.h"

#include "common/Assign.h"
#include "common/SignalStack.h"

#include <QFileInfo>
#include <QThread>

namespace lumivex {

AbstractPlayerFront::AbstractPlayerFront(QObject* parent)
    : IPlayer(parent)
{
    // connectWorker() does not forward these four, so a change needs a new worker; loop, speed and
    // direction are passed to the running one instead.
    connect(this, &AbstractPlayerFront::useWorkerThreadChanged, this, &AbstractPlayerFront::restartIfOpened);
    connect(this, &IPlayer::sourceChanged, this, &AbstractPlayerFront::restartIfOpened);
    connect(this, &IPlayer::verifyCrcChanged, this, &AbstractPlayerFront::restartIfOpened);
    connect(this, &IPlayer::verifyFlatbuffersChanged, this, &AbstractPlayerFront::restartIfOpened);
}

// The worker thread has to end first: destroying a QThread that still runs aborts the program.
AbstractPlayerFront::~AbstractPlayerFront() { killWorker(); }

bool AbstractPlayerFront::setUseWorkerThread(const bool& value)
{
    return common::assignAndNotify(this, _useWorkerThread, value, &AbstractPlayerFront::useWorkerThreadChanged);
}

bool AbstractPlayerFront::open(const QString& source) { return IPlayer::open(source); }

bool AbstractPlayerFront::open()
{
    if (_stopping || !IPlayer::open())
        return false;
    const auto suffix = QFileInfo(source()).suffix();
    _worker = createWorker(suffix);
    if (!_worker) {
        emit error(1, QStringLiteral("Unknown File Extension ") + suffix);
        // Nothing reads the source: the player is closed, not open on nothing.
        IPlayer::stop();
        return false;
    }
    if (_useWorkerThread)
        moveWorkerToThread();
    // Plain calls are possible up to the start below, because the worker's thread is not running
    // yet.
    _worker->setObjectName(QStringLiteral("worker"));
    _worker->setSource(source());
    _worker->setLoop(loop());
    _worker->setBackwardPlay(backwardPlay());
    _worker->setVerifyFlatbuffers(verifyFlatbuffers());
    _worker->setVerifyCrc(verifyCrc());
    _worker->setSpeed(speed());
    _worker->setTryFetchCompleteFrame(tryFetchCompleteFrame());
    connectWorker();
    if (_workerThread)
        _workerThread->start(QThread::InheritPriority);
    // With a thread the worker opens the source later, so true means only that the open was
    // requested; a failure comes back through onWorkerError().
    emit _openWorker();
    return true;
}

void AbstractPlayerFront::moveWorkerToThread()
{
    _workerThread = new QThread(this);
    _workerThread->setObjectName(objectName().isEmpty() ? QStringLiteral("Player Worker ") + source()
                                                        : objectName() + QStringLiteral(" Worker"));
    // Qt does not move an object that has a parent, and createWorker() makes the player the
    // parent.
    _worker->setParent(nullptr);
    _worker->moveToThread(_workerThread);
    // With no parent left, this connection is what frees the worker as the thread ends.
    connect(_workerThread, &QThread::finished, _worker, &QObject::deleteLater);
    // The signal is emitted in the new thread and no receiver object is named, so the call runs
    // there and not on the player's thread.
    connect(_workerThread, &QThread::started, &common::SignalStack::forThisThread);
}

void AbstractPlayerFront::connectWorker()
{
    auto* w = _worker;
    connect(w, &IPlayer::durationChanged, this, &IPlayer::setDuration);
    connect(w, &IPlayer::positionChanged, this, &IPlayer::setPosition);
    connect(w, &IPlayer::sourceSizeChanged, this, &IPlayer::setSourceSize);
    connect(w, &IPlayer::periodChanged, this, &IPlayer::setPeriod);
    // Queued even without a thread: onWorkerError() stops the player, which would otherwise happen
    // while the worker is still inside the call that failed.
    connect(w, &IPlayer::error, this, &AbstractPlayerFront::onWorkerError, Qt::QueuedConnection);
    connectWorkerData(*w);
    connect(w, &AbstractPacedWorker::finishRead, this, &IPlayer::resetPlaying);
    connect(this, &IPlayer::loopChanged, w, &IPlayer::setLoop);
    connect(this, &IPlayer::speedChanged, w, &IPlayer::setSpeed);
    connect(this, &AbstractPlayerFront::_openWorker, w, qOverload<>(&IPlayer::open));
    connect(this, &AbstractPlayerFront::_playWorker, w, &IPlayer::play);
    connect(this, &AbstractPlayerFront::_pauseWorker, w, &IPlayer::pause);
    connect(this, &AbstractPlayerFront::_seekWorker, w, &AbstractPacedWorker::asyncSeek);
    connect(this, &AbstractPlayerFront::_stopWorker, w, &IPlayer::stop);
    connect(this, &AbstractPlayerFront::_readNextFrameWorker, w, &IPlayer::readNextFrame);
    connect(this, &IPlayer::backwardPlayChanged, w, &IPlayer::setBackwardPlay);
    connect(this, &IPlayer::tryFetchCompleteFrameChanged, w, &IPlayer::setTryFetchCompleteFrame);
}

void AbstractPlayerFront::onWorkerError(int code, const QString& reason)
{
    logWorkerError(code, reason);
    emit error(code, reason);
    stop();
}

bool AbstractPlayerFront::play()
{
    if (_stopping || !IPlayer::play())
        return false;
    emit _playWorker();
    return true;
}

bool AbstractPlayerFront::pause()
{
    if (_stopping || !IPlayer::pause())
        return false;
    emit _pauseWorker();
    return true;
}

bool AbstractPlayerFront::seek(int ms)
{
    if (_stopping)
        return false;
    const bool accepted = IPlayer::seek(ms);
    if (accepted) {
        // Shows the target at once, without waiting for the worker to report it.
        setPosition(ms);
        emit _seekWorker(ms);
    }
    return accepted;
}

bool AbstractPlayerFront::stop()
{
    if (_stopping)
        return true;
    // Handlers reached from the calls below may come back in. A nested stop() then returns true at
    // once, while open(), play(), pause() and seek() return false, so no new worker appears
    // halfway.
    _stopping = true;
    IPlayer::stop();
    emit _stopWorker();
    killWorker();
    _stopping = false;
    return true;
}

bool AbstractPlayerFront::readNextFrame()
{
    if (!isOpen() && !open())
        return false;
    // Sent after any open request and by the same route, so the worker handles the open first.
    emit _readNextFrameWorker();
    return true;
}

void AbstractPlayerFront::killWorker()
{
    if (!_worker)
        return;
    // Only links between player and worker are cut; the thread's finished signal still reaches the
    // worker's deleteLater().
    disconnect(_worker, nullptr, this, nullptr);
    disconnect(this, nullptr, _worker, nullptr);
    if (_workerThread) {
        _workerThread->exit(0);
        // Blocks until the worker's current call returns and the thread has ended, so this must
        // not run on the worker's thread.
        _workerThread->wait();
        _workerThread->deleteLater();
        _workerThread = nullptr;
    } else {
        // Deferred, since the player may be inside a signal that the worker emitted directly.
        _worker->deleteLater();
    }
    _worker = nullptr;
}

bool AbstractPlayerFront::restartIfOpened()
{
    // A closed player needs no restart: the next open() copies the new settings.
    if (!isOpen())
        return false;
    const bool wasPlaying = isPlaying();
    stop();
    return wasPlaying ? play() : open();
}

} // namespace lumivex
