#pragma once

#include "lumivex/media/AbstractPacedWorker.h"
#include "lumivex/media/IPlayer.h"

class QThread;

namespace lumivex {

// What both libraries' players share: creates the worker that fits the source's suffix,
// optionally on a thread of its own, copies its settings into it, drives it and mirrors its
// state. A worker error is logged, relayed and stops the player; a source no worker reads
// leaves the player closed. Each library's player names its workers and relays their data
// signals with its own types.
class AbstractPlayerFront : public IPlayer {
    Q_OBJECT
    Q_PROPERTY(bool useWorkerThread READ useWorkerThread WRITE setUseWorkerThread NOTIFY useWorkerThreadChanged)

public:
    explicit AbstractPlayerFront(QObject* parent = nullptr);
    ~AbstractPlayerFront() override;

    bool useWorkerThread() const { return _useWorkerThread; }
    // The current worker, null when closed; for tests and diagnostics.
    AbstractPacedWorker* worker() const { return _worker; }
    QThread* workerThread() const { return _workerThread; }

public slots:
    bool open(const QString& source) override;
    bool open() override;
    bool play() override;
    bool pause() override;
    bool seek(int ms) override;
    bool stop() override;
    bool readNextFrame() override;
    virtual bool setUseWorkerThread(const bool& value);

signals:
    void useWorkerThreadChanged(bool value);

    void _openWorker();
    void _playWorker();
    void _pauseWorker();
    void _seekWorker(int ms);
    void _stopWorker();
    void _readNextFrameWorker();

protected:
    // The worker that reads `suffix` (as written: "a.LUMIVEX" is not a record), with the player
    // as parent; null when none does.
    virtual AbstractPacedWorker* createWorker(const QString& suffix) = 0;
    // Relays the worker's data signals to the player's own.
    virtual void connectWorkerData(AbstractPacedWorker& worker) = 0;
    virtual void logWorkerError(int code, const QString& reason) = 0;

private:
    void moveWorkerToThread();
    void connectWorker();
    void onWorkerError(int code, const QString& reason);
    void killWorker();
    bool restartIfOpened();

    bool _useWorkerThread = false;
    AbstractPacedWorker* _worker = nullptr;
    QThread* _workerThread = nullptr;
    bool _stopping = false;
};

} // namespace lumivex
