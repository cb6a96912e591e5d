#pragma once

#include "net/session/Application.h"
#include "net/session/ApplicationList.h"

#include "net/udp/Socket.h"

#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <functional>

class QTimer;

namespace netsession {
namespace fbs {
struct Notify;
}

// The local program's presence on the LAN: announces itself, lists the applications of
// the same appName it hears and, once asked to join, elects a master among those of its
// sessionName. Announcements are unauthenticated, so the list is capped and new senders
// are rate limited. Lives on one thread; the socket has no worker thread.
class Session : public Application {
    Q_OBJECT
    Q_PROPERTY(ushort notifyPort READ notifyPort WRITE setNotifyPort NOTIFY notifyPortChanged)
    Q_PROPERTY(QString notifyAddress READ notifyAddress WRITE setNotifyAddress NOTIFY notifyAddressChanged)
    Q_PROPERTY(bool allowLoopback READ allowLoopback WRITE setallowLoopback NOTIFY allowLoopbackChanged)
    Q_PROPERTY(qulonglong notifyInterval READ notifyInterval WRITE setNotifyInterval NOTIFY notifyIntervalChanged)
    Q_PROPERTY(qulonglong minimumJoiningListenTimeout READ minimumJoiningListenTimeout WRITE
            setMinimumJoiningListenTimeout NOTIFY minimumJoiningListenTimeoutChanged)
    Q_PROPERTY(qulonglong joiningTimeout READ joiningTimeout WRITE setJoiningTimeout NOTIFY joiningTimeoutChanged)
    Q_PROPERTY(qulonglong ultraPriorityTimeout READ ultraPriorityTimeout WRITE setUltraPriorityTimeout NOTIFY
            ultraPriorityTimeoutChanged)
    Q_PROPERTY(qulonglong lostTimeout READ lostTimeout WRITE setLostTimeout NOTIFY lostTimeoutChanged)
    Q_PROPERTY(bool masterAsSlaveDetected READ masterAsSlaveDetected NOTIFY masterAsSlaveDetectedChanged)
    Q_PROPERTY(bool conflictDetected READ conflictDetected NOTIFY conflictDetectedChanged)
    Q_PROPERTY(netsession::ApplicationList* applications READ applications NOTIFY applicationsChanged)
    Q_PROPERTY(netsession::Application* master READ master NOTIFY masterChanged)
    Q_PROPERTY(netudp::Socket* socket READ socket NOTIFY socketChanged)
    Q_PROPERTY(uint maxApplications READ maxApplications WRITE setMaxApplications NOTIFY maxApplicationsChanged)
    Q_PROPERTY(uint maxNewApplicationsPerSecond READ maxNewApplicationsPerSecond WRITE
            setMaxNewApplicationsPerSecond NOTIFY maxNewApplicationsPerSecondChanged)

public:
    using Filter = std::function<bool(const Application*)>;

    explicit Session(QObject* parent = nullptr);

    ushort notifyPort() const { return _notifyPort; }
    QString notifyAddress() const { return _notifyAddress; }
    bool allowLoopback() const { return _allowLoopback; }
    qulonglong notifyInterval() const { return _notifyInterval; }
    qulonglong minimumJoiningListenTimeout() const { return _minimumJoiningListenTimeout; }
    qulonglong joiningTimeout() const { return _joiningTimeout; }
    qulonglong ultraPriorityTimeout() const { return _ultraPriorityTimeout; }
    qulonglong lostTimeout() const { return _lostTimeout; }
    bool masterAsSlaveDetected() const { return _masterAsSlaveDetected; }
    bool conflictDetected() const { return _conflictDetected; }
    ApplicationList* applications() const { return _applications; }
    Application* master() const { return _master; }
    netudp::Socket* socket() const { return _socket; }
    uint maxApplications() const { return _maxApplications; }
    uint maxNewApplicationsPerSecond() const { return _maxNewApplicationsPerSecond; }

    bool setPriority(const uchar& value) override;

