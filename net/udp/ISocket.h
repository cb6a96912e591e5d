#pragma once

#include "net/udp/Datagram.h"

#include <QJSValue>
#include <QObject>
#include <QStringList>

namespace netudp {

// What code and QML see of a UDP endpoint: its settings and traffic counters as properties,
// and its operations as pure virtual slots. Lives in its owner's thread.
class ISocket : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool isBounded READ isBounded NOTIFY isBoundedChanged)
    Q_PROPERTY(qulonglong watchdogPeriod READ watchdogPeriod WRITE setWatchdogPeriod RESET resetWatchdogPeriod NOTIFY watchdogPeriodChanged)
    Q_PROPERTY(QString rxAddress READ rxAddress WRITE setRxAddress RESET resetRxAddress NOTIFY rxAddressChanged)
    Q_PROPERTY(ushort rxPort READ rxPort WRITE setRxPort RESET resetRxPort NOTIFY rxPortChanged)
    Q_PROPERTY(ushort txPort READ txPort WRITE setTxPort RESET resetTxPort NOTIFY txPortChanged)
    Q_PROPERTY(bool separateRxTxSockets READ separateRxTxSockets WRITE setSeparateRxTxSockets RESET resetSeparateRxTxSockets NOTIFY separateRxTxSocketsChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled RESET resetInputEnabled NOTIFY inputEnabledChanged)
    Q_PROPERTY(bool useWorkerThread READ useWorkerThread WRITE setUseWorkerThread RESET resetUseWorkerThread NOTIFY useWorkerThreadChanged)
    Q_PROPERTY(QStringList multicastGroups READ multicastGroups WRITE setMulticastGroups RESET resetMulticastGroups NOTIFY multicastGroupsChanged)
    Q_PROPERTY(QStringList multicastListeningInterfaces READ multicastListeningInterfaces WRITE setMulticastListeningInterfaces RESET resetMulticastListeningInterfaces NOTIFY multicastListeningInterfacesChanged)
    Q_PROPERTY(QStringList multicastOutgoingInterfaces READ multicastOutgoingInterfaces WRITE setMulticastOutgoingInterfaces RESET resetMulticastOutgoingInterfaces NOTIFY multicastOutgoingInterfacesChanged)
    Q_PROPERTY(bool multicastLoopback READ multicastLoopback WRITE setMulticastLoopback RESET resetMulticastLoopback NOTIFY multicastLoopbackChanged)
    Q_PROPERTY(qulonglong rxBytesPerSeconds READ rxBytesPerSeconds NOTIFY rxBytesPerSecondsChanged)
    Q_PROPERTY(qulonglong txBytesPerSeconds READ txBytesPerSeconds NOTIFY txBytesPerSecondsChanged)
    Q_PROPERTY(qulonglong rxBytesTotal READ rxBytesTotal NOTIFY rxBytesTotalChanged)
    Q_PROPERTY(qulonglong txBytesTotal READ txBytesTotal NOTIFY txBytesTotalChanged)
    Q_PROPERTY(qulonglong rxPacketsPerSeconds READ rxPacketsPerSeconds NOTIFY rxPacketsPerSecondsChanged)
    Q_PROPERTY(qulonglong txPacketsPerSeconds READ txPacketsPerSeconds NOTIFY txPacketsPerSecondsChanged)
    Q_PROPERTY(qulonglong rxPacketsTotal READ rxPacketsTotal NOTIFY rxPacketsTotalChanged)
    Q_PROPERTY(qulonglong txPacketsTotal READ txPacketsTotal NOTIFY txPacketsTotalChanged)
    Q_PROPERTY(qulonglong rxInvalidPacketTotal READ rxInvalidPacketTotal NOTIFY rxInvalidPacketTotalChanged)

