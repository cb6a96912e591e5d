#pragma once

#include "lumivex/net/TRecycledPacketBuffer.h"

#include <cstddef>
#include <cstdint>

namespace lumivex::net {

// An incoming packet of kind `Base` whose payload lives in a recycled buffer; a ring hands it
// out again through reset, which keeps the storage when the new payload fits.
template <class Base>
class TRecycledPacket : public Base {
public:
    explicit TRecycledPacket(std::size_t length, bool clear = false)
        : _buffer(length, clear)
    {
    }

    void reset(std::size_t length, bool clear = false) { _buffer.reset(length, clear); }

    std::uint8_t* buffer() override { return _buffer.buffer(); }
    const std::uint8_t* buffer() const override { return _buffer.buffer(); }
    std::size_t length() const override { return _buffer.length(); }

    const TRecycledPacketBuffer& recycledBuffer() const { return _buffer; }

private:
    TRecycledPacketBuffer _buffer;
};

} // namespace lumivex::net
