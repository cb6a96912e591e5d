#pragma once

#include "psn/LockableDataPacketBuilder.h"
#include "psn/LockableInfoPacketBuilder.h"
#include "psn/MetaTypes.h"

#include "net/udp/Socket.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <memory>

namespace psn {

// The UDP endpoint of PosiStageNet: owns the INFO and DATA builders, has them build their packets
// on request and its worker send them, and hands on the packets its worker reads. Every operation
// runs in the thread that owns the socket; only the builders' `update` and the worker's sending
// take a builder's lock. Header timestamps are microseconds since the last start.
class MulticastServer : public netudp::Socket {
    Q_OBJECT

public:
    // Smallest MTU a builder is given; smaller values are ignored.
    static constexpr std::uint16_t MIN_MTU = 120;

    explicit MulticastServer(QObject* parent = nullptr);
    ~MulticastServer() override;

    using netudp::Socket::start;
    bool start() override;
    bool stop() override;

    void setInfoPacketDestinationAddress(const QString& address);
    void setInfoPacketDestinationPort(ushort port);
    void setInfoPacketDestinationTtl(uchar ttl);
    void setDataPacketDestinationAddress(const QString& address);
    void setDataPacketDestinationPort(ushort port);
    void setDataPacketDestinationTtl(uchar ttl);
    void setInfoPacketMtu(ushort mtu);
    void setDataPacketMtu(ushort mtu);
    void setProtocolMajorVersion(uchar version);
    void setProtocolMinorVersion(uchar version);
    void setSystemName(const QString& name);
    void insertTrackerName(ushort trackerId, const QString& name);
    void setStringMaxSize(uchar size);
    void setDataPos(ushort trackerId, float x, float y, float z);
    void setDataSpeed(ushort trackerId, float x, float y, float z);
    void setDataOri(ushort trackerId, float x, float y, float z);
    void setDataAccel(ushort trackerId, float x, float y, float z);
    void setDataTrgtPos(ushort trackerId, float x, float y, float z);
    void setDataStatus(ushort trackerId, float validity);
    void setDataTimestamp(ushort trackerId, std::uint64_t timestamp);
    void removeDataPos(ushort trackerId);
    void removeDataSpeed(ushort trackerId);
    void removeDataOri(ushort trackerId);
    void removeDataAccel(ushort trackerId);
    void removeDataTrgtPos(ushort trackerId);
    void removeDataStatus(ushort trackerId);
    void removeDataTimestamp(ushort trackerId);
    void setOptimizedSend(bool optimized);
    void setOptimizedMinimalSend(uchar sends);
    void forceDataPacketsSend();
    // Both builders drop the tracker at their next update, after that update's other changes.
    void removeTracker(ushort trackerId);
    void clearTrackers();
    bool ignoreWrongPortPackets() const { return _ignoreWrongPortPackets; }
    void setIgnoreWrongPortPackets(bool ignore);

    // Read by the worker and by tests; the owner's setters change only what `update` applies.
    LockableInfoPacketBuilder& infoBuilder() const { return *_infoBuilder; }
    LockableDataPacketBuilder& dataBuilder() const { return *_dataBuilder; }

public slots:
    // Updates one builder and has the worker send its packets; nothing while not running and bound.
    void onSendInfoPackets();
    void onSendDataPackets();

signals:
    void sendInfoPackets();
    void sendDataPackets();
    void infoPacketReceived(psn::SharedInfoPacketChunk packet, QString address, ushort port);
    void dataPacketReceived(psn::SharedDataPacketChunk packet, QString address, ushort port);
    void setIgnoreWrongPortPacketsToWorker(bool ignore);
    // How many trackers the INFO or DATA frames leave out for want of room, each time that count
    // changes (0 once every tracker fits again); also said in the log.
    void trackersLeftOut(QString frame, int count);

protected:
    netudp::Worker* createWorker() override;

private:
    template <class Builder>
    bool updateBuilder(Builder& builder, const char* frame, std::size_t& leftOut);
    std::uint64_t elapsedMicroseconds() const;

    std::shared_ptr<LockableInfoPacketBuilder> _infoBuilder = std::make_shared<LockableInfoPacketBuilder>();
    std::shared_ptr<LockableDataPacketBuilder> _dataBuilder = std::make_shared<LockableDataPacketBuilder>();
    std::unique_ptr<QElapsedTimer> _clock;
    bool _ignoreWrongPortPackets = false;
    std::size_t _infoLeftOut = 0;
    std::size_t _dataLeftOut = 0;
};

} // namespace psn
