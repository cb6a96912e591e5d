#pragma once

#include "lumivex/net/Frame.h"

#include <cstdint>
#include <memory>

namespace lumivex::net {

// A frame that owns its pixels in a buffer that only grows, so a pool can hand it out again for
// the next image without allocating.
class RecycledFrame : public Frame {
public:
    explicit RecycledFrame(std::uint32_t length);

    // Every field reset, then the pixels resized.
    void reset(std::uint32_t length);

    const std::uint8_t* buffer() const override { return _bytes.get(); }
    std::uint8_t* buffer() override { return _bytes.get(); }
    std::uint32_t length() const override { return _length; }
    std::uint32_t capacity() const { return _capacity; }
    // 0 frees the buffer; a length above the capacity takes a new zero-filled buffer (the old
    // content is lost); a smaller one keeps buffer and capacity.
    bool setLength(std::uint32_t length) override;

    // Fields and pixels; copies no more than both the table's vector and the buffer hold.
    bool read(const fbs::Frame* table) override;
    using Frame::read;

private:
    std::unique_ptr<std::uint8_t[]> _bytes;
    std::uint32_t _length = 0;
    std::uint32_t _capacity = 0;
};

} // namespace lumivex::net
