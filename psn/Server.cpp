/*
 * Drives a PosiStageNet socket from a set of properties. Each setter first lets the base class
 * store the value and, if that reports a change, passes it to the adapter, while
 * connectToMulticastServer pushes the whole set before the socket starts. startMulticastServer
 * brings the socket, the output and the input in line with the two enable flags, so the setters
 * call it again whenever a flag changes. On the way out, trackers are copied into the adapter by
 * list signals and by the data timer, and the two timers make the adapter send; on the way in, the
 * adapter's signals go straight to the client list.
 */
#include "psn/Server.h"

#include "psn/ClientList.h"
#include "psn/Logger.h"
#include "psn/MulticastServer.h"
#include "psn/Timestamp.h"
#include "psn/TrackerList.h"

#include "common/qt/SignalMerger.h"

#include <QHostAddress>

#include <algorithm>
#include <limits>

namespace psn {

namespace {

// Ids beyond 16 bits have no place on the wire.
constexpr std::uint32_t MAX_WIRE_ID = 0xFFFF;

} // namespace

Server::Server(QObject* parent) : AbstractServer(parent) {}

Server::~Server()
{
    // As children of the server the timers would only go in ~QObject; here they go while the
    // Server part still exists. The adapter isn't touched, so a running socket is stopped by
    // stop(), not by destruction.
    delete _infoTimer;
    delete _dataTimer;
}

bool Server::setInputEnabled(const bool& value)
{
    if (!AbstractServer::setInputEnabled(value))
        return false;
    if (adapter())
        adapter()->setInputEnabled(value);
    // Switching the input on may start the socket, and switching it off stops the socket if the
    // output is off too. The result is ignored: true here means that the value changed, not that
    // the socket runs.
    if (isRunning())
        startMulticastServer();
    return true;
}

// The adapter isn't told of this flag, as it is of the input flag; whether anything is sent is
// decided here, by the timers' existence and canSend.
bool Server::setOutputEnabled(const bool& value)
{
    if (!AbstractServer::setOutputEnabled(value))
        return false;
    if (isRunning())
        startMulticastServer();
    return true;
}

bool Server::setMulticastGroup(const QString& value)
{
    if (value == multicastGroup())
        return false;
    // Once a group is set, a text that is no multicast address is refused and the group in use
    // stays. The empty text is refused in the same way.
    if (!QHostAddress(value).isMulticast() && !multicastGroup().isEmpty())
        return false;
    // Has to come before the store: multicastGroup() still returns the old group here, and
    // afterwards nothing would know which one to leave.
    if (!multicastGroup().isEmpty() && adapter())
        adapter()->leaveMulticastGroup(multicastGroup());
    AbstractServer::setMulticastGroup(value);
    if (!adapter())
        return true;
    // After the store, because it reads the new group, and before the join, because the membership
    // depends on the address family the socket is bound to.
    applyBindAddress();
    if (!value.isEmpty())
        adapter()->joinMulticastGroup(value);
    adapter()->setInfoPacketDestinationAddress(value);
    adapter()->setDataPacketDestinationAddress(value);
    return true;
}

bool Server::setMulticastPort(const ushort& value)
{
    if (!AbstractServer::setMulticastPort(value))
        return false;
    if (adapter()) {
        adapter()->setInfoPacketDestinationPort(value);
        adapter()->setDataPacketDestinationPort(value);
        // The port sent to is also the port listened on, so that servers sharing a group and port
        // hear each other. The source port is set apart, by setMulticastTxPort.
        adapter()->setRxPort(value);
    }
    return true;
}

bool Server::setMulticastTxPort(const ushort& value)
{
    if (!AbstractServer::setMulticastTxPort(value))
        return false;
    if (adapter())
        adapter()->setTxPort(value);
    return true;
}

bool Server::setMulticastTtl(const uchar& value)
{
    if (!AbstractServer::setMulticastTtl(value))
        return false;
    if (adapter()) {
        adapter()->setInfoPacketDestinationTtl(value);
        adapter()->setDataPacketDestinationTtl(value);
    }
    return true;
}

bool Server::setMulticastMtu(const ushort& value)
{
    // Capped before the store, so that the property and the adapter hold the same number: 9000
    // becomes 1500 in both.
    const ushort mtu = std::min(value, MAX_MTU);
    if (!AbstractServer::setMulticastMtu(mtu))
        return false;
    if (adapter()) {
        adapter()->setInfoPacketMtu(mtu);
        adapter()->setDataPacketMtu(mtu);
    }
    return true;
}

bool Server::setMulticastLoopback(const bool& value)
{
    if (!AbstractServer::setMulticastLoopback(value))
        return false;
    if (adapter())
        adapter()->setMulticastLoopback(value);
    return true;
}

bool Server::setIgnoreWrongPortPackets(const bool& value)
{
    if (!AbstractServer::setIgnoreWrongPortPackets(value))
        return false;
    if (adapter())
        adapter()->setIgnoreWrongPortPackets(value);
    return true;
}

bool Server::setName(const QString& value)
{
    if (!AbstractServer::setName(value))
        return false;
    if (adapter())
        adapter()->setSystemName(value);
    return true;
}

bool Server::setProtocolMajorVersion(const uchar& value)
{
    if (!AbstractServer::setProtocolMajorVersion(value))
        return false;
    if (adapter())
        adapter()->setProtocolMajorVersion(value);
    return true;
}

bool Server::setProtocolMinorVersion(const uchar& value)
{
    if (!AbstractServer::setProtocolMinorVersion(value))
        return false;
    if (adapter())
        adapter()->setProtocolMinorVersion(value);
    return true;
}

bool Server::setInfoPacketFrequency(const double& value)
{
    if (!AbstractServer::setInfoPacketFrequency(value))
        return false;
    // With the output enabled but not started there is no timer yet, and the evaluate method
    // returns without effect; startOutputServer calls it again once the timer exists.
    if (outputEnabled())
        evaluateInfoPacketFrequency();
    return true;
}

bool Server::setDataPacketFrequency(const double& value)
{
    if (!AbstractServer::setDataPacketFrequency(value))
        return false;
    if (outputEnabled())
        evaluateDataPacketFrequency();
    // Full sends can't be more frequent than the ticks that carry them. Lowering the data rate
    // from 60 to 0.5 Hz with full sends at 1 Hz brings these down to 0.5 Hz, a period of 2000 ms.
    // Raising the data rate later doesn't bring the 1 Hz back.
    if (optimizedDataPacketFrequency() > value)
        setOptimizedDataPacketFrequency(value);
    return true;
}

bool Server::setOptimizedDataPacketFrequency(const double& value)
{
    // A request above the data rate is stored as the data rate: 100 Hz asked for at 50 Hz data
    // gives 50 Hz and a period of 20 ms.
    const double stored = std::min(value, dataPacketFrequency());
    if (!AbstractServer::setOptimizedDataPacketFrequency(stored))
        return false;
    // No division for 0 or below (or NaN): every optimised tick is then a full send. A tiny
    // frequency gives the longest period instead of a value no integer holds.
    const double period = stored > 0 ? 1000.0 / stored : 0;
    constexpr auto longest = std::numeric_limits<std::int64_t>::max();
    // As a double, `longest` rounds up to 2^63, one more than the integer holds. The strict
    // comparison therefore keeps that value away from the cast, whose result would be undefined.
    _fullSendPeriod = period < double(longest) ? static_cast<std::int64_t>(period) : longest;
    return true;
}

bool Server::setOptimizeDataPackets(const bool& value)
{
    if (!AbstractServer::setOptimizeDataPackets(value))
        return false;
    if (adapter())
        adapter()->setOptimizedSend(value);
    return true;
}

bool Server::setOptimizedMinimalSend(const uchar& value)
{
    // 0 is raised to 1 before the store, so the property shows what the adapter is given.
    const uchar stored = value == 0 ? uchar(1) : value;
    if (!AbstractServer::setOptimizedMinimalSend(stored))
        return false;
    if (adapter())
        adapter()->setOptimizedMinimalSend(stored);
    return true;
}

bool Server::setStringMaxSize(const uchar& value)
{
    // A shorter limit is raised before the store: 3 is kept and applied as 8.
    const uchar stored = std::max(value, MIN_STRING_MAX_SIZE);
    if (!AbstractServer::setStringMaxSize(stored))
        return false;
    if (adapter())
        adapter()->setStringMaxSize(stored);
    return true;
}

bool Server::setAdapter(MulticastServer* const& value)
{
    if (value == adapter())
        return false;
    // Stopping works on adapter(), so the old adapter must be stopped and disconnected while it is
    // still the current one. The start then gives the new one every setting. With a null value the
    // start only marks input and output as started; the next adapter set passes through here
    // again, which clears those marks and starts them properly.
    if (isRunning() && (inputEnabled() || outputEnabled())) {
        stopMulticastServer();
        AbstractServer::setAdapter(value);
        startMulticastServer();
        return true;
    }
    return AbstractServer::setAdapter(value);
}

bool Server::setTrackers(TrackerList* const& value)
{
    if (value == trackers())
        return false;
    // The output is stopped before the swap because disconnectFromTrackers reaches the old
    // trackers through trackers(). The restart subscribes to the new list and loads its rows into
    // the adapter; the socket keeps running throughout.
    if (isRunning() && adapter() && outputEnabled()) {
        stopOutputServer();
        AbstractServer::setTrackers(value);
        startOutputServer();
        return true;
    }
    return AbstractServer::setTrackers(value);
}

bool Server::setClients(ClientList* const& value)
{
    if (value == clients())
        return false;
    // Only the input is restarted, as its connections lead to the old list. The socket and the
    // output go on undisturbed.
    if (isRunning() && adapter() && inputEnabled()) {
        stopInputServer();
        AbstractServer::setClients(value);
        startInputServer();
        return true;
    }
    return AbstractServer::setClients(value);
}

bool Server::start()
{
    Logger::SERVER->info("[{}] Start Server", static_cast<const void*>(this));
    if (isRunning())
        return false;
    // Set first, since startMulticastServer does nothing unless the server counts as running. It
    // stays set if the socket fails to start: a second start() then returns false, while a change
    // of the input or output flag tries the socket again.
    setRunning(true);
    return startMulticastServer();
}

bool Server::stop()
{
    Logger::SERVER->info("[{}] Stop Server", static_cast<const void*>(this));
    resetCounter();
    setRunning(false);
    setBounded(false);
    setSocketErrorDescription(QString());
    setSocketError(0);
    // Goes by the started flags and the adapter's own state, not by isRunning(), and so still
    // takes everything down after the flag was cleared above. Calling stop() on a stopped server
    // is allowed and returns true.
    stopMulticastServer();
    return true;
}

// Compares what the flags ask for with what is started and changes only the difference, so it can
// be called repeatedly. Without an adapter it returns true with input and output marked as started
// but idle.
bool Server::startMulticastServer()
{
    if (!isRunning())
        return false;
    const bool wanted = inputEnabled() || outputEnabled();
    if (wanted && adapter() && !adapter()->isRunning()) {
        // Connected before the start, so that the socket starts with all its settings and a bind
        // result or error it reports while starting is not missed.
        connectToMulticastServer();
        if (!adapter()->start()) {
            // Undoes the connections, else the next attempt would connect a second time and each
            // signal would arrive twice. Returning here also leaves the input and output
            // unstarted.
            disconnectFromMulticastServer();
            Logger::SERVER->warn("[{}] Fail to start multicast server", static_cast<const void*>(this));
            return false;
        }
    } else if (!wanted && adapter() && adapter()->isRunning()) {
        adapter()->stop();
        disconnectFromMulticastServer();
    }
    if (outputEnabled() && !_outputStarted)
        startOutputServer();
    else if (!outputEnabled() && _outputStarted)
        stopOutputServer();
    if (inputEnabled() && !_inputStarted)
        startInputServer();
    else if (!inputEnabled() && _inputStarted)
        stopInputServer();
    return true;
}

// The reverse order of the start: the timers and packet connections go first, then the socket, and
// the server's own connections to it last.
void Server::stopMulticastServer()
{
    if (_outputStarted)
        stopOutputServer();
    if (_inputStarted)
        stopInputServer();
    if (!adapter())
        return;
    if (adapter()->isRunning())
        adapter()->stop();
    disconnectFromMulticastServer();
}

void Server::applyBindAddress()
{
    // Both callers have checked that there is an adapter. An empty group parses to no protocol at
    // all and so takes the second choice, like an IPv6 group.
    const QHostAddress group(multicastGroup());
    adapter()->setRxAddress(group.protocol() == QAbstractSocket::IPv4Protocol ? QStringLiteral("0.0.0.0") : QString());
}

// Applies every setting, changed or not: the setters reach only the adapter present at the time,
// so one that was set later has none of them. A setting added to this class needs a line here as
// well as in its setter.
void Server::connectToMulticastServer()
{
    MulticastServer* socket = adapter();
    if (!socket)
        return;
    socket->setInputEnabled(inputEnabled());
    // The adapter may still hold memberships from an earlier run or from other use; without this
    // the socket would also take in packets of those groups.
    socket->leaveAllMulticastGroups();
    applyBindAddress();
    socket->joinMulticastGroup(multicastGroup());
    socket->setInfoPacketDestinationAddress(multicastGroup());
    socket->setDataPacketDestinationAddress(multicastGroup());
    socket->setInfoPacketDestinationPort(multicastPort());
    socket->setDataPacketDestinationPort(multicastPort());
    socket->setRxPort(multicastPort());
    socket->setTxPort(multicastTxPort());
    socket->setInfoPacketDestinationTtl(multicastTtl());
    socket->setDataPacketDestinationTtl(multicastTtl());
    socket->setInfoPacketMtu(multicastMtu());
    socket->setDataPacketMtu(multicastMtu());
    socket->setMulticastLoopback(multicastLoopback());
    socket->setIgnoreWrongPortPackets(ignoreWrongPortPackets());
    socket->setSystemName(name());
    socket->setProtocolMajorVersion(protocolMajorVersion());
    socket->setProtocolMinorVersion(protocolMinorVersion());
    socket->setOptimizedSend(optimizeDataPackets());
    socket->setOptimizedMinimalSend(optimizedMinimalSend());
    socket->setStringMaxSize(stringMaxSize());

    // A successful bind clears the last error; losing the bind leaves it readable. Besides this,
    // only a newer error or stop() replaces it.
    connect(socket, &netudp::ISocket::isBoundedChanged, this, [this](bool bound) {
        setBounded(bound);
        if (bound) {
            setSocketError(0);
            setSocketErrorDescription(QString());
        }
    });
    connect(socket, &netudp::ISocket::socketError, this, [this](int error, const QString& description) {
        setSocketError(error);
        setSocketErrorDescription(description);
    });
    // The adapter does the counting; the server copies each figure into its own property of the
    // same meaning.
    connect(socket, &netudp::ISocket::txBytesPerSecondsChanged, this, &Server::setTxBytesPerSeconds);
    connect(socket, &netudp::ISocket::txBytesTotalChanged, this, &Server::setTxBytesTotal);
    connect(socket, &netudp::ISocket::txPacketsPerSecondsChanged, this, &Server::setTxPacketsPerSeconds);
    connect(socket, &netudp::ISocket::txPacketsTotalChanged, this, &Server::setTxPacketsTotal);
    connect(socket, &netudp::ISocket::rxBytesPerSecondsChanged, this, &Server::setRxBytesPerSeconds);
    connect(socket, &netudp::ISocket::rxBytesTotalChanged, this, &Server::setRxBytesTotal);
    connect(socket, &netudp::ISocket::rxPacketsPerSecondsChanged, this, &Server::setRxPacketsPerSeconds);
    connect(socket, &netudp::ISocket::rxPacketsTotalChanged, this, &Server::setRxPacketsTotal);
    connect(socket, &netudp::ISocket::rxInvalidPacketTotalChanged, this, &Server::setRxInvalidPacketTotal);
}

void Server::disconnectFromMulticastServer()
{
    if (!adapter())
        return;
    // Drops every connection from the adapter to this object, the lambdas included, since they
    // were made with `this` as context. Packet connections have the client list as receiver and
    // are not affected; stopInputServer removes them.
    disconnect(adapter(), nullptr, this, nullptr);
    disconnect(this, nullptr, adapter(), nullptr);
}

bool Server::startOutputServer()
{
    if (!outputEnabled())
        return false;
    if (_outputStarted) {
        Logger::SERVER->error("[{}] Fail to start output server because server already running", static_cast<const void*>(this));
        return false;
    }
    Logger::SERVER->info("[{}] Start Output Server", static_cast<const void*>(this));
    // Set before the check below, so the flag says that the output was asked for, not that timers
    // run. When the missing adapter or list is set later, its setter stops and starts the output
    // again, which resets the flag and gets past this point.
    _outputStarted = true;
    if (!adapter() || !trackers())
        return false;
    // Loads the current trackers into the adapter before a timer exists, so the first tick has
    // them.
    connectToTrackers();
    delete _dataTimer;
    _dataTimer = new QTimer(this);
    // A coarse timer may fire 5 % early: the rate would not be the one asked for.
    _dataTimer->setTimerType(Qt::PreciseTimer);
    delete _infoTimer;
    _infoTimer = new QTimer(this);
    sendLater(_dataTimer, &Server::onSendDataPacket);
    sendLater(_infoTimer, &Server::onSendInfoPacket);
    // The evaluate methods need the timers to exist and are what starts them. At a frequency of 0
    // the timer stays idle until the setter gives it another rate.
    evaluateDataPacketFrequency();
    evaluateInfoPacketFrequency();
    return true;
}

// A tick sends on a later turn of the event loop, never inside another handler. Through a merger
// that lives with its timer rather than a queued call, which allocates its event at every tick.
void Server::sendLater(QTimer* timer, void (Server::*send)())
{
    auto* merger = new common::qt::SignalMerger(timer);
    merger->triggerOn(timer, &QTimer::timeout);
    // Because the merger goes with its timer, a tick still pending when stopOutputServer deletes
    // the timer is dropped.
    connect(merger, &common::qt::SignalMerger::triggered, this, send);
}

void Server::stopOutputServer()
{
    Logger::SERVER->info("[{}] Stop Output Server", static_cast<const void*>(this));
    disconnectFromTrackers();
    delete _dataTimer;
    // The evaluate methods test for null, so a frequency can still be changed while the output is
    // stopped.
    _dataTimer = nullptr;
    delete _infoTimer;
    _infoTimer = nullptr;
    // Forgets the last full send, so that the first optimised tick after a restart is a full one,
    // however short the pause was.
    _lastFullSend.reset();
    _outputStarted = false;
}

bool Server::startInputServer()
{
    if (!inputEnabled() || _inputStarted)
        return false;
    Logger::SERVER->info("[{}] Start Input Server", static_cast<const void*>(this));
    // As for the output, the flag is set even when the adapter or list is missing; setting the
    // missing one later restarts the input.
    _inputStarted = true;
    if (!adapter() || !clients())
        return false;
    // The packets don't pass through the server, so a disconnect that names it as receiver would
    // miss these two connections. Their handles are kept for stopInputServer.
    _inputConnections << connect(adapter(), &MulticastServer::infoPacketReceived, clients(), &ClientList::onInfoPacketReceived)
                      << connect(adapter(), &MulticastServer::dataPacketReceived, clients(), &ClientList::onDataPacketReceived);
    return true;
}

bool Server::stopInputServer()
{
    Logger::SERVER->info("[{}] Stop Input Server", static_cast<const void*>(this));
    _inputStarted = false;
    // The handles identify the connections on their own, so this works whatever adapter() and
    // clients() return by now.
    for (const auto& connection : _inputConnections)
        disconnect(connection);
    const bool connected = !_inputConnections.isEmpty();
    _inputConnections.clear();
    return connected && adapter() && clients();
}

void Server::connectToTrackers()
{
    TrackerList* list = trackers();
    if (!list)
        return;
    const auto* self = static_cast<const void*>(this);
    _trackerListConnections << list->onInserted(this, [this, self](Tracker* tracker) {
        Logger::SERVER->info("[{}] New tracker {} inserted", self, tracker->trackerId());
        connectToTracker(tracker);
        if (adapter())
            updateTrackerInMulticastServer(tracker, true, true);
    });
    _trackerListConnections << list->onRemoved(this, [this, self](Tracker* tracker, std::uint32_t formerUid) {
        // A uid is the id plus one: former uid 6 means id 5. A uid of 0 wraps to the largest
        // 32-bit number, which is above MAX_WIRE_ID and so leaves the adapter alone.
        const std::uint32_t id = formerUid - 1;
        Logger::SERVER->info("[{}] Tracker {} removed", self, id);
        disconnectFromTracker(tracker);
        if (adapter() && id <= MAX_WIRE_ID)
            adapter()->removeTracker(static_cast<ushort>(id));
    });
    _trackerListConnections << list->onMoved(this, [this, self](Tracker* tracker, std::uint32_t formerUid) {
        const std::uint32_t oldId = formerUid - 1;
        Logger::SERVER->info("[{}] Tracker {} moved from id {} to {}", self, tracker->trackerId(), oldId, tracker->trackerId());
        if (!adapter())
            return;
        // For a move from id 3 to 7, the entry under 3 is removed, then name and fields are
        // written under 7. They are written in full because the update marks only tell what
        // changed since the last push, not what id 7 lacks.
        if (oldId <= MAX_WIRE_ID)
            adapter()->removeTracker(static_cast<ushort>(oldId));
        updateTrackerInMulticastServer(tracker, false, true);
    });
    _trackerListConnections << list->onSwapped(this, [this, self](Tracker* first, Tracker* second) {
        Logger::SERVER->info("[{}] Tracker {} and {} have been swapped", self, first->trackerId(), second->trackerId());
        if (!adapter())
            return;
        // Both ids stay in use, so nothing is removed; each entry is overwritten in full. As isNew
        // is false, a field that only the other tracker used is dropped: if just one of them sends
        // a speed, the speed changes id with it.
        updateTrackerInMulticastServer(first, false, true);
        updateTrackerInMulticastServer(second, false, true);
    });
    // Trackers already in the list get the same treatment as one inserted later.
    for (const auto& row : list->rows()) {
        Logger::SERVER->info("[{}] New tracker {} inserted", self, row.item->trackerId());
        connectToTracker(row.item);
        if (adapter())
            updateTrackerInMulticastServer(row.item, true, true);
    }
}

void Server::disconnectFromTrackers()
{
    for (const auto& connection : _trackerListConnections)
        disconnect(connection);
    _trackerListConnections.clear();
    // The trackers are reached through the current list, so this has to run before the list is
    // replaced.
    if (!trackers())
        return;
    for (const auto& row : trackers()->rows())
        disconnectFromTracker(row.item);
}

void Server::connectToTracker(Tracker* tracker)
{
    // Only the name is pushed at once; the values wait for the next data tick. The id is read when
    // the signal arrives, not captured, so a name change after a move goes to the new id.
    connect(tracker, &AbstractTracker::nameChanged, this, [this, tracker](const QString& name) {
        if (adapter() && tracker->trackerId() <= MAX_WIRE_ID)
            adapter()->insertTrackerName(static_cast<ushort>(tracker->trackerId()), name);
    });
}

void Server::disconnectFromTracker(Tracker* tracker) { disconnect(tracker, nullptr, this, nullptr); }

// Copies one tracker into the adapter, which the callers have checked for. An insertion passes
// isNew and full, a move or swap only full, and a data tick neither, which limits it to the fields
// marked as updated.
void Server::updateTrackerInMulticastServer(Tracker* tracker, bool isNew, bool full)
{
    if (tracker->trackerId() > MAX_WIRE_ID)
        return;
    const auto id = static_cast<ushort>(tracker->trackerId());
    MulticastServer& socket = *adapter();
    // A disabled tracker is taken off the wire. The return comes before clearDataUpdated, so this
    // method leaves its marks in place for the first pass after it is enabled again.
    if (!tracker->isEnabled()) {
        socket.removeTracker(id);
        return;
    }
    // Also after a removal while disabled: the INFO builder keeps a name it already has.
    socket.insertTrackerName(id, tracker->name());
    const auto wanted = [&](Field field) { return isNew || full || tracker->hasDataBeenUpdated(std::uint8_t(field)); };
    // The same pattern serves all seven fields: a field in use is written, one not in use is
    // removed so that peers stop getting its old value. For a new tracker there is nothing to
    // remove.
    if (wanted(Field::Position)) {
        if (tracker->usePos())
            socket.setDataPos(id, tracker->posX(), tracker->posY(), tracker->posZ());
        else if (!isNew)
            socket.removeDataPos(id);
    }
    if (wanted(Field::Speed)) {
        if (tracker->useSpeed())
            socket.setDataSpeed(id, tracker->speedX(), tracker->speedY(), tracker->speedZ());
        else if (!isNew)
            socket.removeDataSpeed(id);
    }
    if (wanted(Field::Acceleration)) {
        if (tracker->useAccel())
            socket.setDataAccel(id, tracker->accelX(), tracker->accelY(), tracker->accelZ());
        else if (!isNew)
            socket.removeDataAccel(id);
    }
    if (wanted(Field::Orientation)) {
        if (tracker->useOri())
            socket.setDataOri(id, tracker->oriX(), tracker->oriY(), tracker->oriZ());
        else if (!isNew)
            socket.removeDataOri(id);
    }
    if (wanted(Field::TargetPosition)) {
        if (tracker->useTrgtPos())
            socket.setDataTrgtPos(id, tracker->trgtPosX(), tracker->trgtPosY(), tracker->trgtPosZ());
        else if (!isNew)
            socket.removeDataTrgtPos(id);
    }
    if (wanted(Field::Status)) {
        if (tracker->useStatus())
            socket.setDataStatus(id, tracker->validity());
        else if (!isNew)
            socket.removeDataStatus(id);
    }
    if (wanted(Field::Timestamp)) {
        if (tracker->useTimestamp())
            socket.setDataTimestamp(id, tracker->timestamp());
        else if (!isNew)
            socket.removeDataTimestamp(id);
    }
    // Cleared only after all fields were looked at. Several changes of a position between two
    // ticks thus cost one write, with the latest value.
    tracker->clearDataUpdated();
}

void Server::setFrequencyToTimer(QTimer* timer, double frequency)
{
    // Written as a negation so that NaN, for which every comparison is false, also stops the
    // timer.
    if (!(frequency > 0)) {
        timer->stop();
        return;
    }
    // Fractions of a millisecond are dropped: 60 Hz runs every 16 ms. Above 1000 Hz the interval
    // is 0, which fires on each turn of the event loop. The cap keeps a tiny frequency within int.
    // Starting a running timer begins its interval anew.
    timer->start(static_cast<int>(std::min(1000.0 / frequency, double(std::numeric_limits<int>::max()))));
}

void Server::evaluateInfoPacketFrequency()
{
    if (!adapter() || !trackers() || !outputEnabled() || !_infoTimer)
        return;
    Logger::SERVER->info("[{}] Set info packet frequency to {} Hz", static_cast<const void*>(this), infoPacketFrequency());
    setFrequencyToTimer(_infoTimer, infoPacketFrequency());
}

void Server::evaluateDataPacketFrequency()
{
    if (!adapter() || !trackers() || !outputEnabled() || !_dataTimer)
        return;
    Logger::SERVER->info("[{}] Set data packet frequency to {} Hz", static_cast<const void*>(this), dataPacketFrequency());
    setFrequencyToTimer(_dataTimer, dataPacketFrequency());
}

// Asked at every tick, since the send comes a turn after the timeout and the state may have
// changed in between. A socket that runs but isn't bound yet sends nothing.
bool Server::canSend() const
{
    return adapter() && trackers() && isRunning() && outputEnabled() && _outputStarted && adapter()->isRunning()
           && adapter()->isBounded();
}

void Server::onSendInfoPacket()
{
    // Nothing is refreshed first: the adapter already has the names, from the list, the
    // nameChanged signal and the data ticks.
    if (canSend())
        adapter()->onSendInfoPackets();
}

void Server::onSendDataPacket()
{
    if (!canSend())
        return;
    if (optimizeDataPackets()) {
        const std::uint64_t now = Timestamp::now();
        // Full on the first tick, with a period of 0, or once more than the period has gone by:
        // after a full send at 5000 with a period of 1000, a tick at 6000 is still partial and one
        // at 6016 is full. Testing the order first keeps the unsigned difference from wrapping.
        if (!_lastFullSend || _fullSendPeriod <= 0
            || (now >= *_lastFullSend && now - *_lastFullSend > static_cast<std::uint64_t>(_fullSendPeriod))) {
            _lastFullSend = now;
            adapter()->forceDataPacketsSend();
        }
    }
    // Runs in both modes, so that the packets sent below carry the changes made since the last
    // tick.
    for (const auto& row : trackers()->rows())
        updateTrackerInMulticastServer(row.item, false, false);
    adapter()->onSendDataPackets();
}

} // namespace psn
