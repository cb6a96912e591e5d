#pragma once

#include "psn/AbstractPacketBuilder.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace psn {

// The packets of one frame at a time: trackers packed in order into as many packets of at most
// `mtu` bytes as they need (255 at most), every packet sharing one header that each update
// stamps with the time, the protocol version and the next frame id.
template <class Packet, class Header, class Tracker>
class TPacketBuilder : public AbstractPacketBuilder {
public:
    using Packets = std::vector<std::unique_ptr<Packet>>;
    static constexpr std::size_t MAX_PACKETS = 255;
    static constexpr std::uint16_t DEFAULT_MTU = 1472;
    // The largest packet the chunk model writes.
    static constexpr std::uint16_t MAX_MTU = 1500;

    // Valid until the next update that rebuilds or drops them.
    const Packets& packets() const { return _packets; }
    // How many trackers due in the last frame built were left out of it: too big for a packet,
    // or beyond its MAX_PACKETS packets.
    std::size_t leftOut() const { return _leftOut; }
    const std::shared_ptr<Header>& header() const { return _header; }

    std::uint16_t mtu() const { return _mtu; }
    // Above MAX_MTU is stored as MAX_MTU; the next update rebuilds.
    void setMtu(std::uint16_t mtu)
    {
        _mtu = std::min(mtu, MAX_MTU);
        _rebuildRequest = true;
    }
    std::uint8_t versionHigh() const { return _versionHigh; }
    std::uint8_t versionLow() const { return _versionLow; }
    void setVersionHigh(std::uint8_t version) { _versionHigh = version; }
    void setVersionLow(std::uint8_t version) { _versionLow = version; }
    void removeTracker(std::uint16_t trackerId) { queueRemoval(trackerId); }

    bool update(std::uint64_t timestamp) override
    {
        frameStep(timestamp);
        if (_packets.empty() && shouldCreateAnyPackets())
            makePacket();
        return true;
    }

    virtual bool shouldCreateAnyPackets() const { return true; }
    virtual bool isChunkValidForBuild(const Tracker&) { return true; }
    // A new packet of the frame sharing the header, or none at MAX_PACKETS.
    virtual Packet* makePacket()
    {
        if (_packets.size() >= MAX_PACKETS)
            return nullptr;
        _packets.push_back(std::make_unique<Packet>(Packet::DEFAULT_ID));
        _packets.back()->setPacketHeaderChunk(_header);
        return _packets.back().get();
    }

protected:
    // Applies a pending destination and stamps the shared header; every update consumes a
    // frame id.
    void frameStep(std::uint64_t timestamp)
    {
        AbstractPacketBuilder::update(timestamp);
        _header->reset(timestamp, _versionHigh, _versionLow, _frameId, _header->framePacketCount());
        ++_frameId;
    }

    void queueRemoval(std::uint16_t trackerId)
    {
        const auto at = std::lower_bound(_trackersToRemove.begin(), _trackersToRemove.end(), trackerId);
        if (at == _trackersToRemove.end() || *at != trackerId)
            _trackersToRemove.insert(at, trackerId);
    }

    void cancelRemoval(std::uint16_t trackerId)
    {
        const auto at = std::lower_bound(_trackersToRemove.begin(), _trackersToRemove.end(), trackerId);
        if (at != _trackersToRemove.end() && *at == trackerId)
            _trackersToRemove.erase(at);
    }

    void dropPackets()
    {
        _packets.clear();
        _leftOut = 0;
    }

    // Packs the trackers (id -> chunk, in the map's order) into fresh packets and writes the
    // packet count. A tracker too big for an empty packet is left out of the frame, and so are
    // the trackers after the last packet there may be; leftOut() counts them and the result is
    // false.
    template <class Trackers>
    bool pack(const Trackers& trackers)
    {
        _leftOut = 0;
        Packet* packet = makePacket();
        std::size_t packetSize = packet ? packet->size(true) : 0;
        std::size_t trackersSize = 0;
        for (const auto& [id, tracker] : trackers) {
            if (!isChunkValidForBuild(*tracker))
                continue;
            const std::size_t size = tracker->size(true);
            if (packet && packetSize + trackersSize + size > _mtu) {
                Packet* next = makePacket();
                if (next && next->size(true) + size > _mtu) {
                    _packets.pop_back();
                    ++_leftOut;
                    continue;
                }
                packet = next;
                packetSize = next ? next->size(true) : 0;
                trackersSize = 0;
            }
            if (!packet) {
                ++_leftOut;
                continue;
            }
            packet->insertTracker(id, tracker);
            trackersSize += size;
        }
        _header->setFramePacketCount(std::uint8_t(_packets.size()));
        return _leftOut == 0;
    }

    Packets _packets;
    std::shared_ptr<Header> _header = std::make_shared<Header>(Header::DEFAULT_ID);
    std::uint8_t _frameId = 0;
    std::uint8_t _versionHigh = 0;
    std::uint8_t _versionLow = 0;
    std::uint16_t _mtu = DEFAULT_MTU;
    bool _rebuildRequest = false;
    // Ascending, without repeats, in storage kept from frame to frame: a server removes its hidden
    // trackers at every frame.
    std::vector<std::uint16_t> _trackersToRemove;
    std::size_t _leftOut = 0;
};

} // namespace psn
