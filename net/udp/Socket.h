#pragma once

#include "net/udp/DatagramRing.h"
#include "net/udp/ISocket.h"
#include "net/udp/Worker.h"

#include "common/qt/TInbox.h"

#include <chrono>
#include <memory>
#include <set>

namespace common::qt {
class WorkerThread;
}

namespace netudp {

// The UDP endpoint code and QML hold. It lives in its owner's thread and drives a worker,
// created at each start and optionally run in a thread of its own, only through signals.
// Its datagram ring is used only in the owner's thread.
class Socket : public ISocket {
    Q_OBJECT

public:
    // How long `stop` waits for a worker thread before leaving it to finish on its own.
    static constexpr std::chrono::milliseconds DEFAULT_STOP_TIMEOUT { 3000 };

    explicit Socket(QObject* parent = nullptr);
    ~Socket() override;

    std::chrono::milliseconds stopTimeout() const { return _stopTimeout; }
    void setStopTimeout(std::chrono::milliseconds timeout) { _stopTimeout = timeout; }

    QStringList multicastGroups() const override;
    QStringList multicastListeningInterfaces() const override;

public slots:
    bool setUseWorkerThread(const bool& value) override;
    bool setMulticastGroups(const QStringList& value) override;
    bool setMulticastListeningInterfaces(const QStringList& value) override;

    bool start() override;
    bool start(ushort port) override;
    bool start(const QString& address, ushort port) override;
    bool stop() override;
    bool restart() override;
    bool joinMulticastGroup(const QString& groupAddress) override;
    bool leaveMulticastGroup(const QString& groupAddress) override;
    bool leaveAllMulticastGroups() override;
    bool isMulticastGroupPresent(const QString& groupAddress) override;
    bool joinMulticastInterface(const QString& name) override;
    bool leaveMulticastInterface(const QString& name) override;
    bool leaveAllMulticastInterfaces() override;
    bool isMulticastInterfacePresent(const QString& name) override;
    void clearRxCounter() override;
    void clearTxCounter() override;
    void clearRxInvalidCounter() override;
    void clearCounters() override;
    bool sendDatagram(QJSValue datagram) override;
    bool sendDatagram(const std::uint8_t* buffer, qint64 length, const QString& address, quint16 port,
        quint8 ttl = 0) override;
    bool sendDatagram(const char* buffer, qint64 length, const QString& address, quint16 port,
        quint8 ttl = 0) override;
    bool sendDatagram(netudp::SharedDatagram datagram, const QString& address, quint16 port, quint8 ttl = 0) override;
    bool sendDatagram(netudp::SharedDatagram datagram) override;

    // Protocols return their own worker subclass.
    virtual netudp::Worker* createWorker();
    virtual netudp::SharedDatagram makeDatagram(std::size_t length);
    virtual void onDatagramReceived(const netudp::SharedDatagram& datagram);

    void onWorkerRxPerSecondsChanged(qulonglong rxBytes);
    void onWorkerTxPerSecondsChanged(qulonglong txBytes);
    void onWorkerPacketsRxPerSecondsChanged(qulonglong rxPackets);
    void onWorkerPacketsTxPerSecondsChanged(qulonglong txPackets);
    void onWorkerRxInvalidPacketsCounterChanged(qulonglong rxPackets);

signals:
    void startWorker();
    void stopWorker();
    void restartWorker();
    void joinMulticastGroupWorker(QString address);
    void leaveMulticastGroupWorker(QString address);
    void joinMulticastInterfaceWorker(QString address);
    void leaveMulticastInterfaceWorker(QString address);
    // A datagram handed to the worker (through its outbox, not through this signal).
    void sendDatagramToWorker(netudp::SharedDatagram datagram);

protected:
    bool isSendDatagramAllowed() const;
    void killWorker();

private:
    void wireWorker();
    void handToWorker(SharedDatagram datagram);
    void stopWorkerThread();
    QJSValue toScriptValue(const Datagram& datagram) const;
    SharedDatagram datagramFromScript(const QJSValue& data);

    Worker* _worker = nullptr;
    std::unique_ptr<common::qt::WorkerThread> _workerThread;
    std::chrono::milliseconds _stopTimeout = DEFAULT_STOP_TIMEOUT;
    DatagramRing _ring;
    // A child of the socket: received datagrams wait there for the socket's thread. Only the
    // current worker pushes into it (see TInbox).
    common::qt::TInbox<Datagram>* _inbox;
    // A child of the worker: datagrams to send wait there for the worker's thread, so a steady
    // stream allocates nothing (a queued call allocates its event and arguments). Only this
    // socket's thread pushes into it.
    common::qt::TInbox<Datagram>* _outbox = nullptr;
    std::set<QString> _multicastGroups;
    std::set<QString> _multicastListeningInterfaces;
};

} // namespace netudp
