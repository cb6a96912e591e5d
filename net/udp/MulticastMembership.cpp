/*
 * Keeps a worker's multicast joins and sending sockets in step with network interfaces that come
 * and go. Joins pass through joinAndTrackMulticastGroup, which files each group under _joined or
 * _pendingJoin for its interface; the listening watcher moves groups between the two as interfaces
 * fail and recover. The first send opens one socket per usable interface, and the output watcher
 * retries, removes or closes them. An empty set of listening or outgoing interfaces stands for all
 * available ones. The working order is configure, attach, joinConfiguredGroups, then changes and
 * sends, and finally detach.
 */
#include "net/udp/MulticastMembership.h"

#include "net/udp/InterfacesProvider.h"
#include "net/udp/Logger.h"
#include "net/udp/SendOnlySocket.h"
#include "net/udp/Timestamp.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QPointer>
#include <QTimer>
#include <QUdpSocket>

#include <vector>

namespace netudp {

namespace {

constexpr auto OUTPUT_BIND_MODE = QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;

const char* boolText(bool value) { return value ? "true" : "false"; }

// Gives the watchers a set in which they can test by name whether an interface is still present.
std::set<QString> namesOf(const InterfaceList& interfaces)
{
    std::set<QString> names;
    for (const auto& iface : interfaces)
        names.insert(iface->name());
    return names;
}

} // namespace

MulticastMembership::MulticastMembership(QObject* owner, Report joined, Report left)
    : _owner(owner)
    , _joinedReport(std::move(joined))
    , _leftReport(std::move(left))
{
}

// Only stores the settings. They take effect at the next joinConfiguredGroups and the next time
// output sockets are built.
void MulticastMembership::configure(const std::set<QString>& groups, const std::set<QString>& listeningInterfaces,
    const std::set<QString>& outgoingInterfaces, bool loopback)
{
    _groups = groups;
    _listeningInterfaces = listeningInterfaces;
    _outgoingInterfaces = outgoingInterfaces;
    _loopback = loopback;
}

// Borrows both sockets, which may be the same object, and forgets the joins recorded for earlier
// ones, since a membership belongs to its socket. Call it before joinConfiguredGroups: without a
// receiving socket no join can succeed.
void MulticastMembership::attach(QUdpSocket* main, QUdpSocket* receiving, bool inputEnabled)
{
    _main = main;
    _receiving = receiving;
    _inputEnabled = inputEnabled;
    _joined.clear();
    _pendingJoin.clear();
    _trackedInterfaces.clear();
}

// Deletes only the output sockets; the main and receiving sockets are merely forgotten. The
// configured groups and interface sets survive, so attach followed by joinConfiguredGroups can
// restore the same joins.
void MulticastMembership::detach()
{
    stopListeningMulticastInterfaceWatcher();
    stopOutputMulticastInterfaceWatcher();
    _main = nullptr;
    _receiving = nullptr;
    _ttl = 0;
    for (const auto& [name, socket] : _outputSockets)
        socket->deleteLater();
    _outputSockets.clear();
    _pendingJoin.clear();
    _joined.clear();
    _trackedInterfaces.clear();
    _waitingInterfaces.clear();
    _outputSocketsCreated = false;
}

// With listed interfaces, each group is tried on each of them: two groups on three interfaces make
// six attempts, and those that fail land in _pendingJoin for the watcher to retry.
void MulticastMembership::joinConfiguredGroups()
{
    if (_groups.empty() || !_inputEnabled)
        return;
    if (_listeningInterfaces.empty()) {
        tryJoinAllAvailableInterfaces();
        return;
    }
    for (const auto& iface : _listeningInterfaces) {
        for (const auto& group : _groups)
            joinAndTrackMulticastGroup(group, iface);
    }
}

// A loopback interface without the multicast flag counts only while _loopback is on, so the answer
// for one interface can change after setLoopback.
bool MulticastMembership::isUsable(const IInterface& iface) const
{
    return iface.isValid() && iface.isUp() && iface.isRunning()
        && (iface.canMulticast() || (iface.isLoopBack() && _loopback));
}

// ---- joining and leaving on one interface

bool MulticastMembership::socketJoinMulticastGroup(const QString& group, const QString& interfaceName)
{
    const QHostAddress address(group);
    const auto iface = QNetworkInterface::interfaceFromName(interfaceName);
    const auto flags = iface.flags();
    // Same test as isUsable, made on the Qt interface object that joinMulticastGroup needs; the
    // flags are kept for the warning below.
    const bool usable = iface.isValid() && flags.testFlag(QNetworkInterface::IsUp)
        && flags.testFlag(QNetworkInterface::IsRunning)
        && (flags.testFlag(QNetworkInterface::CanMulticast)
            || (flags.testFlag(QNetworkInterface::IsLoopBack) && _loopback));
    if (!_receiving) {
        Logger::WORKER->warn("[{}] Can't join multicast group when socket isn't started", fmt::ptr(_owner));
        return false;
    }
    if (!usable) {
        Logger::WORKER->warn("[{}] Fail to join multicast group {} on interface {} because iface is not valid : IsUp:{}, "
                    "IsRunning:{}, CanMulticast:{}, IsLoopBack:{}",
            fmt::ptr(_owner), group.toStdString(), interfaceName.toStdString(),
            boolText(flags.testFlag(QNetworkInterface::IsUp)), boolText(flags.testFlag(QNetworkInterface::IsRunning)),
            boolText(flags.testFlag(QNetworkInterface::CanMulticast)),
            boolText(flags.testFlag(QNetworkInterface::IsLoopBack)));
        return false;
    }
    if (!_receiving->joinMulticastGroup(address, iface)) {
        Logger::WORKER->warn("[{}] Fail to join multicast group {} on interface {}, error : {}", fmt::ptr(_owner),
            group.toStdString(), interfaceName.toStdString(), _receiving->errorString().toStdString());
        return false;
    }
    Logger::WORKER->debug("[{}] Success Join multicast group {} on iface {}", fmt::ptr(_owner), group.toStdString(),
        interfaceName.toStdString());
    _joinedReport(group, interfaceName);
    return true;
}

// Being up or running is enough here, a looser test than for joining, so a group can still be left
// on an interface that is partly down. The callers drop their record of the group whatever the
// result.
bool MulticastMembership::socketLeaveMulticastGroup(const QString& group, const QString& interfaceName)
{
    const QHostAddress address(group);
    const auto iface = QNetworkInterface::interfaceFromName(interfaceName);
    const auto flags = iface.flags();
    if (!_receiving || !iface.isValid()
        || !(flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsRunning))) {
        Logger::WORKER->warn("[{}] Fail to leave multicast group {}  on interface {}, because interface is not valid",
            fmt::ptr(_owner), group.toStdString(), interfaceName.toStdString());
        return false;
    }
    if (!_receiving->leaveMulticastGroup(address, iface)) {
        Logger::WORKER->warn("[{}] Fail to leave multicast group {}  on interface {}, error : {}", fmt::ptr(_owner),
            group.toStdString(), interfaceName.toStdString(), _receiving->errorString().toStdString());
        return false;
    }
    Logger::WORKER->debug("[{}] Success Leave multicast group {} on interface {}", fmt::ptr(_owner), group.toStdString(),
        interfaceName.toStdString());
    _leftReport(group, interfaceName);
    return true;
}