public:
    static constexpr qulonglong DEFAULT_WATCHDOG_PERIOD = 5000;

    explicit ISocket(QObject* parent = nullptr);

    bool isRunning() const { return _isRunning; }
    bool isBounded() const { return _isBounded; }
    qulonglong watchdogPeriod() const { return _watchdogPeriod; }
    QString rxAddress() const { return _rxAddress; }
    ushort rxPort() const { return _rxPort; }
    ushort txPort() const { return _txPort; }
    bool separateRxTxSockets() const { return _separateRxTxSockets; }
    bool inputEnabled() const { return _inputEnabled; }
    bool useWorkerThread() const { return _useWorkerThread; }
    QStringList multicastOutgoingInterfaces() const { return _multicastOutgoingInterfaces; }
    bool multicastLoopback() const { return _multicastLoopback; }
    qulonglong rxBytesPerSeconds() const { return _rxBytesPerSeconds; }
    qulonglong txBytesPerSeconds() const { return _txBytesPerSeconds; }
    qulonglong rxBytesTotal() const { return _rxBytesTotal; }
    qulonglong txBytesTotal() const { return _txBytesTotal; }
    qulonglong rxPacketsPerSeconds() const { return _rxPacketsPerSeconds; }
    qulonglong txPacketsPerSeconds() const { return _txPacketsPerSeconds; }
    qulonglong rxPacketsTotal() const { return _rxPacketsTotal; }
    qulonglong txPacketsTotal() const { return _txPacketsTotal; }
    qulonglong rxInvalidPacketTotal() const { return _rxInvalidPacketTotal; }

    void resetWatchdogPeriod() { setWatchdogPeriod(DEFAULT_WATCHDOG_PERIOD); }
    void resetRxAddress() { setRxAddress(QString()); }
    void resetRxPort() { setRxPort(0); }
    void resetTxPort() { setTxPort(0); }
    void resetSeparateRxTxSockets() { setSeparateRxTxSockets(false); }
    void resetInputEnabled() { setInputEnabled(true); }
    void resetUseWorkerThread() { setUseWorkerThread(false); }
    void resetMulticastGroups() { setMulticastGroups({}); }
    void resetMulticastListeningInterfaces() { setMulticastListeningInterfaces({}); }
    void resetMulticastOutgoingInterfaces() { setMulticastOutgoingInterfaces({}); }
    void resetMulticastLoopback() { setMulticastLoopback(false); }

    // State the socket reports: code sets it, QML only reads it.
    virtual bool setRunning(const bool& value);
    virtual bool setBounded(const bool& value);
    virtual bool setRxBytesPerSeconds(const qulonglong& value);
    virtual bool setTxBytesPerSeconds(const qulonglong& value);
    virtual bool setRxBytesTotal(const qulonglong& value);
    virtual bool setTxBytesTotal(const qulonglong& value);
    virtual bool setRxPacketsPerSeconds(const qulonglong& value);
    virtual bool setTxPacketsPerSeconds(const qulonglong& value);
    virtual bool setRxPacketsTotal(const qulonglong& value);
    virtual bool setTxPacketsTotal(const qulonglong& value);
    virtual bool setRxInvalidPacketTotal(const qulonglong& value);

