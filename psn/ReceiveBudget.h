#pragma once

#include "psn/Logger.h"
#include "psn/Timestamp.h"

#include "common/qt/RateLimitedLogger.h"

#include <cstddef>
#include <cstdint>

namespace psn {

// What the sources of one list may make peers allocate, and what was refused. The list owns it;
// its sources take packet slots for the packets their frames hold and give them back.
struct ReceiveBudget {
    std::size_t maxTrackersPerClient = 1024;
    std::size_t maxBufferedPackets = 1024;
    std::size_t bufferedPackets = 0;
    // Refusals since the list last reported them.
    std::uint64_t droppedPackets = 0;
    std::uint64_t skippedTrackers = 0;
    // The lines that received packets cause, shared by the list's sources so that a peer
    // posing as many sources gets no more of them.
    common::qt::RateLimitedLogger<Timestamp> packetLines {Logger::CLIENT, "Sources' packet lines"};

    bool takePacketSlot()
    {
        if (bufferedPackets >= maxBufferedPackets) {
            ++droppedPackets;
            return false;
        }
        ++bufferedPackets;
        return true;
    }
    void releasePacketSlots(std::size_t count) { bufferedPackets -= count < bufferedPackets ? count : bufferedPackets; }
};

} // namespace psn
