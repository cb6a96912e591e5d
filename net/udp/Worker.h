#pragma once

#include "net/udp/Datagram.h"
#include "net/udp/IInterface.h"

#include <QAbstractSocket>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <set>

class QHostAddress;
class QUdpSocket;

namespace netudp {

// The engine of a UDP endpoint: owns the QUdpSockets, binds them, reads and writes datagrams,
// keeps multicast membership per interface, counts traffic and restarts itself through a
// watchdog after socket failures. It lives in one thread (its socket's, or a thread of its
// own) and everything it does runs there; only `initialize` is called before that thread runs.
class Worker : public QObject {
    Q_OBJECT

public:
    // Largest payload a UDP datagram can carry over IPv4.
    static constexpr std::size_t MAX_SEND_LENGTH = 65507;
    static constexpr std::size_t MAX_RECEIVE_LENGTH = 65535;

    explicit Worker(QObject* parent = nullptr);
    ~Worker() override;

    void initialize(qulonglong watchdogTimeout, const QString& rxAddress, ushort rxPort, ushort txPort,
        bool separateRxTxSockets, const std::set<QString>& multicastGroups,
        const std::set<QString>& multicastListeningInterfaces, const std::set<QString>& multicastOutgoingInterfaces,
        bool inputEnabled, bool multicastLoopback);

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

    std::size_t cacheSize() const;
    bool resizeCache(std::size_t size);
    void clearCache();
    void releaseCache();

    static QString socketStateToString(QAbstractSocket::SocketState socketState);

public Q_SLOTS:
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

Q_SIGNALS:
    void isBoundedChanged(bool isBounded);
    void socketError(int error, QString description);
    void multicastGroupJoined(QString group, QString interfaceName);
    void multicastGroupLeaved(QString group, QString interfaceName);
    void queueStartWatchdog();
    void datagramReceived(netudp::SharedDatagram datagram);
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

    bool socketJoinMulticastGroup(const QString& group, const QString& interfaceName);
    bool socketLeaveMulticastGroup(const QString& group, const QString& interfaceName);
    bool joinAndTrackMulticastGroup(const QString& group, const QString& interfaceName);
    void tryJoinAllAvailableInterfaces();
    void tryLeaveAllAvailableInterfaces();
    void createMulticastSocketForInterface(const IInterface& iface);
    void createMulticastOutputSockets();
    void destroyMulticastOutputSockets();
    void setMulticastLoopbackToSocket() const;
    void setMulticastTtl(std::uint8_t ttl);
    void startListeningMulticastInterfaceWatcher();
    void stopListeningMulticastInterfaceWatcher();
    void startOutputMulticastInterfaceWatcher();
    void stopOutputMulticastInterfaceWatcher();

private Q_SLOTS:
    void armWatchdog();
    void onWatchdogTimeout();
    void onCounterTick();
    void onListeningWatcherTick();
    void onOutputWatcherTick();

private:
    struct Private;

    bool isUsable(const IInterface& iface) const;
    bool bindSockets();
    void connectSockets();
    // The read loop through Qt's own reads, where native reading is not available.
    void readWithQt();
    void dropEmptyDatagram();
    // The receive steps below return false when the read loop must stop (a restart is coming).
    bool restartOnBadDatagram();
    bool refuseTooLong(std::size_t length);
    bool receiveNative();
    bool receiveOne(QUdpSocket* socket);
    // Checks a payload and copies an accepted one into `datagram` (left null when dropped).
    bool admitPayload(const std::uint8_t* bytes, std::size_t length, SharedDatagram& datagram);
    void deliver(const SharedDatagram& datagram);
    bool checkSendable(const SharedDatagram& datagram) const;
    qint64 sendMulticast(const Datagram& datagram, const QHostAddress& address);
    void joinConfiguredGroups();
    void onOutputSocketError(const QString& name, QUdpSocket* socket);
    void releaseSocket(QUdpSocket*& socket);

    std::unique_ptr<Private> d;
};

} // namespace netudp
