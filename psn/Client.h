#pragma once

#include "psn/AbstractClient.h"
#include "psn/DataPacketChunk.h"
#include "psn/FrameHandler.h"
#include "psn/InfoPacketChunk.h"
#include "psn/ReceiveBudget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace psn {

class PacketHeaderChunk;

// A remote source's receiving side: gathers each multi-packet frame, then applies its packets to
// the source and its trackers; detects a source that restarted after a silence; its upkeep closes
// counting periods, disconnects what went silent and flushes frames left incomplete. Fed and
// ticked only by its list, on the main thread.
class Client : public AbstractClient {
    Q_OBJECT

public:
    explicit Client(QObject* parent = nullptr);
    ~Client() override;

    // The list's caps; without one, nothing is capped.
    void setBudget(std::shared_ptr<ReceiveBudget> budget) { _budget = std::move(budget); }

    void onInfoPacketReceived(const SharedInfoPacketChunk& packet, std::uint64_t minDeltaForNewClient,
        std::uint64_t maxFrameTime);
    void onDataPacketReceived(const SharedDataPacketChunk& packet, std::uint64_t minDeltaForNewClient,
        std::uint64_t maxFrameTime);
    void update(std::uint64_t timeout, std::uint64_t frameTime);

    // psn::Timestamp milliseconds of the last accepted packet.
    std::uint64_t lastReceiveTime() const { return _lastReceiveTime; }

private:
    // Whether a line about a received packet may be logged now.
    bool admitLine();
    template <class T>
    void handlePacket(const T& packet, FrameHandler<T>& handler, std::uint64_t now, std::uint64_t minDeltaForNewClient,
        std::uint64_t maxFrameTime);
    template <class T>
    void startFrame(FrameHandler<T>& handler, const T& packet, const PacketHeaderChunk& header);
    template <class T>
    void processFrame(FrameHandler<T>& handler);
    template <class T>
    bool buffer(FrameHandler<T>& handler, const T& packet);
    template <class T>
    void clearBuffer(FrameHandler<T>& handler);
    void process(const InfoPacketChunk& packet);
    void process(const DataPacketChunk& packet);
    void processed(PacketCounter& counter, const PacketHeaderChunk& header);
    // The tracker of a received id, made on first sight unless its source is at the cap.
    Tracker* trackerFor(std::uint16_t trackerId);
    // Applies each chunk of a received tracker list to its enabled tracker, in id order.
    template <class List, class Apply>
    void forEachTracker(const List* list, Apply apply);

    FrameHandler<SharedInfoPacketChunk> _infoFrameHandler;
    FrameHandler<SharedDataPacketChunk> _dataFrameHandler;
    std::uint64_t _lastReceiveTime = 0;
    std::shared_ptr<ReceiveBudget> _budget;
};

} // namespace psn
