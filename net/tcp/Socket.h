#pragma once

#include "net/tcp/LineLog.h"
#include "net/tcp/ISocket.h"
#include "net/tcp/Logger.h"

#include <QPointer>

#include <chrono>
#include <cstdint>
#include <memory>

namespace common::qt {
class WorkerThread;
}

namespace net::tcp {

class SocketWorker;

// A TCP connection: a client of `peerAddress`:`peerPort`, or a connection accepted by a
// server and adopted through `socketDescriptor`. It lives in its owner's thread and drives
// a worker, created at each start, that owns the real socket and runs in the owner's thread
// or, with `useWorkerThread`, in a thread of its own. Protocols return their own worker
// from `createWorker`.
class Socket : public ISocket {
    Q_OBJECT

public:
    // How long `stop` waits for a worker thread to answer before leaving it behind.
    static constexpr std::chrono::milliseconds DEFAULT_STOP_TIMEOUT {3000};

    explicit Socket(QObject* parent = nullptr);
    ~Socket() override;

    std::chrono::milliseconds stopTimeout() const { return _stopTimeout; }
    void setStopTimeout(std::chrono::milliseconds timeout) { _stopTimeout = timeout; }
    // The lines of this socket and of its next workers go through `lines`: those of an accepted
    // connection share their server's budget.
    void setConnectionLines(std::shared_ptr<ConnectionLines> lines) { _log.setLines(std::move(lines)); }

public slots:
    bool setPeerAddress(const QString& value) override;
    bool setPeerPort(const quint16& value) override;
    bool setUseWorkerThread(const bool& value) override;

    bool start() override;
    bool start(quintptr socketDescriptor) override;
    bool start(QString host, quint16 port) override;
    bool stop() override;
    bool restart() override;
    void clearRxCounter() override;
    void clearTxCounter() override;
    void clearCounters() override;

    virtual SocketWorker* createWorker();

    void killWorker();
    void onStartSuccess(QString peerAddress, quint16 peerPort, QString localAddress, quint16 localPort);
    void onStartFail();
    void onBytesReceived(std::uint64_t count);
    void onBytesSent(std::uint64_t count);

signals:
    void startWorker();
    void stopWorker();

protected:
    // Once the worker is gone: protocols drop what they keep of it.
    virtual void forgetWorker() {}

private slots:
    void onWorkerConnectionChanged(bool connected);
    void onWorkerSocketError(int error, QString description);

private:
    // Queued state signals of a worker that was stopped may still arrive; they are dropped.
    bool isFromCurrentWorker() const;
    QString workerThreadName() const;
    void connectWorker();
    void stopWorkerThread();

    QPointer<SocketWorker> _worker;
    std::unique_ptr<common::qt::WorkerThread> _workerThread;
    std::chrono::milliseconds _stopTimeout = DEFAULT_STOP_TIMEOUT;
    LineLog _log {Logger::SOCKET};
};

} // namespace net::tcp