// Files the group under _joined or _pendingJoin according to the result. The watcher is started
// even when the join succeeds, because it also has to notice that the interface goes down later. A
// success does not clear an older pending entry; the tick does that itself.
bool MulticastMembership::joinAndTrackMulticastGroup(const QString& group, const QString& interfaceName)
{
    startListeningMulticastInterfaceWatcher();
    const bool joined = socketJoinMulticastGroup(group, interfaceName);
    (joined ? _joined : _pendingJoin)[interfaceName].insert(group);
    return joined;
}

// _trackedInterfaces remembers the interfaces already handled, so a repeated call joins only on
// new ones: with eth0 tracked and wlan0 just added, only wlan0 gets the groups.
void MulticastMembership::tryJoinAllAvailableInterfaces()
{
    if (!_listeningInterfaces.empty() || !_inputEnabled || !_receiving)
        return;
    for (const auto& iface : InterfacesProvider::allInterfaces(true)) {
        const auto name = iface->name();
        if (!_trackedInterfaces.insert(name).second)
            continue;
        for (const auto& group : _groups)
            joinAndTrackMulticastGroup(group, name);
    }
}

// Does nothing once an interface is listed, so a caller that switches to a list must call it
// before adding the first name. The tables are cleared even where a leave failed.
void MulticastMembership::tryLeaveAllAvailableInterfaces()
{
    if (!_listeningInterfaces.empty() || !_receiving)
        return;
    for (const auto& [name, groups] : _joined) {
        for (const auto& group : groups)
            socketLeaveMulticastGroup(group, name);
    }
    _joined.clear();
    _pendingJoin.clear();
    _trackedInterfaces.clear();
    stopListeningMulticastInterfaceWatcher();
}