    virtual bool setNotifyPort(const ushort& value);
    virtual bool setNotifyAddress(const QString& value);
    virtual bool setallowLoopback(const bool& value);
    virtual bool setNotifyInterval(const qulonglong& value);
    virtual bool setMinimumJoiningListenTimeout(const qulonglong& value);
    virtual bool setJoiningTimeout(const qulonglong& value);
    virtual bool setUltraPriorityTimeout(const qulonglong& value);
    virtual bool setLostTimeout(const qulonglong& value);
    virtual bool setMasterAsSlaveDetected(const bool& value);
    virtual bool setConflictDetected(const bool& value);
    virtual bool setApplications(ApplicationList* const& value);
    virtual bool setMaster(Application* const& value);
    virtual bool setSocket(netudp::Socket* const& value);
    virtual bool setMaxApplications(const uint& value);
    virtual bool setMaxNewApplicationsPerSecond(const uint& value);

    bool isMaster() const;
    bool canSendMessage() const;
    bool isSessionCompatible(const Application* application) const;
    bool hasMorePriority(const Application* application) const;

    void installFilter(Filter filter);
    void installSessionFilter(Filter filter);

    // Checks one received datagram and applies it when it is a valid announcement.
    void receiveDatagram(const std::uint8_t* data, std::size_t length);
    bool filter(const fbs::Notify* notify) const;
    void receiveMessage(const fbs::Notify* notify);
    void sendNotify() const;
    void sendMessage(const std::uint8_t* data, std::size_t length) const;

    void update();
    void updatePriority();
    void updateSendNotify();
    void updateTimedOutApps();
    void updateState();

public slots:
    void start();
    void stop();
    void join();
    void leave();

signals:
    void notifyPortChanged(ushort notifyPort);
    void notifyAddressChanged(QString notifyAddress);
    void allowLoopbackChanged(bool allowLoopback);
    void notifyIntervalChanged(qulonglong notifyInterval);
    void minimumJoiningListenTimeoutChanged(qulonglong minimumJoiningListenTimeout);
    void joiningTimeoutChanged(qulonglong joiningTimeout);
    void ultraPriorityTimeoutChanged(qulonglong ultraPriorityTimeout);
    void lostTimeoutChanged(qulonglong lostTimeout);
    void masterAsSlaveDetectedChanged(bool masterAsSlaveDetected);
    void conflictDetectedChanged(bool conflictDetected);
    void applicationsChanged(netsession::ApplicationList* applications);
    void masterChanged(netsession::Application* master);
    void socketChanged(netudp::Socket* socket);
    void maxApplicationsChanged(uint maxApplications);
    void maxNewApplicationsPerSecondChanged(uint maxNewApplicationsPerSecond);

private:
    void onDatagramReceived(const netudp::SharedDatagram& datagram);
    void onApplicationRemoved(Application* application);
    void removeAll(const Filter& lost);
    Application* ownEntry() const;
    void updateJoining(std::uint64_t now);
    void updateMaster();
    // Admission of a sender not yet listed: the own uid always, others within the cap
    // and the rate of new senders.
    bool admitNewApplication(const QString& uid);
    void rollAdmissionWindow(std::uint64_t now);

    ushort _notifyPort = 12345;
    QString _notifyAddress = QStringLiteral("239.1.2.3");
    bool _allowLoopback = true;
    qulonglong _notifyInterval = 1000;
    qulonglong _minimumJoiningListenTimeout = 1000;
    qulonglong _joiningTimeout = 2000;
    qulonglong _ultraPriorityTimeout = 10000;
    qulonglong _lostTimeout = 5000;
    bool _masterAsSlaveDetected = false;
    bool _conflictDetected = false;
    ApplicationList* _applications = nullptr;
    Application* _master = nullptr;
    netudp::Socket* _socket = nullptr;
    uint _maxApplications = 256;
    uint _maxNewApplicationsPerSecond = 32;

    QTimer* _updateTimer = nullptr;
    std::uint64_t _lastNotifyTime = 0;
    std::uint64_t _joiningStartTime = 0;
    std::uint64_t _priorityChangedTime = 0;
    uchar _restorePriority = 1;
    Filter _applicationFilter;
    Filter _sessionFilter;

    std::uint64_t _admissionWindowStart = 0;
    uint _admittedInWindow = 0;
    std::uint64_t _droppedForCap = 0;
    std::uint64_t _droppedForRate = 0;
};

} // namespace netsession
