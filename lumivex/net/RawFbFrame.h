#pragma once

#include "lumivex/net/Frame.h"

#include <cstdint>

namespace lumivex::net {

// A received frame whose pixels stay in the packet it arrived in, which it keeps alive. Only the
// view of the width the samples arrived in is set; its length cannot change.
class RawFbFrame : public Frame {
public:
    explicit RawFbFrame(SharedPacket packet);
    // A frame kept inside `packet` itself, which it does not keep alive: whoever shares it does,
    // through a pointer that owns the packet (see StreamingPacket::frameOf).
    explicit RawFbFrame(Packet* packet);

    // Every field and the view reset, then read from `table` as read() does.
    bool readAfresh(const fbs::Frame* table);

    static bool canBeInstantiate(const fbs::Frame* table) { return table != nullptr; }

    const std::uint8_t* buffer() const override { return _bytes; }
    std::uint8_t* buffer() override { return _bytes; }
    const std::uint16_t* buffer2() const override { return _samples2; }
    std::uint16_t* buffer2() override { return _samples2; }
    const std::uint32_t* buffer4() const override { return _samples4; }
    std::uint32_t* buffer4() override { return _samples4; }
    std::uint32_t length() const override { return _length; }
    bool setLength(std::uint32_t) override { return false; }

    // Fields, then the view into the packet; false without packet, without pixels, when the
    // table lies outside the packet, or when the pixels disagree with the configuration.
    bool read(const fbs::Frame* table) override;
    using Frame::read;

private:
    SharedPacket _packet;
    Packet* _in;
    std::uint8_t* _bytes = nullptr;
    std::uint16_t* _samples2 = nullptr;
    std::uint32_t* _samples4 = nullptr;
    std::uint32_t _length = 0;
};

} // namespace lumivex::net