// ---- the worker's slots

void MulticastMembership::joinGroup(const QString& group)
{
    Logger::WORKER->debug("[{}] Join Multicast group {}", fmt::ptr(_owner), group.toStdString());
    // The group is recorded before the socket is checked, so one added while the worker is stopped
    // is joined by the next joinConfiguredGroups. A group that is already known ends here.
    if (!_groups.insert(group).second || !_inputEnabled || !_receiving)
        return;
    if (!_listeningInterfaces.empty()) {
        for (const auto& iface : _listeningInterfaces)
            joinAndTrackMulticastGroup(group, iface);
    } else if (!_trackedInterfaces.empty()) {
        // tryJoinAllAvailableInterfaces skips tracked interfaces, so a new group has to be joined
        // on them here.
        for (const auto& iface : std::set<QString>(_trackedInterfaces))
            joinAndTrackMulticastGroup(group, iface);
    } else {
        tryJoinAllAvailableInterfaces();
    }
}

// Takes the group out of both tables, so the watcher cannot bring it back. Entries left without
// groups are erased too, because the tick reads empty tables as the sign that it may stop.
void MulticastMembership::leaveGroup(const QString& group)
{
    Logger::WORKER->debug("[{}] Leave Multicast group {}", fmt::ptr(_owner), group.toStdString());
    if (_groups.erase(group) == 0 || !_receiving)
        return;
    for (auto it = _joined.begin(); it != _joined.end();) {
        if (it->second.erase(group))
            socketLeaveMulticastGroup(group, it->first);
        it = it->second.empty() ? _joined.erase(it) : std::next(it);
    }
    for (auto it = _pendingJoin.begin(); it != _pendingJoin.end();) {
        it->second.erase(group);
        it = it->second.empty() ? _pendingJoin.erase(it) : std::next(it);
    }
    // _trackedInterfaces is kept: without a listening list, a later joinGroup goes straight to
    // those interfaces and starts the watcher again.
    if (_groups.empty())
        stopListeningMulticastInterfaceWatcher();
}

void MulticastMembership::joinInterface(const QString& interfaceName)
{
    // The first listed interface ends the joins on all interfaces. This must precede the insert
    // below, after which the call would have no effect.
    if (_listeningInterfaces.empty())
        tryLeaveAllAvailableInterfaces();
    if (!_listeningInterfaces.insert(interfaceName).second || !_inputEnabled || !_receiving)
        return;
    for (const auto& group : _groups)
        joinAndTrackMulticastGroup(group, interfaceName);
}

void MulticastMembership::leaveInterface(const QString& interfaceName)
{
    if (_listeningInterfaces.erase(interfaceName) == 0 || !_receiving)
        return;
    if (const auto it = _joined.find(interfaceName); it != _joined.end()) {
        for (const auto& group : it->second)
            socketLeaveMulticastGroup(group, interfaceName);
        _joined.erase(it);
    }
    _pendingJoin.erase(interfaceName);
    // Removing the last name widens the joins instead of ending them. If only eth0 was listed,
    // leaving it joins the groups on all available interfaces, eth0 included if it is still there.
    if (_listeningInterfaces.empty()) {
        stopListeningMulticastInterfaceWatcher();
        tryJoinAllAvailableInterfaces();
    }
}

// This also changes what isUsable accepts. After switching off, a loopback interface without the
// multicast flag has its groups moved to _pendingJoin at the next listening tick; after switching
// on, that tick retries them.
void MulticastMembership::setLoopback(bool loopback)
{
    if (_loopback == loopback)
        return;
    _loopback = loopback;
    applyLoopbackToSockets();
}

void MulticastMembership::setOutgoingInterfaces(const QStringList& interfaces)
{
    if (interfaces.isEmpty() && _outgoingInterfaces.empty())
        return;
    if (!interfaces.isEmpty() && _outgoingInterfaces.empty())
        destroyMulticastOutputSockets();
    _outgoingInterfaces = std::set<QString>(interfaces.begin(), interfaces.end());
    // The open sockets belong to the old selection. Dropping them makes the next send build a set
    // for the new one.
    if (_outputSocketsCreated)
        destroyMulticastOutputSockets();
}

