#pragma once

#include "lumivex/net/Frame.h"

#include <memory>

namespace lumivex::net {

// A frame owning a pixel buffer that only grows, so that reusing the frame for the next image of
// the same size allocates nothing.
class RecycledFrame : public Frame {
public:
    explicit RecycledFrame(std::uint32_t length = 0);

    const std::uint8_t* buffer() const override { return _bytes.get(); }
    std::uint8_t* buffer() override { return _bytes.get(); }
    std::uint32_t length() const override { return _length; }
    bool setLength(std::uint32_t length) override;
    std::uint32_t capacity() const { return _capacity; }

private:
    std::unique_ptr<std::uint8_t[]> _bytes;
    std::uint32_t _length = 0;
    std::uint32_t _capacity = 0;
};

} // namespace lumivex::net
