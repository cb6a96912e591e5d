#pragma once

#include "net/udp/IInterface.h"
#include "net/udp/NativeDatagramWriter.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

class QHostAddress;
class QObject;
class QTimer;
class QUdpSocket;

namespace netudp {

// The multicast state of one worker: the groups joined on each listening interface (or on every
// interface), the joins still pending and the watcher that retries them and follows interfaces
// that come and go; and the output sockets, one per outgoing interface, with their watcher,
// closed after ten seconds without a multicast send. Lives in the worker's thread; its timers
// and sockets are the worker's children, and its log lines carry the worker's address.
class MulticastMembership {
public:
    using Report = std::function<void(const QString& group, const QString& interfaceName)>;

    static constexpr int WATCHER_PERIOD_MS = 2500;
    static constexpr std::uint64_t OUTPUT_IDLE_MS = 10000;
    static constexpr int DEFAULT_TTL = 8;

    // `joined` and `left` hear of every successful join and leave.
    MulticastMembership(QObject* owner, Report joined, Report left);
    MulticastMembership(const MulticastMembership&) = delete;
    MulticastMembership& operator=(const MulticastMembership&) = delete;

    void configure(const std::set<QString>& groups, const std::set<QString>& listeningInterfaces,
        const std::set<QString>& outgoingInterfaces, bool loopback);
    // The sockets of a worker that starts; nothing is joined yet.
    void attach(QUdpSocket* main, QUdpSocket* receiving, bool inputEnabled);
    // The worker stops: watchers and output sockets go, every table is emptied, the TTL unset.
    void detach();
    // Once bound: the configured groups on the listening interfaces, or on every interface.
    void joinConfiguredGroups();

    bool loopback() const { return _loopback; }
    std::uint8_t ttl() const { return _ttl; }
    const std::set<QString>& groups() const { return _groups; }

    // The worker's slots.
    void joinGroup(const QString& group);
    void leaveGroup(const QString& group);
    void joinInterface(const QString& interfaceName);
    void leaveInterface(const QString& interfaceName);
    void setLoopback(bool loopback);
    void setOutgoingInterfaces(const QStringList& interfaces);

    // Sends once through every output socket (made first when needed), or through the main
    // socket when there are none; the result is the first write's. The datagram's own `ttl`
    // when not 0, else the one set here, else DEFAULT_TTL.
    qint64 send(const char* bytes, qint64 length, const QHostAddress& address, quint16 port, std::uint8_t ttl = 0);
    void applyLoopbackToSockets() const;
    void setTtl(std::uint8_t ttl);

    // What the watchers do at each tick (every 2.5 s while they run).
    void onListeningWatcherTick();
    void onOutputWatcherTick();

    bool socketJoinMulticastGroup(const QString& group, const QString& interfaceName);
    bool socketLeaveMulticastGroup(const QString& group, const QString& interfaceName);
    bool joinAndTrackMulticastGroup(const QString& group, const QString& interfaceName);
    void tryJoinAllAvailableInterfaces();
    void tryLeaveAllAvailableInterfaces();
    void createMulticastSocketForInterface(const IInterface& iface);
    void createMulticastOutputSockets();
    void destroyMulticastOutputSockets();
    void startListeningMulticastInterfaceWatcher();
    void stopListeningMulticastInterfaceWatcher();
    void startOutputMulticastInterfaceWatcher();
    void stopOutputMulticastInterfaceWatcher();

private:
    bool isUsable(const IInterface& iface) const;
    QTimer* startWatcher(void (MulticastMembership::*tick)(), bool queued);
    void stopWatcher(QTimer*& watcher);
    void forgetInterface(const QString& name);
    void onOutputSocketError(const QString& name, QUdpSocket* socket);

    QObject* const _owner;
    const Report _joinedReport;
    const Report _leftReport;

    std::set<QString> _groups;
    std::set<QString> _listeningInterfaces;
    std::set<QString> _outgoingInterfaces;
    bool _loopback = false;
    std::uint8_t _ttl = 0;

    QUdpSocket* _main = nullptr;
    QUdpSocket* _receiving = nullptr;
    bool _inputEnabled = false;

    std::set<QString> _trackedInterfaces;
    std::map<QString, std::set<QString>> _joined;
    std::map<QString, std::set<QString>> _pendingJoin;
    QTimer* _listeningWatcher = nullptr;

    std::map<QString, QUdpSocket*> _outputSockets;
    std::set<QString> _waitingInterfaces;
    bool _outputSocketsCreated = false;
    // Monotonic time of the last send through the output sockets.
    std::optional<std::uint64_t> _lastSend;
    QTimer* _outputWatcher = nullptr;
    NativeDatagramWriter _writer;
};

} // namespace netudp
