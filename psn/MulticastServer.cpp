/*
 * Passes settings on to an INFO builder and a DATA builder and, on a send request, updates one of
 * them under its lock and then signals the worker to transmit. The builders are shared with the
 * worker by pointer, so the send signals carry no packets. Traffic in the other direction arrives
 * as worker signals, which this object emits again as its own. A request made while the socket is
 * not running and bound updates nothing and emits nothing.
 */
#include "psn/MulticastServer.h"

#include "psn/Logger.h"
#include "psn/MulticastServerWorker.h"

#include <mutex>

namespace psn {

// Registered before any worker exists, because Qt can queue a signal to another thread only when
// its argument types are known to the meta-object system.
MulticastServer::MulticastServer(QObject* parent) : netudp::Socket(parent) { registerMetaTypes(); }

// The worker goes first, so that nothing it does outlives the clock.
MulticastServer::~MulticastServer() { stop(); }

bool MulticastServer::start()
{
    if (!netudp::Socket::start())
        return false;
    // Replaced only after the base socket has started, so a failed start leaves the clock as it
    // was. A new timer on each success makes the timestamps begin again near zero.
    _clock = std::make_unique<QElapsedTimer>();
    _clock->start();
    return true;
}

bool MulticastServer::stop()
{
    _clock.reset();
    return netudp::Socket::stop();
}

netudp::Worker* MulticastServer::createWorker()
{
    // The worker takes the flag's current value here; later changes reach it through the signal
    // connected below.
    auto* worker = new MulticastServerWorker(_infoBuilder, _dataBuilder, _ignoreWrongPortPackets);
    // The default connection type calls a slot directly when the emitting thread is the receiver's
    // and queues it otherwise, so this wiring serves a worker in either thread.
    connect(this, &MulticastServer::sendInfoPackets, worker, &MulticastServerWorker::onSendInfoPacket);
    connect(this, &MulticastServer::sendDataPackets, worker, &MulticastServerWorker::onSendDataPacket);
    connect(this, &MulticastServer::setIgnoreWrongPortPacketsToWorker, worker,
        &MulticastServerWorker::setIgnoreWrongPortPackets);
    connect(worker, &MulticastServerWorker::infoPacketReceived, this, &MulticastServer::infoPacketReceived);
    connect(worker, &MulticastServerWorker::dataPacketReceived, this, &MulticastServer::dataPacketReceived);
    return worker;
}

void MulticastServer::setInfoPacketDestinationAddress(const QString& address)
{
    _infoBuilder->setNewDestinationAddress(address.toStdString());
}
void MulticastServer::setInfoPacketDestinationPort(ushort port) { _infoBuilder->setNewDestinationPort(port); }
void MulticastServer::setInfoPacketDestinationTtl(uchar ttl) { _infoBuilder->setNewTtl(ttl); }
void MulticastServer::setDataPacketDestinationAddress(const QString& address)
{
    _dataBuilder->setNewDestinationAddress(address.toStdString());
}
void MulticastServer::setDataPacketDestinationPort(ushort port) { _dataBuilder->setNewDestinationPort(port); }
void MulticastServer::setDataPacketDestinationTtl(uchar ttl) { _dataBuilder->setNewTtl(ttl); }

void MulticastServer::setInfoPacketMtu(ushort mtu)
{
    // 119 is dropped without a message and the earlier MTU stays; 120 is passed on.
    if (mtu >= MIN_MTU)
        _infoBuilder->setMtu(mtu);
}

void MulticastServer::setDataPacketMtu(ushort mtu)
{
    if (mtu >= MIN_MTU)
        _dataBuilder->setMtu(mtu);
}

void MulticastServer::setProtocolMajorVersion(uchar version)
{
    // Both builders get the same value, which keeps the two kinds of packet on one version.
    _infoBuilder->setVersionHigh(version);
    _dataBuilder->setVersionHigh(version);
}

void MulticastServer::setProtocolMinorVersion(uchar version)
{
    _infoBuilder->setVersionLow(version);
    _dataBuilder->setVersionLow(version);
}

// toStdString yields UTF-8, so a name with accented letters takes more bytes than it has
// characters.
void MulticastServer::setSystemName(const QString& name) { _infoBuilder->setNewSystemName(name.toStdString()); }
void MulticastServer::insertTrackerName(ushort trackerId, const QString& name)
{
    _infoBuilder->addTrackerName(trackerId, name.toStdString());
}
void MulticastServer::setStringMaxSize(uchar size) { _infoBuilder->setStringMaxSize(size); }

void MulticastServer::setDataPos(ushort trackerId, float x, float y, float z) { _dataBuilder->setDataPos(trackerId, x, y, z); }
void MulticastServer::setDataSpeed(ushort trackerId, float x, float y, float z)
{
    _dataBuilder->setDataSpeed(trackerId, x, y, z);
}
void MulticastServer::setDataOri(ushort trackerId, float x, float y, float z) { _dataBuilder->setDataOri(trackerId, x, y, z); }
void MulticastServer::setDataAccel(ushort trackerId, float x, float y, float z)
{
    _dataBuilder->setDataAccel(trackerId, x, y, z);
}
void MulticastServer::setDataTrgtPos(ushort trackerId, float x, float y, float z)
{
    _dataBuilder->setDataTrgtPos(trackerId, x, y, z);
}
void MulticastServer::setDataStatus(ushort trackerId, float validity) { _dataBuilder->setDataStatus(trackerId, validity); }
void MulticastServer::setDataTimestamp(ushort trackerId, std::uint64_t timestamp)
{
    _dataBuilder->setDataTimestamp(trackerId, timestamp);
}
void MulticastServer::removeDataPos(ushort trackerId) { _dataBuilder->removeDataPos(trackerId); }
void MulticastServer::removeDataSpeed(ushort trackerId) { _dataBuilder->removeDataSpeed(trackerId); }
void MulticastServer::removeDataOri(ushort trackerId) { _dataBuilder->removeDataOri(trackerId); }
void MulticastServer::removeDataAccel(ushort trackerId) { _dataBuilder->removeDataAccel(trackerId); }
void MulticastServer::removeDataTrgtPos(ushort trackerId) { _dataBuilder->removeDataTrgtPos(trackerId); }
void MulticastServer::removeDataStatus(ushort trackerId) { _dataBuilder->removeDataStatus(trackerId); }
void MulticastServer::removeDataTimestamp(ushort trackerId) { _dataBuilder->removeDataTimestamp(trackerId); }
void MulticastServer::setOptimizedSend(bool optimized) { _dataBuilder->setOptimizedSend(optimized); }
void MulticastServer::setOptimizedMinimalSend(uchar sends) { _dataBuilder->setOptimizedMinimalSend(sends); }
void MulticastServer::forceDataPacketsSend() { _dataBuilder->forceAllSend(); }

void MulticastServer::removeTracker(ushort trackerId)
{
    // A tracker's name and its data live in different builders, so a removal has to reach both.
    _infoBuilder->removeTracker(trackerId);
    _dataBuilder->removeTracker(trackerId);
}

// Under the locks: unlike the other setters, clearing touches the trackers an update packs.
void MulticastServer::clearTrackers()
{
    {
        // The inner scope releases the INFO lock before the DATA lock is taken, so this method
        // never holds both and adds no lock order to respect.
        const std::lock_guard<LockableInfoPacketBuilder> lock(*_infoBuilder);
        _infoBuilder->clearTrackers();
    }
    const std::lock_guard<LockableDataPacketBuilder> lock(*_dataBuilder);
    _dataBuilder->clearTrackers();
}

void MulticastServer::setIgnoreWrongPortPackets(bool ignore)
{
    // An unchanged value emits nothing. With no worker connected the signal reaches nobody, but
    // the stored value is handed to the next worker in createWorker.
    if (_ignoreWrongPortPackets == ignore)
        return;
    _ignoreWrongPortPackets = ignore;
    emit setIgnoreWrongPortPacketsToWorker(ignore);
}

std::uint64_t MulticastServer::elapsedMicroseconds() const
{
    // Whole microseconds, rounded down: 1,234,567 ns gives 1234. Without a clock the result is 0.
    return _clock ? static_cast<std::uint64_t>(_clock->nsecsElapsed()) / 1000 : 0;
}

// Shared by both kinds of frame. `leftOut` is the count remembered from the previous update, so
// only a change is reported: counts of 0, 3, 3 and 0 give nothing, a warning with 3, nothing, then
// the all-clear with 0.
template <class Builder>
bool MulticastServer::updateBuilder(Builder& builder, const char* frame, std::size_t& leftOut)
{
    if (!isRunning() || !isBounded())
        return false;
    // These figures are copied out under the lock so that logging and the signal can run without
    // it. The mutex is not recursive: a directly connected slot of trackersLeftOut that called
    // clearTrackers would deadlock if the lock were still held.
    std::size_t left = 0;
    std::size_t packets = 0;
    std::uint16_t mtu = 0;
    {
        const std::lock_guard<Builder> lock(builder);
        builder.update(elapsedMicroseconds());
        left = builder.leftOut();
        packets = builder.packets().size();
        mtu = builder.mtu();
    }
    if (left != leftOut) {
        leftOut = left;
        if (left > 0)
            Logger::MULTICAST_SERVER->warn(
                "[{}] {} trackers do not fit in the {} frame ({} packets of at most {} bytes) and are not sent",
                static_cast<const void*>(this), left, frame, packets, mtu);
        else
            Logger::MULTICAST_SERVER->info("[{}] Every tracker fits in the {} frame again", static_cast<const void*>(this), frame);
        emit trackersLeftOut(QString::fromLatin1(frame), static_cast<int>(left));
    }
    return true;
}

void MulticastServer::onSendInfoPackets()
{
    // The update finishes before the signal goes out, so the worker finds the new packets. It
    // reads the builder when its slot runs, which for a queued call may be after a later update.
    if (updateBuilder(*_infoBuilder, "INFO", _infoLeftOut))
        emit sendInfoPackets();
}

void MulticastServer::onSendDataPackets()
{
    if (updateBuilder(*_dataBuilder, "DATA", _dataLeftOut))
        emit sendDataPackets();
}

} // namespace psn
