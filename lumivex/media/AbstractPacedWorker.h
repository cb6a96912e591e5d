#pragma once

#include "lumivex/media/IPlayer.h"

#include <cstdint>

class QTimer;

namespace lumivex {

// What every worker of both libraries' players shares: paces playback with a 16 ms timer that
// samples the steady clock (a late tick reads more, the remainder is carried), coalesces seek
// requests into one queued seek, rewinds when play starts at an end and handles the end of the
// record. Each library's worker base adds the data signals of its own entry type.
class AbstractPacedWorker : public IPlayer {
    Q_OBJECT

public:
    explicit AbstractPacedWorker(QObject* parent = nullptr);

    static constexpr int READ_INTERVAL_MS = 16;

public slots:
    bool setBackwardPlay(const bool& value) override;
    bool play() override;
    bool pause() override;
    bool seek(int ms) override;
    bool stop() override;
    // Coalesced: requests made before the queued seek runs only replace its target.
    bool asyncSeek(int ms);
    virtual void onFinishRead();
    // Reads `ms` of record within about `timeout` ms of wall time; returns the record time left.
    virtual std::uint64_t readFramesFor(std::uint64_t ms, std::uint64_t timeout) = 0;
    // One tick of the read timer.
    void readTick();

signals:
    void finishRead();
    void queueAsyncSeek(int ms);

protected:
    bool startReadTimer();
    bool stopReadTimer();

    bool asyncSeekPending = false;
    int asyncSeekMs = 0;
    bool completeRequested = false;

private:
    QTimer* _readTimer = nullptr;
    std::int64_t _lastTickMs = 0;
    std::uint64_t _carryMs = 0;
};

} // namespace lumivex