// ---- watchers

QTimer* MulticastMembership::startWatcher(void (MulticastMembership::*tick)(), bool queued)
{
    // The owner is both parent and connection context, so the tick runs in the owner's thread and
    // a timer still alive is deleted with its owner.
    auto* timer = new QTimer(_owner);
    // Very coarse timers keep only full-second accuracy, so ticks can drift from the nominal
    // period.
    timer->setTimerType(Qt::VeryCoarseTimer);
    timer->setInterval(WATCHER_PERIOD_MS);
    QObject::connect(timer, &QTimer::timeout, _owner, [this, tick] { (this->*tick)(); },
        queued ? Qt::QueuedConnection : Qt::DirectConnection);
    timer->start();
    return timer;
}

// Takes the pointer by reference to null the member, since the start methods create a timer only
// when it is null. deleteLater is needed because the output tick runs directly inside its timer's
// timeout signal and may stop that same timer.
void MulticastMembership::stopWatcher(QTimer*& watcher)
{
    if (!watcher)
        return;
    watcher->disconnect(_owner);
    watcher->stop();
    watcher->deleteLater();
    watcher = nullptr;
}

void MulticastMembership::startListeningMulticastInterfaceWatcher()
{
    if (!_listeningWatcher)
        _listeningWatcher = startWatcher(&MulticastMembership::onListeningWatcherTick, true);
}

void MulticastMembership::stopListeningMulticastInterfaceWatcher() { stopWatcher(_listeningWatcher); }

// Unlike an interface that is merely down, a vanished one keeps no pending groups. With its name
// gone from _trackedInterfaces it counts as new when it returns, and the tick then queues the
// current groups for it.
void MulticastMembership::forgetInterface(const QString& name)
{
    Logger::WORKER->debug("[{}] Interface {}  disappeared, It will be removed from tracked ifaces", fmt::ptr(_owner),
        name.toStdString());
    if (const auto it = _joined.find(name); it != _joined.end()) {
        for (const auto& group : it->second)
            socketLeaveMulticastGroup(group, name);
        _joined.erase(it);
    }
    _pendingJoin.erase(name);
    _trackedInterfaces.erase(name);
}

// The order matters: interfaces are adopted or forgotten first, then joins on unusable interfaces
// become pending, and only then are pending joins tried. A listed interface that vanishes is not
// forgotten; its groups wait in _pendingJoin until it is usable again.
void MulticastMembership::onListeningWatcherTick()
{
    const auto interfaces = InterfacesProvider::allInterfaces(true);
    if (_listeningInterfaces.empty()) {
        for (const auto& iface : interfaces) {
            const auto name = iface->name();
            // Groups for a new interface are only queued here; the retry further down joins them
            // in this same tick if the interface is usable.
            if (_trackedInterfaces.insert(name).second && !_pendingJoin.count(name))
                _pendingJoin[name] = _groups;
        }
        const auto present = namesOf(interfaces);
        // Walks a copy, because forgetInterface erases from _trackedInterfaces.
        for (const auto& name : std::set<QString>(_trackedInterfaces)) {
            if (!present.count(name))
                forgetInterface(name);
        }
    }
    for (auto it = _joined.begin(); it != _joined.end();) {
        if (isUsable(*InterfacesProvider::interfaceFromName(it->first, true))) {
            ++it;
            continue;
        }
        Logger::WORKER->debug("[{}] Interface {} isn't valid anymore, It will be removed from joined ifaces. The worker will "
                     "try to re join later the iface",
            fmt::ptr(_owner), it->first.toStdString());
        // Merged, not assigned, since other groups may already be pending on this interface: with
        // A joined and B pending, both are pending afterwards.
        _pendingJoin[it->first].insert(it->second.begin(), it->second.end());
        it = _joined.erase(it);
    }
    // Names are copied first, and each group set again below, because joining writes to
    // _pendingJoin and successes are erased from it during the walk.
    std::vector<QString> pending;
    for (const auto& [name, groups] : _pendingJoin)
        pending.push_back(name);
    for (const auto& name : pending) {
        if (!isUsable(*InterfacesProvider::interfaceFromName(name, true)))
            continue;
        for (const auto& group : std::set<QString>(_pendingJoin[name])) {
            if (joinAndTrackMulticastGroup(group, name))
                _pendingJoin[name].erase(group);
        }
    }
    for (auto it = _pendingJoin.begin(); it != _pendingJoin.end();)
        it = it->second.empty() ? _pendingJoin.erase(it) : std::next(it);
    // Nothing is joined or waiting, so a tick would have no work. The next
    // joinAndTrackMulticastGroup starts the timer again.
    if (_joined.empty() && _pendingJoin.empty())
        stopListeningMulticastInterfaceWatcher();
}

