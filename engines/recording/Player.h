#pragma once

#include "engines/recording/IPlayer.h"
#include "engines/recording/PlayerRecordEntry.h"

class QThread;

namespace tvex {

class AbstractPlayerWorker;

// The player the program holds: creates the worker that fits the source's suffix (".lumivex"
// record files), optionally on a thread of its own, drives it and mirrors its state. A worker
// error is relayed and stops the player; a source no worker reads leaves the player closed.
class Player : public IPlayer {
    Q_OBJECT
    Q_PROPERTY(bool useWorkerThread READ useWorkerThread WRITE setUseWorkerThread NOTIFY useWorkerThreadChanged)

public:
    explicit Player(QObject* parent = nullptr);
    ~Player() override;

    bool useWorkerThread() const { return _useWorkerThread; }
    // The current worker, null when closed; for tests and diagnostics.
    AbstractPlayerWorker* worker() const { return _worker; }
    QThread* workerThread() const { return _workerThread; }

public Q_SLOTS:
    bool open(const QString& source) override;
    bool open() override;
    bool play() override;
    bool pause() override;
    bool seek(int ms) override;
    bool stop() override;
    bool readNextFrame() override;
    virtual bool setUseWorkerThread(const bool& value);

Q_SIGNALS:
    void useWorkerThreadChanged(bool value);
    void devicesAvailable(const tvex::DevicePtrs& devices);
    void uwbTagsAvailable(const tvex::UwbTagMetas& tags);
    void uwbSystemsAvailable(const tvex::UwbSystemMetas& systems);
    void uwbAnchorsAvailable(const tvex::UwbAnchorMetas& anchors);
    void recordEntryAvailable(const tvex::PlayerRecordEntryPtr& entry);

    void _openWorker();
    void _playWorker();
    void _pauseWorker();
    void _seekWorker(int ms);
    void _stopWorker();
    void _readNextFrameWorker();

private:
    AbstractPlayerWorker* createWorker();
    void moveWorkerToThread();
    void connectWorker();
    void onWorkerError(int code, const QString& reason);
    void killWorker();
    bool restartIfOpened();

    bool _useWorkerThread = false;
    AbstractPlayerWorker* _worker = nullptr;
    QThread* _workerThread = nullptr;
    bool _stopping = false;
};

} // namespace tvex
