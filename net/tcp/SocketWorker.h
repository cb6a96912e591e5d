#pragma once

#include "net/tcp/LineLog.h"
#include "net/tcp/Logger.h"
#include "net/tcp/PendingWrites.h"

#include <QAbstractSocket>
#include <QObject>
#include <QString>

#include <cstdint>
#include <limits>
#include <memory>

class QTcpSocket;
class QTimer;

namespace net::tcp {

class Socket;

// Owns the QTcpSocket of one connection and does all its input and output, in the thread
// it lives in. A client reconnects after `watchdogPeriod` ms whenever a connect fails or
// the connection is lost, and tells a peer that stays down once: the reason at the first
// failed attempt, the count of them when the peer is back. An adopted descriptor is never
// reopened. Protocols derive from it,
// read in `onDataAvailable` and write with `write`.
//
// Large payloads pass without a copy: writes go to the system at once from the caller's bytes,
// and only what it cannot take yet waits here (copied, or held through the caller's owner); reads
// take the socket's small buffer first, then the system's bytes straight into the caller's memory.
class SocketWorker : public QObject {
    Q_OBJECT

public:
    explicit SocketWorker(QObject* parent = nullptr);

signals:
    void startSuccess(QString peerAddress, quint16 peerPort, QString localAddress, quint16 localPort);
    void startFailed();
    void connectionChanged(bool connected);
    void socketError(int error, QString description);
    void bytesReceived(qulonglong rx);
    void bytesSent(qulonglong tx);
    // After each pass of a protocol's read: what the pass handed over can be announced to
    // another thread once, at its end.
    void readPassEnded();

public slots:
    void onStart();
    void onStop();
    void closeSocket();
    void closeAndRestart();
    void setNoDelay(bool value);
    void setMaxBytesToWrite(qulonglong value);
    bool isConnected() const;
    virtual void onDataAvailable() {}
    void onSocketError(QAbstractSocket::SocketError e);
    void onSocketStateChanged(QAbstractSocket::SocketState socketState);
    virtual void onConnected();
    virtual void onDisconnected();
    void onWatchdogPeriodChanged(qulonglong period);
    void onWatchdogTimeout();
    void stopWatchdog();
    virtual void updateDataCounter();

protected:
    qint64 bytesAvailable() const;
    // Bytes handed to `write` that the system has not taken yet.
    qint64 bytesToWrite() const;
    qint64 read(char* data, qint64 maxLength);
    qint64 read(std::uint8_t* data, qint64 maxLength);
    // Returns `length` once everything is sent or queued (what waits is copied), or 0 when
    // nothing could be written: then the connection is closed (and, for a client,
    // re-established after the watchdog).
    qint64 write(const char* data, qint64 length);
    qint64 write(const std::uint8_t* data, qint64 length);
    // The same without a copy: `owner` keeps `data` alive and unchanged until the system has
    // taken every byte or the connection ends.
    qint64 write(std::shared_ptr<const void> owner, const std::uint8_t* data, qint64 length);
    void applyNoDelayOption();
    void startBytesCounter();
    virtual void stopBytesCounter();
    // Where a protocol logs what its peer causes: through the server's connection lines for an
    // accepted connection.
    LineLog& lineLog() { return _log; }

private:
    friend class Socket;

    bool isClient() const { return _socketDescriptor == 0; }
    // A failed attempt after the first one since the last connection: nothing to tell but its count.
    bool repeatedFailure() const { return _failedAttempts > 1; }
    qint64 queue(std::shared_ptr<const void> owner, const char* data, qint64 length);
    // Sends as much as the system takes now; stops at the first refusal.
    qint64 sendNow(const char* data, qint64 length);
    void sendPending();
    void dropPending();

    // All fields are used in the worker's thread only; `Socket` sets the settings before
    // that thread starts and afterwards reaches them through queued slots.
    bool _running = false;
    bool _connected = false;
    bool _closing = false;
    bool _noDelay = true;
    quintptr _socketDescriptor = 0;
    QString _peerAddress;
    quint16 _peerPort = 0;
    qulonglong _watchdogPeriod = 1000;
    qulonglong _maxBytesToWrite = std::numeric_limits<qulonglong>::max();
    QTcpSocket* _socket = nullptr;
    QTimer* _watchdog = nullptr;
    QTimer* _bytesCounter = nullptr;
    qulonglong _rx = 0;
    qulonglong _tx = 0;
    // Connection attempts of a client that failed since its last connection.
    std::uint64_t _failedAttempts = 0;
    // Bytes accepted by `write` that wait for room in the system.
    PendingWrites _pending;
    LineLog _log {Logger::SOCKET_WORKER};
};

} // namespace net::tcp
