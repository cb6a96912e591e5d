#pragma once

#include "net/udp/Datagram.h"
#include "net/udp/WorkerSettings.h"

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QHostAddress;
class QUdpSocket;

namespace netudp {

class MulticastMembership;

// The engine of a UDP endpoint: owns the QUdpSockets, binds them, reads and writes datagrams,
// keeps multicast membership per interface, counts traffic and restarts itself through a
// watchdog after socket failures. It lives in one thread (its socket's, or a thread of its
// own) and everything it does runs there; only `initialize` is called before that thread runs.
// The read loop, the multicast membership and the traffic counters are parts of their own
// (DatagramReceiver, MulticastMembership, TrafficCounters).
class Worker : public QObject {
    Q_OBJECT

public:
    // Largest payload a UDP datagram can carry over IPv4.
    static constexpr std::size_t MAX_SEND_LENGTH = 65507;
    static constexpr std::size_t MAX_RECEIVE_LENGTH = 65535;

    explicit Worker(QObject* parent = nullptr);
    ~Worker() override;

    void initialize(const WorkerSettings& settings);

    virtual SharedDatagram makeDatagram(std::size_t length);

    bool isBounded() const;
    qulonglong watchdogTimeout() const;
    QString rxAddress() const;
    ushort rxPort() const;
    ushort txPort() const;
    bool multicastLoopback() const;
    std::uint8_t multicastTtl() const;
    bool inputEnabled() const;
    // The separate rx/tx sockets flag (historical name).
    bool separateRxTxSocketsChanged() const;
    // The socket that receives: the receive socket when there is one, else the main socket.
    QUdpSocket* rxSocket() const;
    // True during a pass of the read loop (which readPassEnded ends).
    bool isReading() const;
    MulticastMembership& multicast();

    std::size_t cacheSize() const;
    bool resizeCache(std::size_t size);
    void clearCache();
    void releaseCache();

    static QString socketStateToString(QAbstractSocket::SocketState socketState);

public slots:
    void onStart();
    void onStop();
    void onRestart();
    void setWatchdogTimeout(qulonglong ms);
    void setAddress(const QString& address);
    void setRxPort(ushort port);
    void setTxPort(ushort port);
    void setInputEnabled(bool enabled);
    void setSeparateRxTxSockets(bool separate);
    void joinMulticastGroup(const QString& address);
    void leaveMulticastGroup(const QString& address);
    void joinMulticastInterface(const QString& interfaceName);
    void leaveMulticastInterface(const QString& interfaceName);
    void setMulticastLoopback(bool loopback);
    void setMulticastOutgoingInterfaces(const QStringList& interfaces);
    virtual void onSendDatagram(const netudp::SharedDatagram& datagram);
    void readPendingDatagrams();
    void onSocketError(QAbstractSocket::SocketError error);
    void onRxSocketError(QAbstractSocket::SocketError error);
    void onSocketStateChanged(QAbstractSocket::SocketState socketState);

signals:
    void isBoundedChanged(bool isBounded);
    // Before the receiving socket binds (and so before its isBoundedChanged).
    void rxPortSharedChanged(bool shared);
    void socketError(int error, QString description);
    void multicastGroupJoined(QString group, QString interfaceName);
    void multicastGroupLeaved(QString group, QString interfaceName);
    void queueStartWatchdog();
    void datagramReceived(netudp::SharedDatagram datagram);
    // In the worker's thread after every pass of the read loop: what a pass handed over can be
    // announced to another thread once, at its end, rather than datagram by datagram.
    void readPassEnded();
    void rxBytesCounterChanged(qulonglong rx);
    void txBytesCounterChanged(qulonglong tx);
    void rxPacketsCounterChanged(qulonglong rx);
    void txPacketsCounterChanged(qulonglong tx);
    void rxInvalidPacketsCounterChanged(qulonglong rx);

protected:
    // Accepts a non-null payload of at least one byte; protocols check their own framing.
    virtual bool isPacketValid(const std::uint8_t* buffer, std::size_t length) const;
    // Called in the worker's thread for every accepted datagram.
    virtual void onDatagramReceived(const SharedDatagram& datagram);
    virtual void stopBytesCounter();

    void startWatchdog();
    void stopWatchdog();
    void startBytesCounter();
    void onSocketErrorCommon(QAbstractSocket::SocketError error, QUdpSocket* socket);

private slots:
    void armWatchdog();
    void onWatchdogTimeout();

private:
    struct Private;

    bool bindSockets();
    // Binds in share mode; a fixed port another socket of this machine holds already is said
    // in the log (shared), and so is a port that cannot be taken.
    bool bindShared(QUdpSocket& socket, const QHostAddress& address, quint16 port);
    void connectSockets();
    bool checkSendable(const SharedDatagram& datagram) const;
    void releaseSocket(QUdpSocket*& socket);

    std::unique_ptr<Private> d;
};

} // namespace netudp
