#pragma once

#include "lumivex/Device.h"
#include "lumivex/streaming/StreamingPacket.h"
#include "lumivex/streaming/StreamingPacketReader.h"
#include "lumivex/streaming/StreamingSocket.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace lumivex::testing {

// One end of the streaming link without a network: bytes go through the packet reader into a
// running, connected socket of that end, and what the socket sends is kept. A connection the
// socket ends (stop, or restart on the application side) stays ended. The device serves cameras
// 2 and 5 and the pair (2, 5), the way the test device of the link does.
class StreamingHarness {
public:
    explicit StreamingHarness(bool isServer);
    ~StreamingHarness();

    // Feeds the bytes; false once the link is ended (the reader's refusal included).
    bool feed(const std::uint8_t* data, std::size_t size);
    // One packet straight to the socket's router.
    void deliver(const SharedStreamingPacket& packet);
    // The application side after a whole handshake from the device side.
    void completeHandshake();

    bool ended() const { return _ended; }
    Device& device() { return *_device; }
    StreamingSocket& socket() { return *_socket; }
    int restarts() const;
    // Types of the packets the socket sent.
    std::vector<StreamingType> sentTypes() const;
    const std::vector<SharedStreamingPacket>& sent() const { return _sent; }
    void clearSent() { _sent.clear(); }

private:
    std::unique_ptr<Device> _device;
    std::unique_ptr<StreamingSocket> _socket;
    StreamingPacketReader _reader;
    std::vector<SharedStreamingPacket> _sent;
    bool _ended = false;
};

// A packet of that type holding a copy of the bytes.
SharedStreamingPacket packetOf(StreamingType type, const std::vector<std::uint8_t>& payload);
// Header then payload, as the wire carries it; the CRC is set when `crc` is true.
std::vector<std::uint8_t> wireOf(std::uint32_t type, const std::vector<std::uint8_t>& payload, bool crc);
// The parts one after the other.
std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts);
// The finished bytes of a builder.
std::vector<std::uint8_t> bytesOf(const flatbuffers::FlatBufferBuilder& builder);
// The test device: cameras 5 and 2, 8x4 pixels, and the stereo pair (2, 5).
void fillTestDevice(Device& device);

} // namespace lumivex::testing
