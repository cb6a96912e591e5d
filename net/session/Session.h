#pragma once

#include "net/session/Application.h"
#include "net/session/ApplicationList.h"
#include "net/session/MonotonicTimestamp.h"

#include "net/udp/Socket.h"

#include "common/qt/RateLimitedLogger.h"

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
// Its properties come from the declaration table Session.properties.
class Session : public Application {
    Q_OBJECT
#include "net/session/SessionProperties.h"

public:
    using Filter = std::function<bool(const Application*)>;

    explicit Session(QObject* parent = nullptr);

    bool setPriority(const uchar& value) override;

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
    // Every malformed announcement is a peer's doing: a flood of them must not bury the log.
    common::qt::RateLimitedLogger<MonotonicTimestamp> _refusals;
};

} // namespace netsession
