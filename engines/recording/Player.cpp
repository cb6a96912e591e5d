#include "engines/recording/Player.h"

#include "engines/recording/LumivexPlayerWorker.h"

#include <QDebug>
#include <QFileInfo>
#include <QThread>

namespace tvex {

Player::Player(QObject* parent)
    : IPlayer(parent)
{
    registerPlayerMetaTypes();
    connect(this, &Player::useWorkerThreadChanged, this, &Player::restartIfOpened);
    connect(this, &IPlayer::sourceChanged, this, &Player::restartIfOpened);
    connect(this, &IPlayer::verifyCrcChanged, this, &Player::restartIfOpened);
    connect(this, &IPlayer::verifyFlatbuffersChanged, this, &Player::restartIfOpened);
}

Player::~Player() { killWorker(); }

bool Player::setUseWorkerThread(const bool& value)
{
    if (_useWorkerThread == value)
        return false;
    _useWorkerThread = value;
    Q_EMIT useWorkerThreadChanged(value);
    return true;
}

bool Player::open(const QString& source) { return IPlayer::open(source); }

bool Player::open()
{
    if (_stopping || !IPlayer::open())
        return false;
    _worker = createWorker();
    if (!_worker) {
        const auto suffix = QFileInfo(source()).suffix();
        Q_EMIT error(1, QStringLiteral("Unknown File Extension ") + suffix);
        // Nothing reads the source: the player is closed, not open on nothing.
        IPlayer::stop();
        return false;
    }
    if (_useWorkerThread)
        moveWorkerToThread();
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
    Q_EMIT _openWorker();
    return true;
}

AbstractPlayerWorker* Player::createWorker()
{
    // Compared as written: "a.LUMIVEX" is not a record.
    if (QFileInfo(source()).suffix() == QLatin1String("lumivex"))
        return new LumivexPlayerWorker(this);
    return nullptr;
}

void Player::moveWorkerToThread()
{
    _workerThread = new QThread(this);
    _workerThread->setObjectName(objectName().isEmpty() ? QStringLiteral("Player Worker ") + source()
                                                        : objectName() + QStringLiteral(" Worker"));
    _worker->setParent(nullptr);
    _worker->moveToThread(_workerThread);
    connect(_workerThread, &QThread::finished, _worker, &QObject::deleteLater);
}

void Player::connectWorker()
{
    auto* w = _worker;
    connect(w, &IPlayer::durationChanged, this, &IPlayer::setDuration);
    connect(w, &IPlayer::positionChanged, this, &IPlayer::setPosition);
    connect(w, &IPlayer::sourceSizeChanged, this, &IPlayer::setSourceSize);
    connect(w, &IPlayer::periodChanged, this, &IPlayer::setPeriod);
    connect(w, &IPlayer::error, this, &Player::onWorkerError, Qt::QueuedConnection);
    connect(w, &AbstractPlayerWorker::devicesAvailable, this, &Player::devicesAvailable);
    connect(w, &AbstractPlayerWorker::uwbTagsAvailable, this, &Player::uwbTagsAvailable);
    connect(w, &AbstractPlayerWorker::uwbSystemsAvailable, this, &Player::uwbSystemsAvailable);
    connect(w, &AbstractPlayerWorker::uwbAnchorsAvailable, this, &Player::uwbAnchorsAvailable);
    connect(w, &AbstractPlayerWorker::recordEntryAvailable, this, &Player::recordEntryAvailable);
    connect(w, &AbstractPlayerWorker::finishRead, this, &IPlayer::resetPlaying);
    connect(this, &IPlayer::loopChanged, w, &IPlayer::setLoop);
    connect(this, &IPlayer::speedChanged, w, &IPlayer::setSpeed);
    connect(this, &Player::_openWorker, w, qOverload<>(&IPlayer::open));
    connect(this, &Player::_playWorker, w, &IPlayer::play);
    connect(this, &Player::_pauseWorker, w, &IPlayer::pause);
    connect(this, &Player::_seekWorker, w, &AbstractPlayerWorker::asyncSeek);
    connect(this, &Player::_stopWorker, w, &IPlayer::stop);
    connect(this, &Player::_readNextFrameWorker, w, &IPlayer::readNextFrame);
    connect(this, &IPlayer::backwardPlayChanged, w, &IPlayer::setBackwardPlay);
    connect(this, &IPlayer::tryFetchCompleteFrameChanged, w, &IPlayer::setTryFetchCompleteFrame);
}

void Player::onWorkerError(int code, const QString& reason)
{
    qWarning() << "[" << code << "]" << reason;
    Q_EMIT error(code, reason);
    stop();
}

bool Player::play()
{
    if (_stopping || !IPlayer::play())
        return false;
    Q_EMIT _playWorker();
    return true;
}

bool Player::pause()
{
    if (_stopping || !IPlayer::pause())
        return false;
    Q_EMIT _pauseWorker();
    return true;
}

bool Player::seek(int ms)
{
    if (_stopping)
        return false;
    const bool accepted = IPlayer::seek(ms);
    if (accepted) {
        setPosition(ms);
        Q_EMIT _seekWorker(ms);
    }
    return accepted;
}

bool Player::stop()
{
    if (_stopping)
        return true;
    _stopping = true;
    IPlayer::stop();
    Q_EMIT _stopWorker();
    killWorker();
    _stopping = false;
    return true;
}

bool Player::readNextFrame()
{
    if (!isOpen() && !open())
        return false;
    Q_EMIT _readNextFrameWorker();
    return true;
}

void Player::killWorker()
{
    if (!_worker)
        return;
    disconnect(_worker, nullptr, this, nullptr);
    disconnect(this, nullptr, _worker, nullptr);
    if (_workerThread) {
        _workerThread->exit(0);
        _workerThread->wait();
        _workerThread->deleteLater();
        _workerThread = nullptr;
    } else {
        _worker->deleteLater();
    }
    _worker = nullptr;
}

bool Player::restartIfOpened()
{
    if (!isOpen())
        return false;
    const bool wasPlaying = isPlaying();
    stop();
    return wasPlaying ? play() : open();
}

} // namespace tvex
