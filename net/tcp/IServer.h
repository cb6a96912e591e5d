#pragma once

#include "listmodel/Ivra.h"
#include "net/tcp/Socket.h"

#include <QList>
#include <QString>

namespace net::tcp {

// A TCP listener whose accepted clients form a list model (roles "qtObject", "peerAddress"
// and "peerPort"). Every setter compares, stores, emits its change signal and returns true
// only on a change.
class IServer : public ivra::Ivra<Socket> {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool isListening READ isListening NOTIFY isListeningChanged)
    Q_PROPERTY(qulonglong watchdogPeriod READ watchdogPeriod WRITE setWatchdogPeriod RESET resetWatchdogPeriod NOTIFY watchdogPeriodChanged)
    // Address to bind; empty means every IPv4 interface.
    Q_PROPERTY(QString address READ address WRITE setAddress RESET resetAddress NOTIFY addressChanged)
    Q_PROPERTY(quint16 port READ port WRITE setPort RESET resetPort NOTIFY portChanged)
    Q_PROPERTY(bool useWorkerThread READ useWorkerThread WRITE setUseWorkerThread RESET resetUseWorkerThread NOTIFY useWorkerThreadChanged)
    Q_PROPERTY(bool noDelay READ noDelay WRITE setNoDelay RESET resetNoDelay NOTIFY noDelayChanged)
    Q_PROPERTY(int maxClientCount READ maxClientCount WRITE setMaxClientCount RESET resetMaxClientCount NOTIFY maxClientCountChanged)

public:
    static constexpr qulonglong DEFAULT_WATCHDOG_PERIOD = 1000;
    static constexpr int DEFAULT_MAX_CLIENT_COUNT = 32;

    explicit IServer(QObject* parent = nullptr);

    bool isRunning() const { return _isRunning; }
    bool isListening() const { return _isListening; }
    qulonglong watchdogPeriod() const { return _watchdogPeriod; }
    QString address() const { return _address; }
    quint16 port() const { return _port; }
    bool useWorkerThread() const { return _useWorkerThread; }
    bool noDelay() const { return _noDelay; }
    int maxClientCount() const { return _maxClientCount; }

    void resetWatchdogPeriod() { setWatchdogPeriod(DEFAULT_WATCHDOG_PERIOD); }
    void resetAddress() { setAddress(QString()); }
    void resetPort() { setPort(0); }
    void resetUseWorkerThread() { setUseWorkerThread(false); }
    void resetNoDelay() { setNoDelay(true); }
    void resetMaxClientCount() { setMaxClientCount(DEFAULT_MAX_CLIENT_COUNT); }

    // State the server reports: code sets it, QML only reads it.
    virtual bool setRunning(const bool& value);
    virtual bool setListening(const bool& value);

public Q_SLOTS:
    virtual bool setWatchdogPeriod(const qulonglong& value);
    virtual bool setAddress(const QString& value);
    virtual bool setPort(const quint16& value);
    virtual bool setUseWorkerThread(const bool& value);
    virtual bool setNoDelay(const bool& value);
    virtual bool setMaxClientCount(const int& value);

    virtual bool start() = 0;
    virtual bool start(quint16 port) = 0;
    virtual bool start(QString address, quint16 port) = 0;
    virtual bool stop() = 0;
    virtual bool restart() = 0;
    virtual net::tcp::Socket* getSocket(QString address, quint16 port) = 0;
    virtual QList<net::tcp::Socket*> getSockets(QString address) = 0;
    virtual void disconnectFrom(QString address, quint16 port) = 0;
    virtual void disconnectFrom(QString address) = 0;

Q_SIGNALS:
    void isRunningChanged(bool value);
    void isListeningChanged(bool value);
    void watchdogPeriodChanged(qulonglong value);
    void addressChanged(QString value);
    void portChanged(quint16 value);
    void useWorkerThreadChanged(bool value);
    void noDelayChanged(bool value);
    void maxClientCountChanged(int value);

    // Addresses and ports are those of the remote peer.
    void acceptError(int error, QString description);
    void newClient(QString address, quint16 port);
    void clientLost(QString address, quint16 port);
    void clientRefused(QString address, quint16 port);

private:
    bool _isRunning = false;
    bool _isListening = false;
    qulonglong _watchdogPeriod = DEFAULT_WATCHDOG_PERIOD;
    QString _address;
    quint16 _port = 0;
    bool _useWorkerThread = false;
    bool _noDelay = true;
    int _maxClientCount = DEFAULT_MAX_CLIENT_COUNT;
};

} // namespace net::tcp