public Q_SLOTS:
    virtual bool setWatchdogPeriod(const qulonglong& value);
    virtual bool setRxAddress(const QString& value);
    virtual bool setRxPort(const ushort& value);
    virtual bool setTxPort(const ushort& value);
    virtual bool setSeparateRxTxSockets(const bool& value);
    virtual bool setInputEnabled(const bool& value);
    virtual bool setUseWorkerThread(const bool& value);
    virtual QStringList multicastGroups() const = 0;
    virtual bool setMulticastGroups(const QStringList& value) = 0;
    virtual QStringList multicastListeningInterfaces() const = 0;
    virtual bool setMulticastListeningInterfaces(const QStringList& value) = 0;
    virtual bool setMulticastOutgoingInterfaces(const QStringList& value);
    virtual bool setMulticastLoopback(const bool& value);

    virtual bool start() = 0;
    virtual bool start(ushort port) = 0;
    virtual bool start(const QString& address, ushort port) = 0;
    virtual bool stop() = 0;
    virtual bool restart() = 0;
    virtual bool joinMulticastGroup(const QString& groupAddress) = 0;
    virtual bool leaveMulticastGroup(const QString& groupAddress) = 0;
    virtual bool leaveAllMulticastGroups() = 0;
    virtual bool isMulticastGroupPresent(const QString& groupAddress) = 0;
    virtual bool joinMulticastInterface(const QString& name) = 0;
    virtual bool leaveMulticastInterface(const QString& name) = 0;
    virtual bool leaveAllMulticastInterfaces() = 0;
    virtual bool isMulticastInterfacePresent(const QString& name) = 0;
    virtual void clearRxCounter() = 0;
    virtual void clearTxCounter() = 0;
    virtual void clearRxInvalidCounter() = 0;
    virtual void clearCounters() = 0;
    virtual bool sendDatagram(QJSValue datagram) = 0;
    virtual bool sendDatagram(const std::uint8_t* buffer, qint64 length, const QString& address, quint16 port,
        quint8 ttl = 0) = 0;
    virtual bool sendDatagram(const char* buffer, qint64 length, const QString& address, quint16 port,
        quint8 ttl = 0) = 0;
    virtual bool sendDatagram(netudp::SharedDatagram datagram, const QString& address, quint16 port, quint8 ttl = 0) = 0;
    virtual bool sendDatagram(netudp::SharedDatagram datagram) = 0;

Q_SIGNALS:
    void isRunningChanged(bool value);
    void isBoundedChanged(bool value);
    void watchdogPeriodChanged(qulonglong value);
    void rxAddressChanged(QString value);
    void rxPortChanged(ushort value);
    void txPortChanged(ushort value);
    void separateRxTxSocketsChanged(bool value);
    void inputEnabledChanged(bool value);
    void useWorkerThreadChanged(bool value);
    void multicastGroupsChanged(QStringList value);
    void multicastListeningInterfacesChanged(QStringList value);
    void multicastOutgoingInterfacesChanged(QStringList value);
    void multicastLoopbackChanged(bool value);
    void rxBytesPerSecondsChanged(qulonglong value);
    void txBytesPerSecondsChanged(qulonglong value);
    void rxBytesTotalChanged(qulonglong value);
    void txBytesTotalChanged(qulonglong value);
    void rxPacketsPerSecondsChanged(qulonglong value);
    void txPacketsPerSecondsChanged(qulonglong value);
    void rxPacketsTotalChanged(qulonglong value);
    void txPacketsTotalChanged(qulonglong value);
    void rxInvalidPacketTotalChanged(qulonglong value);

    void socketError(int error, QString description);
    void multicastGroupJoined(QString group, QString interfaceName);
    void multicastGroupLeaved(QString group, QString interfaceName);
    void sharedDatagramReceived(netudp::SharedDatagram datagram);
    void datagramReceived(QJSValue datagram);

private:
    bool _isRunning = false;
    bool _isBounded = false;
    qulonglong _watchdogPeriod = DEFAULT_WATCHDOG_PERIOD;
    QString _rxAddress;
    ushort _rxPort = 0;
    ushort _txPort = 0;
    bool _separateRxTxSockets = false;
    bool _inputEnabled = true;
    bool _useWorkerThread = false;
    QStringList _multicastOutgoingInterfaces;
    bool _multicastLoopback = false;
    qulonglong _rxBytesPerSeconds = 0;
    qulonglong _txBytesPerSeconds = 0;
    qulonglong _rxBytesTotal = 0;
    qulonglong _txBytesTotal = 0;
    qulonglong _rxPacketsPerSeconds = 0;
    qulonglong _txPacketsPerSeconds = 0;
    qulonglong _rxPacketsTotal = 0;
    qulonglong _txPacketsTotal = 0;
    qulonglong _rxInvalidPacketTotal = 0;
};

} // namespace netudp