void MulticastMembership::startOutputMulticastInterfaceWatcher()
{
    if (!_outputWatcher)
        _outputWatcher = startWatcher(&MulticastMembership::onOutputWatcherTick, false);
}

void MulticastMembership::stopOutputMulticastInterfaceWatcher() { stopWatcher(_outputWatcher); }

void MulticastMembership::onOutputWatcherTick()
{
    // Idle time is checked only at ticks, so closing comes somewhat after the limit. With ticks
    // every 2500 ms from the last send, the one at 10000 ms does not yet exceed the limit and the
    // one at 12500 ms closes the sockets.
    if (!_lastSend || Timestamp::now() - *_lastSend > OUTPUT_IDLE_MS) {
        destroyMulticastOutputSockets();
        return;
    }
    const auto present = namesOf(InterfacesProvider::allInterfaces(true));
    // New interfaces are adopted only when no outgoing list is set. They wait in the set and are
    // tried at the end of this tick.
    if (_outgoingInterfaces.empty()) {
        for (const auto& name : present) {
            if (!_outputSockets.count(name))
                _waitingInterfaces.insert(name);
        }
    }
    for (auto it = _waitingInterfaces.begin(); it != _waitingInterfaces.end();) {
        if (present.count(*it)) {
            ++it;
            continue;
        }
        Logger::WORKER->debug("[{}] Detect iface {} disappear, stop trying to instantiate a udp multicast socket for it",
            fmt::ptr(_owner), it->toStdString());
        it = _waitingInterfaces.erase(it);
    }
    for (auto it = _outputSockets.begin(); it != _outputSockets.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        Logger::WORKER->debug("[{}] Detect iface {}disappear, delete the associated multicast socket", fmt::ptr(_owner),
            it->first.toStdString());
        it->second->deleteLater();
        it = _outputSockets.erase(it);
    }
    // The set is emptied before the loop because createMulticastSocketForInterface puts back each
    // name it cannot serve, which would otherwise change the set being walked.
    const auto waiting = std::move(_waitingInterfaces);
    _waitingInterfaces.clear();
    for (const auto& name : waiting)
        createMulticastSocketForInterface(*InterfacesProvider::interfaceFromName(name, true));
}

// ---- output sockets

void MulticastMembership::createMulticastSocketForInterface(const IInterface& iface)
{
    const auto name = iface.name();
    // An unusable interface is parked for the output tick to retry, so it does not hold up a send
    // on the others.
    if (!isUsable(iface)) {
        _waitingInterfaces.insert(name);
        return;
    }
    if (_outputSockets.count(name)) {
        Logger::WORKER->warn("[{}] Multicast tx socket is already instantiated for iface {}. This might hide a bug in the "
                    "iface retrieving system",
            fmt::ptr(_owner), name.toStdString());
        _waitingInterfaces.insert(name);
        return;
    }
    auto* socket = new QUdpSocket(_owner);
    // Port 0 lets the system choose a free port, so the source port need not match that of the
    // main socket.
    if (!socket->bind(QHostAddress(), 0, OUTPUT_BIND_MODE)) {
        socket->deleteLater();
        _waitingInterfaces.insert(name);
        return;
    }
    SendOnlySocket::dropWhatArrives(*socket);
    // Qt ignores a multicast interface set on an unbound socket, so this has to follow the bind.
    socket->setMulticastInterface(QNetworkInterface::interfaceFromName(name));
    socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, _loopback ? 1 : 0);
    // Queued, so an error raised by a write in send cannot erase an entry of _outputSockets while
    // send is walking it. The socket may be deleted before the call arrives; the QPointer is then
    // null.
    QObject::connect(
        socket, &QAbstractSocket::errorOccurred, _owner,
        [this, name, socket = QPointer<QUdpSocket>(socket)] { onOutputSocketError(name, socket); },
        Qt::QueuedConnection);
    _outputSockets[name] = socket;
}

