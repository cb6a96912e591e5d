/*
 * Turns a source's received packets into updates of its trackers. Info and data packets run
 * through one template path, each kind with its own frame handler: a packet is checked, then
 * starts a frame, joins the current one or is discarded. A one-packet frame is applied at once; a
 * longer one is buffered until it is complete, the next frame begins or the periodic update finds
 * it too old. Both kinds share the last receive time and an optional budget, whose packet slots
 * are given back as buffers empty.
 */
#include "psn/Client.h"

#include "psn/Logger.h"
#include "psn/Timestamp.h"

#include <limits>

namespace psn {

namespace {

// Stops at the largest 64-bit value, so a huge setting becomes a limit that nothing exceeds
// instead of wrapping to a small one. Dividing tests for overflow without causing it, and the zero
// test guards the division.
std::uint64_t saturatingTimes(std::uint64_t value, std::uint64_t factor)
{
    if (value != 0 && factor > std::numeric_limits<std::uint64_t>::max() / value)
        return std::numeric_limits<std::uint64_t>::max();
    return value * factor;
}

std::uint64_t distance(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : b - a; }

// The dump is built only for a line someone will read: it is long for a crafted packet.
std::string dumpFor(spdlog::level::level_enum level, const Chunk& packet)
{
    return Logger::CLIENT->should_log(level) ? packet.dump(true, 0) : std::string();
}

const PacketHeaderChunk* headerOf(const InfoPacketChunk& packet) { return packet.infoPacketHeaderChunk(); }
const PacketHeaderChunk* headerOf(const DataPacketChunk& packet) { return packet.dataPacketHeaderChunk(); }

} // namespace

Client::Client(QObject* parent) : AbstractClient(parent) {}

bool Client::admitLine() { return !_budget || _budget->packetLines.admit(); }

// The budget is shared with the list's other sources, so packets still buffered here must give
// their slots back, or the others would have fewer to use.
Client::~Client()
{
    clearBuffer(_infoFrameHandler);
    clearBuffer(_dataFrameHandler);
}

void Client::onInfoPacketReceived(
    const SharedInfoPacketChunk& packet, std::uint64_t minDeltaForNewClient, std::uint64_t maxFrameTime)
{
    handlePacket(packet, _infoFrameHandler, Timestamp::now(), minDeltaForNewClient, maxFrameTime);
}

void Client::onDataPacketReceived(
    const SharedDataPacketChunk& packet, std::uint64_t minDeltaForNewClient, std::uint64_t maxFrameTime)
{
    handlePacket(packet, _dataFrameHandler, Timestamp::now(), minDeltaForNewClient, maxFrameTime);
}

template <class T>
void Client::handlePacket(const T& packet, FrameHandler<T>& handler, std::uint64_t now,
    std::uint64_t minDeltaForNewClient, std::uint64_t maxFrameTime)
{
    if (!packet || minDeltaForNewClient == 0 || maxFrameTime == 0)
        return;
    const auto* self = static_cast<const void*>(this);
    const PacketHeaderChunk* header = headerOf(*packet);
    if (!header) {
        if (admitLine())
            Logger::CLIENT->error("[{}] Discard packet because no header : {}", self, dumpFor(spdlog::level::err, *packet));
        return;
    }
    if (header->framePacketCount() == 0) {
        if (admitLine())
            Logger::CLIENT->error("[{}] Discard because framePacketCount is 0 : {}", self, dumpFor(spdlog::level::err, *packet));
        return;
    }
    const std::uint64_t t = header->timestamp();
    const std::uint64_t u = handler.frameTimestamp;
    bool firstPacket = !handler.hasFrame;
    // The time test catches a new frame even when its id equals the old one. Timestamps are in
    // microseconds and maxFrameTime in milliseconds, so 50 allows a step of 50,000. Checking t >=
    // u first keeps the unsigned subtraction from wrapping.
    if (!firstPacket && t >= u
        && (t - u > saturatingTimes(maxFrameTime, 1000) || header->frameId() != handler.frameId)) {
        // The previous frame never completed; what did arrive is applied now, because startFrame
        // clears the buffer.
        if (handler.isWaitingForPacket())
            processFrame(handler);
        // Set after processFrame, which also moves this time, and before startFrame, which copies
        // it as the frame's start.
        _lastReceiveTime = now;
        startFrame(handler, packet, *header);
        return;
    }
    // The backward step is in microseconds and the setting in milliseconds: any step of more than
    // 2 * minDeltaForNewClient / 1000 microseconds after a long silence counts as a restart.
    if (!firstPacket && t < u && _lastReceiveTime < now && now - _lastReceiveTime > minDeltaForNewClient
        && saturatingTimes(u - t, 1000) > saturatingTimes(minDeltaForNewClient, 2)) {
        if (admitLine())
            Logger::CLIENT->info("[{}] Client {} ({}:{}) reboot detected with packet : {}", self, name().toStdString(),
            address().toStdString(), port(), dumpFor(spdlog::level::info, *packet));
        // Packets buffered before the restart are dropped, not applied. With hasFrame cleared,
        // this packet goes on through the first-packet branch below.
        handler.frameTimestamp = 0;
        handler.frameId = 0;
        handler.framePacketCount = 0;
        handler.hasFrame = false;
        clearBuffer(handler);
        firstPacket = true;
    }
    if (firstPacket) {
        if (admitLine())
            Logger::CLIENT->info("[{}] Detect first packet {} for client {} ({}:{})", self, packet->packetName(),
            name().toStdString(), address().toStdString(), port());
        _lastReceiveTime = now;
        startFrame(handler, packet, *header);
        return;
    }
    // From here a packet can only belong to the frame being gathered, so one that arrives after
    // that frame stopped waiting ends here.
    if (!handler.isWaitingForPacket() || header->frameId() != handler.frameId
        || header->framePacketCount() != handler.framePacketCount) {
        if (admitLine())
            Logger::CLIENT->error("[{}] Receive non valid packet : {}", self, dumpFor(spdlog::level::err, *packet));
        return;
    }
    // With minDeltaForNewClient at 1000, a packet may be stamped at most 1,000,000 microseconds
    // before the frame's first one; forward steps were already held to maxFrameTime above.
    if (distance(t, u) > saturatingTimes(minDeltaForNewClient, 1000)) {
        if (admitLine())
            Logger::CLIENT->error("[{}] Received packet with expected frameId ({}) for but timestamp ({} us) is too different from "
                     "last receive timestamp ({} us) : {}",
            self, header->frameId(), t, u, dumpFor(spdlog::level::err, *packet));
        return;
    }
    if (!buffer(handler, packet))
        return;
    _lastReceiveTime = now;
    if (!handler.isWaitingForPacket())
        processFrame(handler);
}

// Callers set _lastReceiveTime first, since it becomes the start from which update measures the
// frame's age. A count of 0 was refused earlier, so <= 1 means a single packet, which is applied
// without taking a slot.
template <class T>
void Client::startFrame(FrameHandler<T>& handler, const T& packet, const PacketHeaderChunk& header)
{
    handler.hasFrame = true;
    handler.frameStartTime = _lastReceiveTime;
    handler.framePacketCount = header.framePacketCount();
    handler.frameTimestamp = header.timestamp();
    handler.frameId = header.frameId();
    clearBuffer(handler);
    if (handler.framePacketCount <= 1)
        process(*packet);
    else
        buffer(handler, packet);
}

template <class T>
bool Client::buffer(FrameHandler<T>& handler, const T& packet)
{
    if (_budget && !_budget->takePacketSlot())
        return false;
    handler.buffer.push_back(packet);
    return true;
}

template <class T>
void Client::clearBuffer(FrameHandler<T>& handler)
{
    // The slots go back before the buffer is cleared, as its size is the number to release.
    if (_budget)
        _budget->releasePacketSlots(handler.buffer.size());
    handler.clearBuffer();
}

template <class T>
void Client::processFrame(FrameHandler<T>& handler)
{
    while (!handler.buffer.empty()) {
        const T packet = std::move(handler.buffer.front());
        handler.buffer.pop_front();
        if (_budget)
            _budget->releasePacketSlots(1);
        process(*packet);
    }
}

void Client::processed(PacketCounter& counter, const PacketHeaderChunk& header)
{
    setConnected(true);
    _lastReceiveTime = Timestamp::now();
    counter.increment();
    setVersionMajor(header.versionHigh());
    setVersionMinor(header.versionLow());
}

template <class List, class Apply>
void Client::forEachTracker(const List* list, Apply apply)
{
    if (!list)
        return;
    for (const auto& [id, chunk] : list->index()) {
        if (!chunk)
            continue;
        Tracker* tracker = trackerFor(id);
        if (tracker && tracker->isEnabled())
            apply(*tracker, *chunk);
    }
}

// The uid is the received id plus one, widened first so that 65535 gives 65536 instead of wrapping
// to 0. At the cap only an id without a tracker is refused; known trackers keep being updated.
Tracker* Client::trackerFor(std::uint16_t trackerId)
{
    const std::uint32_t uid = std::uint32_t(trackerId) + 1;
    if (_budget && !trackers()->item(uid)
        && static_cast<std::size_t>(trackers()->count()) >= _budget->maxTrackersPerClient) {
        ++_budget->skippedTrackers;
        return nullptr;
    }
    return trackers()->getOrInsert(uid, {});
}

void Client::process(const DataPacketChunk& packet)
{
    // Dereferenced without a check because handlePacket discards packets that have no header; a
    // new caller would have to do the same.
    const PacketHeaderChunk& header = *packet.dataPacketHeaderChunk();
    processed(*dataCounter(), header);
    forEachTracker(packet.dataTrackerListChunk(),
        [&](Tracker& tracker, const DataTrackerChunk& chunk) { tracker.process(chunk, header.timestamp()); });
}

void Client::process(const InfoPacketChunk& packet)
{
    processed(*infoCounter(), *packet.infoPacketHeaderChunk());
    // A packet without a name chunk leaves the current name in place. The size is passed along
    // because a string_view need not end in a zero byte.
    if (const auto* name = packet.infoSystemNameChunk()) {
        const std::string_view kept = name->receivedName();
        setName(QString::fromUtf8(kept.data(), static_cast<int>(kept.size())));
    }
    forEachTracker(packet.infoTrackerListChunk(),
        [](Tracker& tracker, const InfoTrackerChunk& chunk) { tracker.process(chunk); });
}

void Client::update(std::uint64_t timeout, std::uint64_t frameTime)
{
    infoCounter()->update();
    dataCounter()->update();
    const std::uint64_t now = Timestamp::now();
    if (_lastReceiveTime < now && now - _lastReceiveTime > timeout)
        setConnected(false);
    trackers()->update(timeout);
    // A frame older than frameTime is applied with the packets it has, so one lost packet does not
    // hold back the rest. Its age counts from its first packet, and later ones do not extend it.
    if (_dataFrameHandler.isWaitingForPacket() && now >= _dataFrameHandler.frameStartTime
        && now - _dataFrameHandler.frameStartTime > frameTime)
        processFrame(_dataFrameHandler);
    if (_infoFrameHandler.isWaitingForPacket() && now >= _infoFrameHandler.frameStartTime
        && now - _infoFrameHandler.frameStartTime > frameTime)
        processFrame(_infoFrameHandler);
}

} // namespace psn
