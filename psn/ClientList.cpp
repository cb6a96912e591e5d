/*
 * Routes each received packet to the client of its sender, creating that client within the cap,
 * and keeps a timer running while packets arrive. The info and data slots share one path that
 * finds or adds the client, hands it the packet, reports refusals and starts the timer. Each tick
 * updates the clients and ends the timer after a silence. All clients share one budget object,
 * which collects the refusal counts reported here.
 */
#include "psn/ClientList.h"

#include "psn/Logger.h"
#include "psn/Timestamp.h"

#include <algorithm>

namespace psn {

ClientList::ClientList(QObject* parent, const QList<QByteArray>& exposedRoles, const QByteArray& displayRoleName)
    : AbstractClientList(parent, exposedRoles, displayRoleName)
{
    registerMetaTypes();
}

// The timer is created without a parent, so it has to be deleted by hand.
ClientList::~ClientList() { delete _tickTimer; }

// Raises small values to the minimum before the base sees them: 200 becomes 1000, and so does 0,
// which a client would take as a reason to ignore its packets.
bool ClientList::setMinDeltaForNewClient(const qulonglong& value)
{
    return AbstractClientList::setMinDeltaForNewClient(std::max(value, MIN_DELTA_FOR_NEW_CLIENT));
}

bool ClientList::setMaxFrameTime(const qulonglong& value)
{
    return AbstractClientList::setMaxFrameTime(std::max(value, MIN_MAX_FRAME_TIME));
}

Client* ClientList::get(const QString& address, ushort port) const
{
    const auto& all = rows();
    const auto found = std::find_if(all.begin(), all.end(),
        [&](const auto& row) { return row.item->port() == port && row.item->address() == address; });
    return found == all.end() ? nullptr : found->item;
}

// Connected clients are never candidates. Among the others the smallest receive time wins, and on
// a tie the earlier row stays chosen.
bool ClientList::makeRoom()
{
    Client* oldest = nullptr;
    for (const auto& row : rows()) {
        if (!row.item->isConnected() && (!oldest || row.item->lastReceiveTime() < oldest->lastReceiveTime()))
            oldest = row.item;
    }
    return oldest && eraseImpl(oldest->uid());
}

bool ClientList::getOrAppend(const QString& address, ushort port, const std::function<void(Client*)>& callback)
{
    if (Client* client = get(address, port)) {
        if (callback)
            callback(client);
        return false;
    }
    if (static_cast<std::size_t>(count()) >= _maxClients && !makeRoom()) {
        ++_budget->droppedPackets;
        return false;
    }
    const auto* self = static_cast<const void*>(this);
    return append([&](Client* client) {
        if (_budget->packetLines.admit())
            Logger::CLIENT_LIST->info("[{}] Append Client {}:{}", self, address.toStdString(), port);
        // The budget, address and port are set before the callback, which already feeds the first
        // packet: its buffering, trackers and log lines depend on them.
        client->setBudget(_budget);
        client->setAddress(address);
        client->setPort(port);
        if (callback)
            callback(client);
    }) != nullptr;
}

template <class Handle>
void ClientList::onPacketReceived(const QString& address, ushort port, Handle handle)
{
    getOrAppend(address, port, handle);
    // Recorded even when the packet was dropped at the cap, so refused traffic also keeps the
    // timer alive.
    _lastPacketTime = Timestamp::now();
    reportDrops(_lastPacketTime);
    startTimer();
}

void ClientList::onInfoPacketReceived(psn::SharedInfoPacketChunk packet, QString address, ushort port)
{
    onPacketReceived(address, port, [&](Client* client) {
        client->onInfoPacketReceived(packet, minDeltaForNewClient(), maxFrameTime());
    });
}

void ClientList::onDataPacketReceived(psn::SharedDataPacketChunk packet, QString address, ushort port)
{
    onPacketReceived(address, port, [&](Client* client) {
        client->onDataPacketReceived(packet, minDeltaForNewClient(), maxFrameTime());
    });
}

void ClientList::startTimer()
{
    if (_tickTimer)
        return;
    _tickTimer = new QTimer();
    _tickTimer->setTimerType(Qt::VeryCoarseTimer);
    // Queued, so that tick runs from the event loop and stopTimer can delete the timer outside its
    // own signal.
    connect(_tickTimer, &QTimer::timeout, this, &ClientList::tick, Qt::QueuedConnection);
    _tickTimer->start(static_cast<int>(TICK_INTERVAL_MS));
}

void ClientList::stopTimer()
{
    delete _tickTimer;
    _tickTimer = nullptr;
}

void ClientList::tick()
{
    const std::uint64_t now = Timestamp::now();
    for (const auto& row : rows())
        row.item->update(minDeltaForNewClient(), maxFrameTime());
    reportDrops(now);
    // The clients were updated first, so the last tick still checks their silence. At a setting of
    // 1000, a gap of exactly 1000 keeps the timer and 1001 stops it.
    if (_lastPacketTime < now && now - _lastPacketTime > minDeltaForNewClient())
        stopTimer();
}

void ClientList::reportDrops(std::uint64_t now)
{
    if (_budget->droppedPackets == 0 && _budget->skippedTrackers == 0)
        return;
    // Counts held back here keep adding up and go into the next report. A clock reading earlier
    // than the last report does not block it.
    if (_lastDropReport && now >= *_lastDropReport && now - *_lastDropReport < DROP_REPORT_INTERVAL_MS)
        return;
    Logger::CLIENT_LIST->warn("[{}] Dropped {} packets and skipped {} trackers over the caps ({} sources, {} trackers a source, "
                "{} packets waiting in frames)",
        static_cast<const void*>(this), _budget->droppedPackets, _budget->skippedTrackers, _maxClients,
        _budget->maxTrackersPerClient, _budget->maxBufferedPackets);
    // The public totals add the pending counts to these sums, so moving the counts over before
    // zeroing them leaves the totals unchanged.
    _droppedPacketTotal += _budget->droppedPackets;
    _skippedTrackerTotal += _budget->skippedTrackers;
    _budget->droppedPackets = 0;
    _budget->skippedTrackers = 0;
    _lastDropReport = now;
}

} // namespace psn
