#pragma once

#include <QObject>
#include <QString>

namespace net::tcp {

// One TCP connection as code and QML see it: settings, state and traffic counters.
// Every setter compares, stores, emits its change signal and returns true only on a change.
class ISocket : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(qulonglong watchdogPeriod READ watchdogPeriod WRITE setWatchdogPeriod RESET resetWatchdogPeriod NOTIFY watchdogPeriodChanged)
    Q_PROPERTY(QString localAddress READ localAddress NOTIFY localAddressChanged)
    Q_PROPERTY(quint16 localPort READ localPort NOTIFY localPortChanged)
    Q_PROPERTY(QString peerAddress READ peerAddress WRITE setPeerAddress RESET resetPeerAddress NOTIFY peerAddressChanged)
    Q_PROPERTY(quint16 peerPort READ peerPort WRITE setPeerPort RESET resetPeerPort NOTIFY peerPortChanged)
    Q_PROPERTY(quintptr socketDescriptor READ socketDescriptor WRITE setSocketDescriptor RESET resetSocketDescriptor NOTIFY socketDescriptorChanged)
    Q_PROPERTY(bool useWorkerThread READ useWorkerThread WRITE setUseWorkerThread RESET resetUseWorkerThread NOTIFY useWorkerThreadChanged)
    Q_PROPERTY(bool noDelay READ noDelay WRITE setNoDelay RESET resetNoDelay NOTIFY noDelayChanged)
    Q_PROPERTY(qulonglong maxBytesToWrite READ maxBytesToWrite WRITE setMaxBytesToWrite RESET resetMaxBytesToWrite NOTIFY maxBytesToWriteChanged)
    Q_PROPERTY(qulonglong rxBytesPerSeconds READ rxBytesPerSeconds NOTIFY rxBytesPerSecondsChanged)
    Q_PROPERTY(qulonglong txBytesPerSeconds READ txBytesPerSeconds NOTIFY txBytesPerSecondsChanged)
    Q_PROPERTY(qulonglong rxBytesTotal READ rxBytesTotal NOTIFY rxBytesTotalChanged)
    Q_PROPERTY(qulonglong txBytesTotal READ txBytesTotal NOTIFY txBytesTotalChanged)

public:
    static constexpr qulonglong DEFAULT_WATCHDOG_PERIOD = 5000;
    // Bytes a slow peer may leave unsent before the connection is dropped.
    static constexpr qulonglong DEFAULT_MAX_BYTES_TO_WRITE = 64ull * 1024 * 1024;

    explicit ISocket(QObject* parent = nullptr);

    bool isRunning() const { return _isRunning; }
    bool isConnected() const { return _isConnected; }
    qulonglong watchdogPeriod() const { return _watchdogPeriod; }
    QString localAddress() const { return _localAddress; }
    quint16 localPort() const { return _localPort; }
    QString peerAddress() const { return _peerAddress; }
    quint16 peerPort() const { return _peerPort; }
    quintptr socketDescriptor() const { return _socketDescriptor; }
    bool useWorkerThread() const { return _useWorkerThread; }
    bool noDelay() const { return _noDelay; }
    qulonglong maxBytesToWrite() const { return _maxBytesToWrite; }
    qulonglong rxBytesPerSeconds() const { return _rxBytesPerSeconds; }
    qulonglong txBytesPerSeconds() const { return _txBytesPerSeconds; }
    qulonglong rxBytesTotal() const { return _rxBytesTotal; }
    qulonglong txBytesTotal() const { return _txBytesTotal; }

    void resetWatchdogPeriod() { setWatchdogPeriod(DEFAULT_WATCHDOG_PERIOD); }
    void resetPeerAddress() { setPeerAddress(QString()); }
    void resetPeerPort() { setPeerPort(0); }
    void resetSocketDescriptor() { setSocketDescriptor(0); }
    void resetUseWorkerThread() { setUseWorkerThread(false); }
    void resetNoDelay() { setNoDelay(true); }
    void resetMaxBytesToWrite() { setMaxBytesToWrite(DEFAULT_MAX_BYTES_TO_WRITE); }

    // State the connection reports: code sets it, QML only reads it.
    virtual bool setRunning(const bool& value);
    virtual bool setConnected(const bool& value);
    virtual bool setLocalAddress(const QString& value);
    virtual bool setLocalPort(const quint16& value);
    virtual bool setRxBytesPerSeconds(const qulonglong& value);
    virtual bool setTxBytesPerSeconds(const qulonglong& value);
    virtual bool setRxBytesTotal(const qulonglong& value);
    virtual bool setTxBytesTotal(const qulonglong& value);

public Q_SLOTS:
    virtual bool setWatchdogPeriod(const qulonglong& value);
    virtual bool setPeerAddress(const QString& value);
    virtual bool setPeerPort(const quint16& value);
    virtual bool setSocketDescriptor(const quintptr& value);
    virtual bool setUseWorkerThread(const bool& value);
    virtual bool setNoDelay(const bool& value);
    virtual bool setMaxBytesToWrite(const qulonglong& value);

    virtual bool start() = 0;
    virtual bool start(quintptr socketDescriptor) = 0;
    virtual bool start(QString host, quint16 port) = 0;
    virtual bool stop() = 0;
    virtual bool restart() = 0;
    virtual void clearRxCounter() = 0;
    virtual void clearTxCounter() = 0;
    virtual void clearCounters() = 0;

Q_SIGNALS:
    void isRunningChanged(bool value);
    void isConnectedChanged(bool value);
    void watchdogPeriodChanged(qulonglong value);
    void localAddressChanged(QString value);
    void localPortChanged(quint16 value);
    void peerAddressChanged(QString value);
    void peerPortChanged(quint16 value);
    void socketDescriptorChanged(quintptr value);
    void useWorkerThreadChanged(bool value);
    void noDelayChanged(bool value);
    void maxBytesToWriteChanged(qulonglong value);
    void rxBytesPerSecondsChanged(qulonglong value);
    void txBytesPerSecondsChanged(qulonglong value);
    void rxBytesTotalChanged(qulonglong value);
    void txBytesTotalChanged(qulonglong value);

    void socketError(int error, QString description);
    void startSuccess(QString address, quint16 port);
    void startFailed();

private:
    bool _isRunning = false;
    bool _isConnected = false;
    qulonglong _watchdogPeriod = DEFAULT_WATCHDOG_PERIOD;
    QString _localAddress;
    quint16 _localPort = 0;
    QString _peerAddress;
    quint16 _peerPort = 0;
    quintptr _socketDescriptor = 0;
    bool _useWorkerThread = false;
    bool _noDelay = true;
    qulonglong _maxBytesToWrite = DEFAULT_MAX_BYTES_TO_WRITE;
    qulonglong _rxBytesPerSeconds = 0;
    qulonglong _txBytesPerSeconds = 0;
    qulonglong _rxBytesTotal = 0;
    qulonglong _txBytesTotal = 0;
};

} // namespace net::tcp
