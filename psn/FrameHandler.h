#pragma once

#include <cstdint>
#include <deque>

namespace psn {

// The frame a source is sending of one packet kind: when and with what header it started, and
// the packets that wait for the rest of it, in arrival order. Packets carry no index, so a frame
// is complete when it holds as many packets as it announced.
template <class T>
class FrameHandler {
public:
    bool isWaitingForPacket() const
    {
        return !buffer.empty() && framePacketCount > 1 && buffer.size() < framePacketCount;
    }

    // Also gives the storage back.
    void clearBuffer() { std::deque<T>().swap(buffer); }

    std::uint64_t frameStartTime = 0;
    std::uint64_t frameTimestamp = 0;
    std::uint8_t frameId = 0;
    std::uint8_t framePacketCount = 0;
    bool hasFrame = false;
    std::deque<T> buffer;
};

} // namespace psn
