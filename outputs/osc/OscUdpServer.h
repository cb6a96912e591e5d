#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace netudp {
class Datagram;
class Socket;
using SharedDatagram = std::shared_ptr<Datagram>;
} // namespace netudp

namespace tesmir {

// The UDP endpoint of the OSC modules: received datagrams come out decoded as `received`,
// message maps given to `send` leave as datagrams to `txAddress`:`txPort` or to the address
// and port named in the call. Its socket works on a thread of its own with separate receive
// and transmit sockets; everything here runs on the thread that owns the endpoint.
class OscUdpServer : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint64 rxBytesPerSeconds READ rxBytesPerSeconds NOTIFY rxBytesPerSecondsChanged)
    Q_PROPERTY(quint64 txBytesPerSeconds READ txBytesPerSeconds NOTIFY txBytesPerSecondsChanged)
    Q_PROPERTY(quint64 rxBytesTotal READ rxBytesTotal NOTIFY rxBytesTotalChanged)
    Q_PROPERTY(quint64 txBytesTotal READ txBytesTotal NOTIFY txBytesTotalChanged)
    Q_PROPERTY(quint64 packetSentCount READ packetSentCount NOTIFY packetSentCountChanged)
    Q_PROPERTY(quint64 packetReceivedCount READ packetReceivedCount NOTIFY packetReceivedCountChanged)
    Q_PROPERTY(bool rxEnabled READ rxEnabled WRITE setRxEnabled NOTIFY rxEnabledChanged)
    Q_PROPERTY(QString rxAddress READ rxAddress WRITE setRxAddress NOTIFY rxAddressChanged)
    Q_PROPERTY(quint16 rxPort READ rxPort WRITE setRxPort NOTIFY rxPortChanged)
    Q_PROPERTY(bool multicastLoopback READ multicastLoopback WRITE setMulticastLoopback NOTIFY multicastLoopbackChanged)
    Q_PROPERTY(bool txEnabled READ txEnabled WRITE setTxEnabled NOTIFY txEnabledChanged)
    Q_PROPERTY(QString txAddress READ txAddress WRITE setTxAddress NOTIFY txAddressChanged)
    Q_PROPERTY(quint16 txPort READ txPort WRITE setTxPort NOTIFY txPortChanged)

public:
    // Room for one encoded message.
    static constexpr std::size_t DATAGRAM_SIZE = 8192;

    explicit OscUdpServer(QObject* parent = nullptr);

    quint64 rxBytesPerSeconds() const { return _rxBytesPerSeconds; }
    quint64 txBytesPerSeconds() const { return _txBytesPerSeconds; }
    quint64 rxBytesTotal() const { return _rxBytesTotal; }
    quint64 txBytesTotal() const { return _txBytesTotal; }
    quint64 packetSentCount() const { return _packetSentCount; }
    quint64 packetReceivedCount() const { return _packetReceivedCount; }
    bool rxEnabled() const { return _rxEnabled; }
    QString rxAddress() const { return _rxAddress; }
    quint16 rxPort() const { return _rxPort; }
    bool multicastLoopback() const { return _multicastLoopback; }
    bool txEnabled() const { return _txEnabled; }
    QString txAddress() const { return _txAddress; }
    quint16 txPort() const { return _txPort; }
    // The receive port was held by another socket of this machine when it bound: a datagram sent
    // to it reaches only one of them (a multicast one reaches all, and is left out).
    bool rxPortShared() const;

    // Each compares, stores, emits its change signal and returns true only on a change.
    virtual bool setRxBytesPerSeconds(const quint64& value);
    virtual bool setTxBytesPerSeconds(const quint64& value);
    virtual bool setRxBytesTotal(const quint64& value);
    virtual bool setTxBytesTotal(const quint64& value);
    virtual bool setPacketSentCount(const quint64& value);
    virtual bool setPacketReceivedCount(const quint64& value);
    virtual bool setRxEnabled(const bool& value);
    virtual bool setRxAddress(const QString& value);
    virtual bool setRxPort(const quint16& value);
    virtual bool setMulticastLoopback(const bool& value);
    virtual bool setTxEnabled(const bool& value);
    virtual bool setTxAddress(const QString& value);
    virtual bool setTxPort(const quint16& value);

    // Decodes one datagram into `received`, or reports `receiveError`.
    void onReceive(const std::uint8_t* data, const std::size_t& size);

    // One written message to `txAddress`:`txPort`; true when the datagram left.
    bool sendPacket(const std::uint8_t* data, std::size_t size);

public slots:
    // [message map, optional address, optional port]; true when the datagram left.
    bool send(const QVariantList& arguments);

signals:
    void rxBytesPerSecondsChanged(quint64 value);
    void txBytesPerSecondsChanged(quint64 value);
    void rxBytesTotalChanged(quint64 value);
    void txBytesTotalChanged(quint64 value);
    void packetSentCountChanged(quint64 value);
    void packetReceivedCountChanged(quint64 value);
    void rxEnabledChanged(bool value);
    void rxAddressChanged(QString value);
    void rxPortChanged(quint16 value);
    void multicastLoopbackChanged(bool value);
    void txEnabledChanged(bool value);
    void txAddressChanged(QString value);
    void txPortChanged(quint16 value);

    void received(QVariantMap message);
    void sendError(QString error);
    void receiveError(QString error);
    void statusChanged(bool isError, QString status);

private:
    void wireSocket();
    bool destination(const QVariantList& arguments, QString& address, quint16& port);
    netudp::SharedDatagram makeDatagram(const QString& address, quint16 port);

    netudp::Socket* _socket;
    quint64 _rxBytesPerSeconds = 0;
    quint64 _txBytesPerSeconds = 0;
    quint64 _rxBytesTotal = 0;
    quint64 _txBytesTotal = 0;
    quint64 _packetSentCount = 0;
    quint64 _packetReceivedCount = 0;
    bool _rxEnabled = true;
    QString _rxAddress;
    quint16 _rxPort = 0;
    bool _multicastLoopback = false;
    bool _txEnabled = true;
    QString _txAddress;
    quint16 _txPort = 0;
};

} // namespace tesmir
