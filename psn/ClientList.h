#pragma once

#include "psn/AbstractClientList.h"
#include "psn/MetaTypes.h"
#include "psn/ReceiveBudget.h"

#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace psn {

// Hands every received packet to the source of its sender address and port, adding the source on
// its first packet, and runs the sources' upkeep once a second while packets arrive. What peers can
// make it hold is capped: sources (a new one replaces the disconnected source silent longest, else
// its packets are dropped), trackers per source and packets waiting in frames; refusals are logged
// at most once a second. Main thread only.
class ClientList : public AbstractClientList {
    Q_OBJECT

public:
    static constexpr qulonglong MIN_DELTA_FOR_NEW_CLIENT = 1000;
    static constexpr qulonglong MIN_MAX_FRAME_TIME = 50;
    static constexpr std::uint64_t TICK_INTERVAL_MS = 1000;
    static constexpr std::uint64_t DROP_REPORT_INTERVAL_MS = 1000;

    explicit ClientList(
        QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {}, const QByteArray& displayRoleName = {});
    ~ClientList() override;

    bool setMinDeltaForNewClient(const qulonglong& value) override;
    bool setMaxFrameTime(const qulonglong& value) override;

    using AbstractClientList::get;
    // The first source in uid order whose address text and port are exactly these.
    Q_INVOKABLE psn::Client* get(const QString& address, ushort port) const;
    // Finds or adds the source and runs `callback` with it; true only when it was added.
    bool getOrAppend(const QString& address, ushort port, const std::function<void(Client*)>& callback);

    // Caps, not saved.
    std::size_t maxClients() const { return _maxClients; }
    void setMaxClients(std::size_t count) { _maxClients = count; }
    std::size_t maxTrackersPerClient() const { return _budget->maxTrackersPerClient; }
    void setMaxTrackersPerClient(std::size_t count) { _budget->maxTrackersPerClient = count; }
    std::size_t maxBufferedPackets() const { return _budget->maxBufferedPackets; }
    void setMaxBufferedPackets(std::size_t count) { _budget->maxBufferedPackets = count; }
    // Packets waiting in the frames of all sources.
    std::size_t bufferedPackets() const { return _budget->bufferedPackets; }
    // Refusals since construction.
    std::uint64_t droppedPacketTotal() const { return _droppedPacketTotal + _budget->droppedPackets; }
    std::uint64_t skippedTrackerTotal() const { return _skippedTrackerTotal + _budget->skippedTrackers; }

    bool isTickRunning() const { return _tickTimer != nullptr; }

public slots:
    void onInfoPacketReceived(psn::SharedInfoPacketChunk packet, QString address, ushort port);
    void onDataPacketReceived(psn::SharedDataPacketChunk packet, QString address, ushort port);
    void startTimer();
    void stopTimer();
    // The sources' upkeep; the timer runs it.
    void tick();

private:
    template <class Handle>
    void onPacketReceived(const QString& address, ushort port, Handle handle);
    // Makes room for a new source at the cap; false when every source is connected.
    bool makeRoom();
    void reportDrops(std::uint64_t now);

    QTimer* _tickTimer = nullptr;
    std::uint64_t _lastPacketTime = 0;
    std::size_t _maxClients = 64;
    std::shared_ptr<ReceiveBudget> _budget = std::make_shared<ReceiveBudget>();
    std::optional<std::uint64_t> _lastDropReport;
    std::uint64_t _droppedPacketTotal = 0;
    std::uint64_t _skippedTrackerTotal = 0;
};

} // namespace psn