// Acts only if the failing socket is still the one on record, because by now another may have been
// opened under the same name. The name goes back to the waiting set, from which the output tick
// can open a new socket.
void MulticastMembership::onOutputSocketError(const QString& name, QUdpSocket* socket)
{
    const auto it = _outputSockets.find(name);
    if (!socket || it == _outputSockets.end() || it->second != socket)
        return;
    Logger::WORKER->warn("[{}] {}: Multicast tx error: {}", fmt::ptr(_owner), name.toStdString(),
        socket->errorString().toStdString());
    socket->deleteLater();
    _outputSockets.erase(it);
    _waitingInterfaces.insert(name);
}

void MulticastMembership::createMulticastOutputSockets()
{
    if (_outputSocketsCreated) {
        Logger::WORKER->warn("[{}] Can't create Multicast output sockets because they are already created. You should call "
                    "'destroyMulticastOutputSockets' before.",
            fmt::ptr(_owner));
        return;
    }
    if (!_outgoingInterfaces.empty()) {
        for (const auto& name : _outgoingInterfaces)
            createMulticastSocketForInterface(*InterfacesProvider::interfaceFromName(name, true));
    } else {
        for (const auto& iface : InterfacesProvider::allInterfaces(true))
            createMulticastSocketForInterface(*iface);
    }
    // The watcher starts and the flag is set even if no socket could be opened: waiting interfaces
    // are then retried at ticks, and sends meanwhile do not list the interfaces each time.
    startOutputMulticastInterfaceWatcher();
    _outputSocketsCreated = true;
}

// Returns to the state before the first send, so the next send chooses its interfaces afresh.
void MulticastMembership::destroyMulticastOutputSockets()
{
    for (const auto& [name, socket] : _outputSockets)
        socket->deleteLater();
    _outputSockets.clear();
    _waitingInterfaces.clear();
    stopOutputMulticastInterfaceWatcher();
    _outputSocketsCreated = false;
}

qint64 MulticastMembership::send(
    const char* bytes, qint64 length, const QHostAddress& address, quint16 port, std::uint8_t ttl)
{
    if (!_outputSocketsCreated)
        createMulticastOutputSockets();
    // A datagram with ttl 3 goes out with 3 even if setTtl gave 16; with ttl 0 it gets 16, and
    // with neither set it gets 8.
    const int hops = ttl ? int(ttl) : _ttl ? int(_ttl) : DEFAULT_TTL;
    // Needs the main socket from attach. This path leaves _lastSend alone, so it does not extend
    // the life of the output set.
    if (_outputSockets.empty()) {
        _main->setSocketOption(QAbstractSocket::MulticastTtlOption, hops);
        return _writer.write(*_main, bytes, length, address, port);
    }
    qint64 written = 0;
    bool first = true;
    // The map is ordered by name, so with eth0 and wlan0 the result returned is that of eth0.
    for (const auto& [name, socket] : _outputSockets) {
        socket->setSocketOption(QAbstractSocket::MulticastTtlOption, hops);
        const auto result = _writer.write(*socket, bytes, length, address, port);
        if (first)
            written = result;
        first = false;
    }
    _lastSend = Timestamp::now();
    return written;
}

// ---- loopback and ttl

void MulticastMembership::applyLoopbackToSockets() const
{
    if (!_receiving || !_inputEnabled)
        return;
    const int value = _loopback ? 1 : 0;
    _receiving->setSocketOption(QAbstractSocket::MulticastLoopbackOption, value);
    // When one socket both sends and receives, the two pointers are equal and the option is
    // already set.
    if (_main != _receiving)
        _main->setSocketOption(QAbstractSocket::MulticastLoopbackOption, value);
    for (const auto& [name, socket] : _outputSockets)
        socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, value);
}

// 0 stands for unset, so it is refused here and only detach restores it. A value given before
// attach is dropped, as there is no main socket to carry it.
void MulticastMembership::setTtl(std::uint8_t ttl)
{
    if (ttl == 0 || !_main || ttl == _ttl)
        return;
    _ttl = ttl;
    _main->setSocketOption(QAbstractSocket::MulticastTtlOption, ttl);
    for (const auto& [name, socket] : _outputSockets)
        socket->setSocketOption(QAbstractSocket::MulticastTtlOption, ttl);
}

} // namespace netudp
